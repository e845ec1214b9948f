/*
 * Checks the team helpers that need no database. These are the logo rule, which picks a file from
 * a chosen path or the program's kuvat folder, and the home page filter, which turns typed text
 * into an http or https address or refuses it. They also cover the pair that reads a number box
 * into a stored value and shows a stored value back. Each test is table driven, and the logo test
 * builds a real folder tree in a temporary directory for every row.
 */
#include "leagues_teams/JoukkueenLogo.h"
#include "leagues_teams/JoukkueetKanta.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

using joukkueet::LogonTila;

// Registers LogonTila so QFETCH can carry it as a column of the logo table.
Q_DECLARE_METATYPE(joukkueet::LogonTila)

class TestJoukkueetLogiikka : public QObject {
    Q_OBJECT
private slots:
    void logoRule_data();
    void logoRule();
    void homePageAddress_data();
    void homePageAddress();
    void numberBoxes_data();
    void numberBoxes();
    void capacityShown_data();
    void capacityShown();
};

void TestJoukkueetLogiikka::logoRule_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("chosen"); // relative to the folder, "" for the default logo
    QTest::addColumn<QStringList>("filesInKuvat");
    QTest::addColumn<bool>("chosenExists");
    QTest::addColumn<LogonTila>("outcome");
    QTest::addColumn<QString>("shownFile"); // relative to the folder, "" for none

    const QStringList none;
    // A name holding dov in any letter case is forbidden even when its chosen logo exists; the
    // three letters must be adjacent, as Dalovik shows.
    QTest::newRow("dov in the middle, any case")
        << "SaDOVa"
        << "" << QStringList{"SaDOVa.gif"} << false << LogonTila::Kielletty << "";
    QTest::newRow("dov at the start with a chosen logo") << "Dovre"
                                                         << "oma.bmp" << none << true << LogonTila::Kielletty << "";
    QTest::newRow("d-o-v apart forbids nothing")
        << "Dalovik"
        << "" << QStringList{"Dalovik.gif"} << false << LogonTila::Olemassa << "kuvat/Dalovik.gif";
    QTest::newRow("TPS shows its logo") << "TPS"
                                        << "" << QStringList{"TPS.gif"} << false << LogonTila::Olemassa
                                        << "kuvat/TPS.gif";
    // Without a chosen file the logo is kuvat/<name>.gif with the name's exact letter case, so
    // ilves.gif never serves Ilves, on any file system.
    QTest::newRow("default file missing") << "Ilves"
                                          << "" << none << false << LogonTila::Puuttuu << "";
    QTest::newRow("default file in another letter case")
        << "Ilves"
        << "" << QStringList{"ilves.gif"} << false << LogonTila::Puuttuu << "";
    // A chosen file wins over kuvat; if it is missing the result is Puuttuu, not the default file.
    QTest::newRow("chosen file exists") << "Ilves"
                                        << "valitut/ilves.jpg" << QStringList{"Ilves.gif"} << true
                                        << LogonTila::Olemassa << "valitut/ilves.jpg";
    QTest::newRow("chosen file missing: no fall back to kuvat")
        << "Ilves"
        << "valitut/poissa.jpg" << QStringList{"Ilves.gif"} << false << LogonTila::Puuttuu << "";
    QTest::newRow("name with a slash") << "../Data/x"
                                       << "" << none << false << LogonTila::Puuttuu << "";
    QTest::newRow("name with a backslash") << "a\\b"
                                           << "" << QStringList{"a\\b.gif"} << false << LogonTila::Puuttuu << "";
    QTest::newRow("name is a dot") << "."
                                   << "" << none << false << LogonTila::Puuttuu << "";
    QTest::newRow("name is two dots") << ".."
                                      << "" << none << false << LogonTila::Puuttuu << "";
    QTest::newRow("umlauts and a blank") << "Ässät Pori"
                                         << "" << QStringList{"Ässät Pori.gif"} << false << LogonTila::Olemassa
                                         << "kuvat/Ässät Pori.gif";
}

void TestJoukkueetLogiikka::logoRule()
{
    QFETCH(QString, name);
    QFETCH(QString, chosen);
    QFETCH(QStringList, filesInKuvat);
    QFETCH(bool, chosenExists);
    QFETCH(LogonTila, outcome);
    QFETCH(QString, shownFile);
    QTemporaryDir dir;
    // The folder name contains a blank, so every path in the test has a space in it.
    const QString folder = dir.path() + QStringLiteral("/ohjelma kansio");
    QDir().mkpath(folder + QStringLiteral("/kuvat"));
    QDir().mkpath(folder + QStringLiteral("/valitut"));
    QDir().mkpath(folder + QStringLiteral("/Data"));
    // A file the "../Data/x" name would reach if it were pasted into the path.
    QFile(folder + QStringLiteral("/Data/x.gif")).open(QIODevice::WriteOnly);
    for (const QString& f : filesInKuvat)
        QVERIFY(QFile(folder + QStringLiteral("/kuvat/") + f).open(QIODevice::WriteOnly));
    // An empty chosen cell becomes a null path, which asks for the default logo.
    const QString chosenPath = chosen.isEmpty() ? QString() : folder + QLatin1Char('/') + chosen;
    if (chosenExists)
        QVERIFY(QFile(chosenPath).open(QIODevice::WriteOnly));

    const auto t = joukkueet::HaeJoukkueenLogo(name, chosenPath, folder);
    QCOMPARE(t.tila, outcome);
    // naytettava gives the full path of the file to show, or a null string when nothing is shown.
    QCOMPARE(t.naytettava(), shownFile.isEmpty() ? QString() : folder + QLatin1Char('/') + shownFile);
}

void TestJoukkueetLogiikka::homePageAddress_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("opened"); // "" = refused
    QTest::newRow("www gets http") << "www.hpk.fi"
                                   << "http://www.hpk.fi";
    QTest::newRow("WWW in capitals") << "WWW.HPK.FI"
                                     << "http://WWW.HPK.FI";
    QTest::newRow("http as typed") << "http://www.tappara.fi/joukkue"
                                   << "http://www.tappara.fi/joukkue";
    QTest::newRow("https with a query") << "https://liiga.fi/fi/ottelut?kausi=2026"
                                        << "https://liiga.fi/fi/ottelut?kausi=2026";
    QTest::newRow("blanks around") << "  www.ilves.com  "
                                   << "http://www.ilves.com";
    QTest::newRow("a program") << "/usr/bin/xterm"
                               << "";
    QTest::newRow("a local file url") << "file:///etc/passwd"
                                      << "";
    QTest::newRow("a script") << "javascript:alert(1)"
                              << "";
    // A www start does not rescue text with a blank and & inside.
    QTest::newRow("a command line") << "www.x.fi & rm -rf ~"
                                    << "";
    QTest::newRow("ftp") << "ftp://ftp.example.fi"
                         << "";
    QTest::newRow("a bare name") << "tappara.fi"
                                 << "";
    QTest::newRow("a Null shown") << "-"
                                  << "";
    QTest::newRow("empty") << ""
                           << "";
}

void TestJoukkueetLogiikka::homePageAddress()
{
    QFETCH(QString, typed);
    QFETCH(QString, opened);
    const auto url = joukkueet::kotisivunOsoite(typed);
    QCOMPARE(url.value_or(QString()), opened);
}

void TestJoukkueetLogiikka::numberBoxes_data()
{
    QTest::addColumn<QString>("box");
    QTest::addColumn<QVariant>("stored");
    QTest::addColumn<QVariant>("saved");
    // luvuksi drops blank group separators; whenever the box holds digits the stored value is
    // ignored, as stored 1 beside 123 456 shows.
    QTest::newRow("grouped capacity") << "12 500" << QVariant(12500) << QVariant(qint64(12500));
    QTest::newRow("six digits grouped") << "123 456" << QVariant(1) << QVariant(qint64(123456));
    QTest::newRow("plain") << "1965" << QVariant() << QVariant(qint64(1965));
    // A dash, the text shown for Null, returns the stored value unchanged, so a field displayed as
    // - saves back what it held.
    QTest::newRow("dash keeps a Null") << "-" << QVariant() << QVariant();
    QTest::newRow("dash keeps a number") << "-" << QVariant(8200) << QVariant(8200);
    // Only the leading digits are read (19a5 gives 19), and text with no digit gives 0 even though
    // 7 was stored.
    QTest::newRow("leading digits count") << "19a5" << QVariant() << QVariant(qint64(19));
    QTest::newRow("no digits") << "abc" << QVariant(7) << QVariant(qint64(0));
}

void TestJoukkueetLogiikka::numberBoxes()
{
    QFETCH(QString, box);
    QFETCH(QVariant, stored);
    QFETCH(QVariant, saved);
    QCOMPARE(joukkueet::luvuksi(box, stored), saved);
}

void TestJoukkueetLogiikka::capacityShown_data()
{
    QTest::addColumn<QVariant>("value");
    QTest::addColumn<QString>("shown");
    // Digits are grouped in threes from the right with a blank (12500 as 12 500), and Null shows
    // as -, the dash luvuksi reads as keeping the stored value.
    QTest::newRow("999") << QVariant(999) << "999";
    QTest::newRow("1000") << QVariant(1000) << "1 000";
    QTest::newRow("12500") << QVariant(12500) << "12 500";
    QTest::newRow("six digits") << QVariant(123456) << "123 456";
    QTest::newRow("zero") << QVariant(0) << "0";
    QTest::newRow("Null") << QVariant() << "-";
}

void TestJoukkueetLogiikka::capacityShown()
{
    QFETCH(QVariant, value);
    QFETCH(QString, shown);
    QCOMPARE(joukkueet::naytettava(value, true), shown);
}

QTEST_GUILESS_MAIN(TestJoukkueetLogiikka)
#include "tst_joukkueet_logiikka.moc"
