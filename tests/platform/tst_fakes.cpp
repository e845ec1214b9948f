// The message-box fake itself: a box the test did not script fails it at once, a read marks only
// the boxes it returns, and a box nobody read fails the test at clear() or at its end. The
// failing uses run in a child process each, since a test that fails there must fail.
#include "support/Fakes.h"

#include <QProcess>
#include <QTest>

using platform::Answer;
using platform::Buttons;
using platform::Icon;

class TestFakes : public QObject {
    Q_OBJECT
private slots:
    // Each row names one failing case that the child program runs, and the text its output must
    // contain; the expected texts quote the box and what the fake received instead.
    void misuseFails_data()
    {
        QTest::addColumn<QString>("function");
        QTest::addColumn<QString>("failure");
        QTest::newRow("OK box not scripted") << "unscriptedOk"
                                             << "unexpected message box: [] Ottelu tallennettu!";
        QTest::newRow("question not scripted") << "unscriptedQuestion"
                                               << "unexpected message box: [] Poistetaanko?";
        QTest::newRow("OK box of another text")
            << "okOfAnotherText"
            << "expected the box \"Ottelu tallennettu!\", got \"Ottelu poistettu!\"";
        QTest::newRow("expected OK meets a question")
            << "okMeetsQuestion"
            << "expected the box \"Poistetaanko?\", got the question \"Poistetaanko?\"";
        QTest::newRow("answer for another text") << "answerOfAnotherText"
                                                 << "expected the box \"Poistetaanko?\", got \"Tallennetaanko?\"";
        QTest::newRow("clear drops an unread box") << "clearDropsUnread"
                                                   << "clear() drops a box the test never read: \"Valitse joukkue.\"";
        QTest::newRow("last() reads the last box only") << "readMarksOnlyWhatItReturns"
                                                        << "clear() drops a box the test never read: \"Poistetaanko?\"";
        QTest::newRow("answered, never read") << "unreadAtEnd"
                                              << "a box the test answered but never read: \"Poistetaanko?\"";
        QTest::newRow("answer left over") << "answerLeftOver"
                                          << "1 scripted message box answers were left unused";
        QTest::newRow("expected box never shown") << "expectedNeverShown"
                                                  << "the expected box \"Ottelu tallennettu!\" never showed";
    }
    // Runs only the case named in `function`, so that one failing case cannot hide another.
    void misuseFails()
    {
        QFETCH(QString, function);
        QFETCH(QString, failure);
        QProcess child;
        child.start(QStringLiteral(FAKE_CASES), {function});
        // A failing Qt test still ends normally. A crash, or a fake that aborted instead of
        // failing, shows up in the exit status; passing the wait alone does not prove the case
        // failed.
        QVERIFY(child.waitForFinished(30000));
        const QString out = QString::fromUtf8(child.readAllStandardOutput());
        QCOMPARE(child.exitStatus(), QProcess::NormalExit);
        // Both checks are needed: the FAIL line shows the case failed at all, and `failure` shows
        // it failed for the scripted reason.
        QVERIFY2(out.contains(QStringLiteral("FAIL!  : FakeCases::%1()").arg(function)), qPrintable(out));
        QVERIFY2(out.contains(failure), qPrintable(out));
    }

    // `expectOk` and `answer` are each bound to one text. `answerAll` queues answers for boxes of
    // any text, used in turn: "Tallennetaanko?" takes Yes and "Virhe!" takes Ok.
    void scriptedBoxesPass()
    {
        fakes::FakeMessageBoxes m;
        m.expectOk(QStringLiteral("Ottelu tallennettu!"));
        m.answer(Answer::No, QStringLiteral("Poistetaanko?"));
        m.answerAll({Answer::Yes, Answer::Ok});
        QCOMPARE(m.show(Icon::Information, {}, QStringLiteral("Ottelu tallennettu!"), Buttons::Ok, {}, nullptr),
                 Answer::Ok);
        QCOMPARE(m.show(Icon::Question, {}, QStringLiteral("Poistetaanko?"), Buttons::YesNo, {}, nullptr), Answer::No);
        // Boxes checked by their script need no read before clear().
        m.clear();
        QCOMPARE(m.show(Icon::Question, {}, QStringLiteral("Tallennetaanko?"), Buttons::YesNo, {}, nullptr),
                 Answer::Yes);
        // The title "Virhe!" is not what `texts()` reports; only the box text "Ei onnistunut." is.
        QCOMPARE(m.show(Icon::Critical, QStringLiteral("Virhe!"), QStringLiteral("Ei onnistunut."), Buttons::Ok, {},
                        nullptr),
                 Answer::Ok);
        // Reading both unscripted boxes here is what lets the `clear()` below pass. Leaving one
        // unread would fail as in the "clear drops an unread box" case.
        QCOMPARE(m.texts(), (QStringList{QStringLiteral("Tallennetaanko?"), QStringLiteral("Ei onnistunut.")}));
        m.clear();
        // Nothing shown and no answer pending: each of the two queued answers was used, so the end
        // of the test finds none left over.
        QCOMPARE(m.shown().size(), 0);
        QCOMPARE(m.pending(), 0);
    }
};

QTEST_GUILESS_MAIN(TestFakes)
#include "tst_fakes.moc"
