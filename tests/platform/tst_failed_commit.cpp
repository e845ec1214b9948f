// A commit whose sync reports an I/O error although the commit reached the disk: what the program
// tells afterwards must be what the database holds once the program is gone, for the match save
// and every deletion, in both modes.
#include "support/Fixture.h"
#include "support/StatsRows.h"

#include "ottelut/OttelunTallennus.h"

#include <QProcess>
#include <QTest>

#include <algorithm>

namespace {

struct Setup {
    qint16 liiga = 0, koti = 0, vieras = 0, kohde = 0;
    qint32 ottelu = 0;
};

// Two teams, and with a match stored when the change takes one out.
Setup prepare(const fixture::ProgramFolder& folder, bool withMatch)
{
    auto c = folder.connect();
    Setup s;
    c->execute(QStringLiteral("INSERT INTO Liigat (LiiganNimi, Kaytossa) VALUES (?, ?)"),
               {QStringLiteral("Levyliiga"), true});
    s.liiga = qint16(c->lastInsertId());
    for (const QString& name : {QStringLiteral("Kotka"), QStringLiteral("Vaasa")}) {
        c->execute(QStringLiteral("INSERT INTO Joukkueet (Joukkuelista_Id, Joukkue) VALUES (?, ?)"), {s.liiga, name});
        const qint16 id = qint16(c->lastInsertId());
        c->execute(QStringLiteral("INSERT INTO Tiedot (Joukkuelista_Id, Joukkue_Id) VALUES (?, ?)"), {s.liiga, id});
        (s.koti == 0 ? s.koti : s.vieras) = id;
    }
    c->execute(QStringLiteral("INSERT INTO Liigat (LiiganNimi, Kaytossa) VALUES (?, ?)"),
               {QStringLiteral("Kohdeliiga"), true});
    s.kohde = qint16(c->lastInsertId());
    if (withMatch) {
        ottelut::OttelunTiedot t;
        t.miKotiLiiga = t.miVierasLiiga = s.liiga;
        t.miKotiJoukkue = s.koti;
        t.miVierasJoukkue = s.vieras;
        t.giKotiTulos[0] = 1;
        t.giVierasTulos[0] = 5;
        const auto r = ottelut::TallennaOttelu(*c, t, Pisteet{2, 1, 0, 2, 1});
        s.ottelu = r.peliId;
    }
    c->close();
    return s;
}

// The statistics rows that count something.
qint64 rowsWithCounts(db::Connection& c)
{
    qint64 n = 0;
    for (const auto& r : c.query(QStringLiteral("SELECT Joukkuelista_Id, Joukkue_Id FROM Tiedot")).rows) {
        const auto values = statsrows::counters(c, r[0].toInt(), r[1].toInt());
        n += std::any_of(values.begin(), values.end(), [](qint64 v) { return v != 0; });
    }
    return n;
}

} // namespace

class TestFailedCommit : public QObject {
    Q_OBJECT
private slots:
    void toldIsWhatIsStored_data();
    void toldIsWhatIsStored();
};

void TestFailedCommit::toldIsWhatIsStored_data()
{
    QTest::addColumn<QString>("change");
    for (const char* c : {"save", "match-deletion", "team-deletion", "league-deletion", "team-copy"})
        QTest::newRow(c) << QString::fromLatin1(c);
}

void TestFailedCommit::toldIsWhatIsStored()
{
    QFETCH(QString, change);
    fixture::ProgramFolder folder;
    const bool save = change == QLatin1String("save");
    const bool copy = change == QLatin1String("team-copy");
    const Setup s = prepare(folder, !save && !copy);

    QStringList args{fixture::modeName(), folder.path(), folder.keyFile(), change};
    if (save)
        args << QString::number(s.liiga) << QString::number(s.koti) << QString::number(s.vieras);
    else if (change == QLatin1String("match-deletion"))
        args << QString::number(s.ottelu);
    else if (change == QLatin1String("team-deletion"))
        args << QString::number(s.liiga) << QString::number(s.koti);
    else if (copy)
        args << QString::number(s.kohde) << QString::number(s.koti);
    else
        args << QString::number(s.liiga);
    QProcess child;
    child.start(QStringLiteral(COMMIT_FAULT), args);
    QVERIFY(child.waitForFinished(60000));
    const QStringList out = QString::fromUtf8(child.readAllStandardOutput()).split(QLatin1Char('\n'));
    QVERIFY2(out.size() >= 2, qPrintable(out.join(QLatin1Char('|'))));
    // The fault did happen, on the commit.
    QCOMPARE(out[1], QStringLiteral("1"));
    const bool toldDone = out[0] == QLatin1String("done");

    // What a fresh start of the program finds.
    auto c = folder.connect();
    const qint64 matches = c->query(QStringLiteral("SELECT count(*) FROM Ottelut")).rows.value(0).value(0).toLongLong();
    const qint64 copies =
        c->query(QStringLiteral("SELECT count(*) FROM Joukkueet WHERE Joukkuelista_Id = ?"), {s.kohde})
            .rows.value(0)
            .value(0)
            .toLongLong();
    // What the change leaves behind when it took effect: a match more, a copied team, or a match less.
    const bool changed = save ? matches == 1 : copy ? copies == 1 : matches == 0;
    QVERIFY2(toldDone == changed, qPrintable(QStringLiteral("told: %1, matches stored: %2").arg(out[0]).arg(matches)));
    // The match and its statistics went together: both teams count it, or nobody does.
    QCOMPARE(rowsWithCounts(*c), 2 * matches);
}

QTEST_GUILESS_MAIN(TestFailedCommit)
#include "tst_failed_commit.moc"
