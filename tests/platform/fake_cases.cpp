// The misuses of the message-box fake that must fail a test, each a test function of its own;
// tst_fakes runs them one at a time in a process of their own and reads how each ended.
#include "support/Fakes.h"

#include <QTest>

using platform::Answer;
using platform::Buttons;
using platform::Icon;

namespace {
// Shows an information box with its Ok button only and no default answer, the shape of a box that
// tells without asking.
Answer tell(fakes::FakeMessageBoxes& m, const QString& text)
{
    return m.show(Icon::Information, QString(), text, Buttons::Ok, std::nullopt, nullptr);
}
// Shows a Yes/No question with Yes as its default, so a scripted Ok cannot stand for its answer.
Answer ask(fakes::FakeMessageBoxes& m, const QString& text)
{
    return m.show(Icon::Question, QString(), text, Buttons::YesNo, Answer::Yes, nullptr);
}
} // namespace

class FakeCases : public QObject {
    Q_OBJECT
private slots:
    // No script is given before the box is shown.
    void unscriptedOk()
    {
        fakes::FakeMessageBoxes m;
        tell(m, QStringLiteral("Ottelu tallennettu!"));
    }
    void unscriptedQuestion()
    {
        fakes::FakeMessageBoxes m;
        ask(m, QStringLiteral("Poistetaanko?"));
    }
    // The script expects one text and the code shows another.
    void okOfAnotherText()
    {
        fakes::FakeMessageBoxes m;
        m.expectOk(QStringLiteral("Ottelu tallennettu!"));
        tell(m, QStringLiteral("Ottelu poistettu!"));
    }
    // An Ok is scripted for the same text, but the box shown asks Yes or No.
    void okMeetsQuestion()
    {
        fakes::FakeMessageBoxes m;
        m.expectOk(QStringLiteral("Poistetaanko?"));
        ask(m, QStringLiteral("Poistetaanko?"));
    }
    void answerOfAnotherText()
    {
        fakes::FakeMessageBoxes m;
        // The answer is tied to one question's text, and the box shown asks another.
        m.answer(Answer::Yes, QStringLiteral("Poistetaanko?"));
        ask(m, QStringLiteral("Tallennetaanko?"));
    }
    void clearDropsUnread()
    {
        fakes::FakeMessageBoxes m;
        m.answer(Answer::Ok);
        tell(m, QStringLiteral("Valitse joukkue."));
        m.clear();
    }
    // last() returns the later box only; the question shown before it is what is left when clear()
    // runs.
    void readMarksOnlyWhatItReturns()
    {
        fakes::FakeMessageBoxes m;
        m.answerAll({Answer::Yes, Answer::Ok});
        ask(m, QStringLiteral("Poistetaanko?"));
        tell(m, QStringLiteral("Poistettu."));
        QCOMPARE(m.last().text, QStringLiteral("Poistettu."));
        m.clear();
    }
    // The scripted answer is used but the box is never read before the fake goes out of scope.
    void unreadAtEnd()
    {
        fakes::FakeMessageBoxes m;
        m.answer(Answer::No);
        ask(m, QStringLiteral("Poistetaanko?"));
    }
    // An answer is scripted and no box is ever shown to take it.
    void answerLeftOver()
    {
        fakes::FakeMessageBoxes m;
        m.answer(Answer::Yes);
    }
    void expectedNeverShown()
    {
        fakes::FakeMessageBoxes m;
        m.expectOk(QStringLiteral("Ottelu tallennettu!"));
    }
};

QTEST_GUILESS_MAIN(FakeCases)
#include "fake_cases.moc"
