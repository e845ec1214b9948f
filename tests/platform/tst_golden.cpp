// The golden-file helper: the same output passes, a different one names its first differing line,
// and a missing golden file is a failure that leaves no file behind.
#include "support/Golden.h"

#include <QFile>
#include <QTest>

class TestGolden : public QObject {
    Q_OBJECT
private slots:
    void sameOutputPasses();
    void differenceNamesTheLine_data();
    void differenceNamesTheLine();
    void missingGoldenFileFailsAndIsNotWritten();
};

namespace {
// The exact bytes of golden/kultainen_esimerkki.txt, as sameOutputPasses shows. The other cases
// build their outputs by changing it.
const QByteArray kSame = "Rivi yksi\nToinen rivi: K\xc3\xa4rp\xc3\xa4t \xe2\x80\x93 \xc3\x84ss\xc3\xa4t\n";
}

void TestGolden::sameOutputPasses()
{
    // When the output matches the golden file byte for byte, difference gives std::nullopt, and
    // the COMPARE_GOLDEN macro then checks the same pair through its own path.
    QCOMPARE(golden::difference(kSame, QStringLiteral("golden/kultainen_esimerkki.txt")), std::nullopt);
    COMPARE_GOLDEN(kSame, QStringLiteral("golden/kultainen_esimerkki.txt"));
}

void TestGolden::differenceNamesTheLine_data()
{
    QTest::addColumn<QByteArray>("output");
    QTest::addColumn<QString>("difference");
    QTest::newRow("second line")
        << QByteArray("Rivi yksi\nToinen rivi\n")
        << "golden/kultainen_esimerkki.txt line 2: expected \"Toinen rivi: Kärpät – Ässät\", got \"Toinen rivi\"";
    QTest::newRow("line missing")
        << QByteArray("Rivi yksi\n")
        << "golden/kultainen_esimerkki.txt line 2: expected \"Toinen rivi: Kärpät – Ässät\", got \"\"";
    QTest::newRow("line more") << kSame + "kolmas\n"
                               << "golden/kultainen_esimerkki.txt line 3: expected \"\", got \"kolmas\"";
    QTest::newRow("line ends") << QByteArray(kSame).replace("\n", "\r\n")
                               << "golden/kultainen_esimerkki.txt line 1: expected \"Rivi yksi\", got \"Rivi yksi\r\"";
}

void TestGolden::differenceNamesTheLine()
{
    QFETCH(QByteArray, output);
    QFETCH(QString, difference);
    // Wrapping the expected text in an optional compares the whole message exactly, not just
    // whether a difference was found.
    QCOMPARE(golden::difference(output, QStringLiteral("golden/kultainen_esimerkki.txt")),
             std::optional<QString>(difference));
}

void TestGolden::missingGoldenFileFailsAndIsNotWritten()
{
    const QString name = QStringLiteral("golden/ei_ole.txt");
    // The failure message names the full path: the data folder, a slash, and the relative name.
    const QString path = golden::dataFolder() + QLatin1Char('/') + name;
    QCOMPARE(golden::difference(kSame, name),
             std::optional<QString>(QStringLiteral("the golden file %1 is missing").arg(path)));
    // Checking afterwards proves that difference did not create the missing golden file from the
    // output.
    QVERIFY(!QFile::exists(path));
}

QTEST_GUILESS_MAIN(TestGolden)
#include "tst_golden.moc"
