// The real implementations behind the seams: the message boxes' Finnish buttons and answers, the
// input box's cancel, the look-up of the program registered for a type, and the launcher's exit
// codes, and the time zone the program fixes at start.
#include "platform/os/RealServices.h"
#include "platform/ui/QtDialogs.h"
#include "platform/ui/TitleBar.h"
#include "support/LayoutCheck.h"

#include <QAccessible>
#include <QApplication>
#include <QDialogButtonBox>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QInputDialog>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QScreen>
#include <QTemporaryDir>
#include <QTest>
#include <QTextLayout>
#include <QTimeZone>
#include <QTimer>

#include <functional>
#include <map>

#include <time.h>

using platform::Answer;
using platform::Buttons;
using platform::Icon;

// QTest columns and QFETCH only take types known to the meta-type system, so these declarations
// let the button set, the answer and an optional default answer travel through the data rows.
Q_DECLARE_METATYPE(platform::Buttons)
Q_DECLARE_METATYPE(platform::Answer)
Q_DECLARE_METATYPE(std::optional<platform::Answer>)

namespace {

// Acts on the dialog of type T once it is open, from inside its event loop.
template <class T> void whenOpen(std::function<void(T*)> act)
{
    // The timer has no parent and polls every 10 ms. The box's own modal loop keeps delivering its
    // timeouts, so the check runs while the caller is still blocked inside show, tell or ask.
    auto* timer = new QTimer;
    timer->setInterval(10);
    QObject::connect(timer, &QTimer::timeout, [timer, act] {
        // The first visible top-level widget of type T is taken. qobject_cast gives null for every
        // other kind of window.
        for (QWidget* w : QApplication::topLevelWidgets()) {
            if (auto* d = qobject_cast<T*>(w); d && d->isVisible()) {
                // The timer is stopped before act runs, so a later tick cannot act on the same
                // dialog twice. deleteLater keeps the timer alive until control is back in an
                // event loop, which matters because this lambda still belongs to it.
                timer->stop();
                timer->deleteLater();
                act(d);
                return;
            }
        }
    });
    timer->start();
}

// The captions come from the box's button box in its layout order, which can differ by style. That
// is why the caller sorts them before comparing.
QStringList captions(QMessageBox* box)
{
    QStringList c;
    for (QAbstractButton* b : box->findChild<QDialogButtonBox*>()->buttons())
        c << b->text();
    return c;
}

// Matches the caption exactly and gives nullptr when nothing matches. The caller clicks the result
// without a check, so each pressed caption in the data must be one of the row's expected captions.
QAbstractButton* buttonNamed(QMessageBox* box, const QString& caption)
{
    for (QAbstractButton* b : box->buttons())
        if (b->text() == caption)
            return b;
    return nullptr;
}

// A script on the path in place of a system tool.
void writeScript(const QString& path, const QByteArray& body)
{
    // On failure, QVERIFY returns from this helper only and marks the test failed.
    QFile f(path);
    QVERIFY(f.open(QIODevice::WriteOnly));
    f.write("#!/bin/sh\n" + body);
    f.close();
    // The owner's execute bit lets the shell find the script on PATH and the launcher run it.
    QVERIFY(f.setPermissions(f.permissions() | QFileDevice::ExeOwner | QFileDevice::ExeUser));
}

} // namespace

class TestSeams : public QObject {
    Q_OBJECT
private slots:
    void messageBoxButtons_data();
    void messageBoxButtons();
    void messageBoxTitleAndLines();
    void titleBarWidthRule_data();
    void titleBarWidthRule();
    void titleBarWidthOfATitle_data();
    void titleBarWidthOfATitle();
    void messageBoxWideEnoughForItsTitle_data();
    void messageBoxWideEnoughForItsTitle();
    void messageBoxShowsALongWordWhole_data();
    void messageBoxShowsALongWordWhole();
    void boxesHandTheFrontBack_data();
    void boxesHandTheFrontBack();
    void inputBoxAnswers_data();
    void inputBoxAnswers();
    void inputBoxWideEnoughForItsTitle_data();
    void inputBoxWideEnoughForItsTitle();
    void registeredProgram_data();
    void registeredProgram();
    void launcherExitCodes_data();
    void launcherExitCodes();
    void launcherCannotStart();
    void timeZoneFixedOnce();
};

// Each row names a button set, an optional default, and what is pressed: a caption, or Escape. It
// expects the Finnish captions, the caption of the default button and the Answer returned.
void TestSeams::messageBoxButtons_data()
{
    QTest::addColumn<Buttons>("buttons");
    QTest::addColumn<std::optional<Answer>>("defaultAnswer");
    QTest::addColumn<QString>("press"); // a caption, or "Esc"
    QTest::addColumn<QStringList>("expectedCaptions");
    QTest::addColumn<QString>("expectedDefault");
    QTest::addColumn<Answer>("expected");
    const QStringList ok{QStringLiteral("OK")};
    const QStringList okCancel{QStringLiteral("OK"), QStringLiteral("Peruuta")};
    const QStringList yesNo{QStringLiteral("Kyllä"), QStringLiteral("Ei")};
    const QStringList yesNoCancel{QStringLiteral("Kyllä"), QStringLiteral("Ei"), QStringLiteral("Peruuta")};
    // With no default given, the rows expect the first button of the set to be the default: OK, or
    // Kyllä.
    const std::optional<Answer> none;
    QTest::newRow("ok") << Buttons::Ok << none << "OK" << ok << "OK" << Answer::Ok;
    // A box with only OK still answers Ok to Escape.
    QTest::newRow("ok by escape") << Buttons::Ok << none << "Esc" << ok << "OK" << Answer::Ok;
    QTest::newRow("ok-cancel ok") << Buttons::OkCancel << none << "OK" << okCancel << "OK" << Answer::Ok;
    QTest::newRow("ok-cancel cancel") << Buttons::OkCancel << none << "Peruuta" << okCancel << "OK" << Answer::Cancel;
    // Passing Cancel as the default makes Peruuta the default button; Escape then gives Cancel.
    QTest::newRow("ok-cancel escape") << Buttons::OkCancel << std::optional<Answer>(Answer::Cancel) << "Esc" << okCancel
                                      << "Peruuta" << Answer::Cancel;
    QTest::newRow("yes-no yes") << Buttons::YesNo << none << "Kyllä" << yesNo << "Kyllä" << Answer::Yes;
    QTest::newRow("yes-no no") << Buttons::YesNo << std::optional<Answer>(Answer::No) << "Ei" << yesNo << "Ei"
                               << Answer::No;
    QTest::newRow("yes-no-cancel cancel")
        << Buttons::YesNoCancel << none << "Peruuta" << yesNoCancel << "Kyllä" << Answer::Cancel;
    // Escape on a yes-no-cancel box answers Cancel, even though Kyllä is the default button.
    QTest::newRow("yes-no-cancel escape")
        << Buttons::YesNoCancel << none << "Esc" << yesNoCancel << "Kyllä" << Answer::Cancel;
    QTest::newRow("yes-no-cancel no") << Buttons::YesNoCancel << none << "Ei" << yesNoCancel << "Kyllä" << Answer::No;
}

void TestSeams::messageBoxButtons()
{
    QFETCH(Buttons, buttons);
    QFETCH(std::optional<Answer>, defaultAnswer);
    QFETCH(QString, press);
    QFETCH(QStringList, expectedCaptions);
    QFETCH(QString, expectedDefault);
    QFETCH(Answer, expected);
    QStringList seen;
    QString seenDefault;
    // Capturing by reference holds up because show returns only after the callback has pressed a
    // button and the box has closed.
    whenOpen<QMessageBox>([&](QMessageBox* box) {
        seen = captions(box);
        // A box with no default button yields an empty caption, which matches no expected default.
        seenDefault = box->defaultButton() ? box->defaultButton()->text() : QString();
        if (press == QLatin1String("Esc"))
            QTest::keyClick(box, Qt::Key_Escape);
        else
            buttonNamed(box, press)->click();
    });
    platform::QtMessageBoxes boxes;
    const Answer a = boxes.show(Icon::Question, QStringLiteral("Otsikko"), QStringLiteral("Teksti"), buttons,
                                defaultAnswer, nullptr);
    // The captions in the order the box lays them out do not matter; which ones there are does.
    seen.sort();
    expectedCaptions.sort();
    QCOMPARE(seen, expectedCaptions);
    QCOMPARE(seenDefault, expectedDefault);
    QCOMPARE(a, expected);
}

// An empty title becomes the program's title, a CRLF pair becomes a single newline, and
// Icon::Warning becomes Qt's warning icon.
void TestSeams::messageBoxTitleAndLines()
{
    QString title, text;
    QMessageBox::Icon icon = QMessageBox::NoIcon;
    whenOpen<QMessageBox>([&](QMessageBox* box) {
        title = box->windowTitle();
        text = box->text();
        icon = box->icon();
        // Clicking any button closes the box, so that tell returns.
        box->buttons().first()->click();
    });
    platform::QtMessageBoxes boxes;
    boxes.tell(Icon::Warning, QString(), QStringLiteral("Rivi yksi\r\nRivi kaksi"));
    QCOMPARE(title, QStringLiteral("Tarvanti"));
    QCOMPARE(text, QStringLiteral("Rivi yksi\nRivi kaksi"));
    QCOMPARE(icon, QMessageBox::Warning);
}

void TestSeams::titleBarWidthRule_data()
{
    QTest::addColumn<int>("text");
    QTest::addColumn<int>("bar");
    QTest::addColumn<int>("screen");
    QTest::addColumn<int>("expected");
    // The text beside the icon and three buttons, a square of the bar's height each, and a bar's
    // height of padding at either end.
    QTest::newRow("short title") << 58 << 19 << 1280 << 172;
    // Each expected width is the text plus six bar heights: 58 + 6×19 = 172, 0 + 6×19 = 114, 58 +
    // 6×25 = 208.
    QTest::newRow("no title") << 0 << 19 << 1280 << 114;
    QTest::newRow("higher bar") << 58 << 25 << 1280 << 208;
    // Here 700 + 6×19 = 814, which exceeds the 800 px screen, so the result is capped at 800.
    QTest::newRow("never wider than the screen") << 700 << 19 << 800 << 800;
}

void TestSeams::titleBarWidthRule()
{
    QFETCH(int, text);
    QFETCH(int, bar);
    QFETCH(int, screen);
    QFETCH(int, expected);
    // Checks the integer form of the rule directly, without fonts or windows.
    QCOMPARE(ui::titleBarWidth(text, bar, screen), expected);
}

void TestSeams::titleBarWidthOfATitle_data()
{
    QTest::addColumn<QString>("title");
    QTest::addColumn<qreal>("points"); // the window's font size; 0: the program's
    // Each title is tried at the program's font and at two point sizes. A size of 0 leaves the
    // window's inherited font unchanged.
    for (const qreal points : {0.0, 8.25, 14.0}) {
        const QString size = points > 0 ? QStringLiteral(", %1 pt").arg(points) : QString();
        QTest::addRow("no title%s", qPrintable(size)) << QString() << points;
        QTest::addRow("the program's title%s", qPrintable(size)) << QStringLiteral("Tarvanti") << points;
        QTest::addRow("the progress window%s", qPrintable(size)) << QStringLiteral("Luetaan otteluita . . .") << points;
        QTest::addRow("a team's long name%s", qPrintable(size))
            << QStringLiteral("Tietojen muutos (POHJOIS-KARJALAN JÄÄKIEKKOSEURAN EDUSTUSJOUKKUE RY)") << points;
    }
    // An 800-character title of wide letters, so that both reckonings reach the screen cap.
    QTest::newRow("wider than the screen") << QStringLiteral("WM").repeated(400) << 0.0;
}

// What a title needs in a window manager's bar, as the program reckons it for its windows and
// boxes: its bold text and the bar's icon, buttons and margins, as the layout check reckons them.
void TestSeams::titleBarWidthOfATitle()
{
    QFETCH(QString, title);
    QFETCH(qreal, points);
    QWidget window;
    if (points > 0) {
        QFont f = window.font();
        f.setPointSizeF(points);
        window.setFont(f);
    }
    window.setWindowTitle(title);
    // The window is never shown. The program's width for the title and the layout check's width
    // for the same title and window must agree to the pixel.
    QCOMPARE(ui::titleBarWidth(title, &window), layout::titleBarNeed(title, &window));
}

void TestSeams::messageBoxWideEnoughForItsTitle_data()
{
    QTest::addColumn<QString>("title");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("shownTitle");
    QTest::newRow("the program's title over a short text")
        << QString() << QStringLiteral("Ottelu tallennettu!") << QStringLiteral("Tarvanti");
    QTest::newRow("a long title over a short question")
        << QStringLiteral("Harjoitusottelun tallennus") << QStringLiteral("Jatketaanko?")
        << QStringLiteral("Harjoitusottelun tallennus");
}

// A box is at least as wide as its title needs in the window manager's title bar, whatever its text
// needs.
void TestSeams::messageBoxWideEnoughForItsTitle()
{
    QFETCH(QString, title);
    QFETCH(QString, text);
    QFETCH(QString, shownTitle);
    QString seenTitle;
    // The comparison below passes only when the box's width is at least what its title needs. On
    // failure it reports the needed width against the actual one.
    int width = 0, needed = -1;
    whenOpen<QMessageBox>([&](QMessageBox* box) {
        seenTitle = box->windowTitle();
        width = box->width();
        // Measured on the box itself, so the box's own font and title enter the need.
        needed = layout::titleBarNeed(box->windowTitle(), box);
        box->buttons().first()->click();
    });
    platform::QtMessageBoxes boxes;
    boxes.tell(Icon::None, title, text);
    QCOMPARE(seenTitle, shownTitle);
    QCOMPARE(std::max(width, needed), width);
}

namespace {
// The lines a plain label shows its text in within `width` px, broken as Qt's label breaks it, each
// with the width it takes.
QList<QPair<QString, qreal>> labelLines(const QLabel* label, int width)
{
    // Lays out each paragraph with Qt's text layout under word wrap and records every line's text
    // and natural width.
    QList<QPair<QString, qreal>> lines;
    QTextOption option;
    option.setWrapMode(QTextOption::WordWrap);
    // Each newline starts a paragraph of its own, and each paragraph gets a separate layout.
    for (const QString& paragraph : label->text().split(QLatin1Char('\n'))) {
        QTextLayout layout(paragraph, label->font());
        layout.setTextOption(option);
        layout.beginLayout();
        // createLine returns an invalid line once the paragraph's text is used up. setLineWidth
        // decides where each line ends.
        for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
            line.setLineWidth(width);
            // Spaces at a break are trimmed from the text. Under word wrap, a word longer than the
            // line overflows it, and naturalTextWidth then exceeds the width set; the caller
            // checks exactly that.
            lines.append({paragraph.mid(line.textStart(), line.textLength()).trimmed(), line.naturalTextWidth()});
        }
        layout.endLayout();
    }
    return lines;
}
} // namespace

void TestSeams::messageBoxShowsALongWordWhole_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("loppu");
    // Each long word is a repetition cut to 200 characters plus an ellipsis: 7×29 = 203, 12×17 =
    // 204 and 15×14 = 210 characters, each cut back to 200.
    const QString otsikko = QStringLiteral("ma12.1.").repeated(29).left(200) + QStringLiteral("…");
    const QString nimi = QStringLiteral("KiekkoVantaa").repeated(17).left(200) + QStringLiteral("…");
    const QString rivi = QStringLiteral("KärpätTappara32").repeated(14).left(200) + QStringLiteral("…");
    QTest::newRow("a long day header quoted")
        << QStringLiteral("Virheellinen päivämäärä: '") + otsikko + QStringLiteral("'\r\nTiedoston rivi 1.")
        << QStringLiteral("…'\nTiedoston rivi 1.");
    QTest::newRow("a long team name") << QStringLiteral("Liigasta ei löytynyt kotijoukkuetta : ") + nimi +
            QStringLiteral("\r\nTiedoston rivi 3.")
                                      << QStringLiteral("…\nTiedoston rivi 3.");
    QTest::newRow("a long line on a line of its own") << QStringLiteral("Ottelurivi on vajaa:\r\n") + rivi +
            QStringLiteral("\r\nTiedoston rivi 7.") << QStringLiteral("…\nTiedoston rivi 7.");
    // Twenty repetitions of ten digits give exactly 200 digits ending in 7890, hence the expected
    // end "7890…'".
    QTest::newRow("a long number quoted last")
        << QStringLiteral("Virheellinen luku: '") + QStringLiteral("1234567890").repeated(20) + QStringLiteral("…'")
        << QStringLiteral("7890…'");
}

// A word wider than the box breaks at a character where it reaches the box's edge: every line of
// the box's text lies within the box, which stays on its screen, the text whole on them to its
// closing characters, and assistive tools read the text as it stands.
void TestSeams::messageBoxShowsALongWordWhole()
{
    QFETCH(QString, text);
    QFETCH(QString, loppu);
    QString shown, heard;
    bool fits = false, inside = false, onScreen = false;
    whenOpen<QMessageBox>([&](QMessageBox* box) {
        // Qt's message box gives its text label this object name, which is the only way the label
        // is found here.
        auto* label = box->findChild<QLabel*>(QStringLiteral("qt_msgbox_label"));
        const int room = label->contentsRect().width();
        QStringList lines;
        fits = true;
        for (const auto& [line, width] : labelLines(label, room)) {
            // Zero-width spaces are stripped, so break points placed in the label's text are not
            // compared as characters. The accessible name, by contrast, must equal the text with
            // none in it.
            lines << QString(line).remove(QChar(0x200B));
            // One line wider than the label's content width makes fits false.
            fits = fits && width <= room;
        }
        shown = lines.join(QLatin1Char('\n'));
        // The label's rectangle, mapped into the box's coordinates, must lie wholly within the
        // box.
        inside = box->rect().contains(QRect(label->mapTo(box, QPoint(0, 0)), label->size()));
        // Only the width is checked against the screen's available area.
        onScreen = box->screen()->availableGeometry().width() >= box->width();
        heard = QAccessible::queryAccessibleInterface(label)->text(QAccessible::Name);
        box->buttons().first()->click();
    });
    platform::QtMessageBoxes().tell(Icon::Critical, {}, text);
    // CRLF becomes LF, as the box shows line breaks.
    const QString asItStands = QString(text).replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    QCOMPARE(fits, true);
    QCOMPARE(inside, true);
    QCOMPARE(onScreen, true);
    // The shown text must end with the row's closing characters, e.g. "…'\nTiedoston rivi 1.", so
    // nothing is cut from its end.
    QCOMPARE(shown.right(loppu.size()), loppu);
    // Breaking can add newlines and drop spaces. With both removed from each side, the remaining
    // characters must match in order.
    QCOMPARE(QString(shown).remove(QLatin1Char('\n')).remove(QLatin1Char(' ')),
             QString(asItStands).remove(QLatin1Char('\n')).remove(QLatin1Char(' ')));
    QCOMPARE(heard, asItStands);
}

void TestSeams::boxesHandTheFrontBack_data()
{
    QTest::addColumn<QString>("kind");
    QTest::newRow("message box") << "message";
    QTest::newRow("input box") << "input";
}

// The window in front when a box shows is active again when it closes, though the box belongs to
// another window.
void TestSeams::boxesHandTheFrontBack()
{
    QFETCH(QString, kind);
    // Two top-level windows: the box is parented to owner while front is the active window.
    QWidget owner;
    owner.setObjectName(QStringLiteral("owner"));
    owner.show();
    QWidget front;
    front.setObjectName(QStringLiteral("front"));
    front.show();
    front.activateWindow();
    // Waits until front is really active; otherwise the final check could pass or fail by chance.
    QVERIFY(QTest::qWaitForWindowActive(&front));
    // QDialog matches both kinds of box, since message and input boxes derive from it. Rejecting
    // closes either one.
    whenOpen<QDialog>([](QDialog* d) { d->reject(); });
    const std::map<QString, std::function<void()>> show{
        {QStringLiteral("message"),
         [&owner] { platform::QtMessageBoxes().tell(Icon::None, {}, QStringLiteral("Valmis."), &owner); }},
        {QStringLiteral("input"),
         [&owner] { platform::QtInputBoxes().ask(QStringLiteral("Osoite:"), {}, {}, &owner); }},
    };
    // at() throws for a kind missing from the map, so each data row must name a key above.
    show.at(kind)();
    // Lets the reactivation after the box closes be delivered before the active window is read.
    QCoreApplication::processEvents();
    QCOMPARE(QApplication::activeWindow(), &front);
}

void TestSeams::inputBoxAnswers_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<bool>("accept");
    QTest::addColumn<QString>("expected");
    // OK returns whatever was typed, and an empty entry returns empty. Cancel returns empty even
    // after text was typed.
    QTest::newRow("ok") << "http://tulokset.example" << true << "http://tulokset.example";
    QTest::newRow("ok empty") << "" << true << "";
    QTest::newRow("cancel") << "kirjoitettu" << false << "";
}

void TestSeams::inputBoxAnswers()
{
    QFETCH(QString, typed);
    QFETCH(bool, accept);
    QFETCH(QString, expected);
    QString label, shownDefault, title;
    QStringList buttons;
    whenOpen<QInputDialog>([&](QInputDialog* d) {
        label = d->labelText();
        title = d->windowTitle();
        shownDefault = d->textValue();
        for (QAbstractButton* b : d->findChild<QDialogButtonBox*>()->buttons())
            buttons << b->text();
        // The shown default was read first; the typed text then replaces it before the dialog is
        // accepted or rejected.
        d->findChild<QLineEdit*>()->setText(typed);
        if (accept)
            d->accept();
        else
            d->reject();
    });
    platform::QtInputBoxes inputs;
    // An empty title is given, so the program's title is expected.
    const QString answer =
        inputs.ask(QStringLiteral("Kirjoita linkki numero 1."), QString(), QStringLiteral("vanha"), nullptr);
    QCOMPARE(answer, expected);
    // In every row, including cancel, the answer is an empty string rather than a null one.
    QVERIFY(!answer.isNull());
    QCOMPARE(label, QStringLiteral("Kirjoita linkki numero 1."));
    QCOMPARE(title, QStringLiteral("Tarvanti"));
    QCOMPARE(shownDefault, QStringLiteral("vanha"));
    buttons.sort();
    QCOMPARE(buttons, QStringList({QStringLiteral("OK"), QStringLiteral("Peruuta")}));
}

void TestSeams::inputBoxWideEnoughForItsTitle_data()
{
    QTest::addColumn<QString>("title");
    QTest::addColumn<QString>("prompt");
    QTest::addColumn<QString>("shownTitle");
    QTest::newRow("the shoot-out goals") << QStringLiteral("Rangaistuslaukauskilpailun maalit")
                                         << QStringLiteral("Anna kotijoukkueen saamat maalit")
                                         << QStringLiteral("Rangaistuslaukauskilpailun maalit");
    QTest::newRow("the program's title over a link's address")
        << QString() << QStringLiteral("Kirjoita linkki numero 1.") << QStringLiteral("Tarvanti");
}

// An input box is at least as wide as its title needs in the window manager's title bar, however
// short its prompt.
void TestSeams::inputBoxWideEnoughForItsTitle()
{
    QFETCH(QString, title);
    QFETCH(QString, prompt);
    QFETCH(QString, shownTitle);
    QString seenTitle;
    // Starts with a fault, so the test fails if the box never shows and the callback never
    // replaces it.
    QStringList faults{QStringLiteral("the box did not show")};
    whenOpen<QInputDialog>([&](QInputDialog* d) {
        seenTitle = d->windowTitle();
        faults = layout::titleCut(d);
        d->reject();
    });
    platform::QtInputBoxes().ask(prompt, title, QString(), nullptr);
    QCOMPARE(seenTitle, shownTitle);
    // Joining the faults puts them all in one failure message.
    QCOMPARE(faults.join(QStringLiteral("; ")), QString());
}

void TestSeams::registeredProgram_data()
{
    QTest::addColumn<QByteArray>("xdgMime"); // the stand-in tool's body
    QTest::addColumn<QByteArray>("desktopExec"); // the Exec line of selain.desktop; empty: no file
    QTest::addColumn<QString>("expected"); // "<bin>" stands for the folder of programs
    QTest::newRow("absolute program") << QByteArray("echo selain.desktop\n") << QByteArray("<bin>/selain %u")
                                      << "<bin>/selain";
    // A bare name is resolved through PATH, where the temporary bin folder comes first.
    QTest::newRow("program on the path") << QByteArray("echo selain.desktop\n") << QByteArray("selain --uusi %U")
                                         << "<bin>/selain";
    QTest::newRow("quoted program") << QByteArray("echo selain.desktop\n") << QByteArray("\"<bin>/selain\" %u")
                                    << "<bin>/selain";
    // An empty result is expected when the desktop file is absent, nothing is printed, the look-up
    // exits non-zero, or the named program does not exist.
    QTest::newRow("no desktop file") << QByteArray("echo selain.desktop\n") << QByteArray() << "";
    QTest::newRow("nothing registered") << QByteArray("echo\n") << QByteArray("<bin>/selain %u") << "";
    QTest::newRow("look-up fails") << QByteArray("exit 1\n") << QByteArray("<bin>/selain %u") << "";
    QTest::newRow("program missing") << QByteArray("echo selain.desktop\n") << QByteArray("<bin>/eiole %u") << "";
}

void TestSeams::registeredProgram()
{
    QFETCH(QByteArray, xdgMime);
    QFETCH(QByteArray, desktopExec);
    QFETCH(QString, expected);
    QTemporaryDir dir;
    const QString bin = dir.path() + QStringLiteral("/bin");
    const QString data = dir.path() + QStringLiteral("/data");
    QVERIFY(QDir().mkpath(bin));
    QVERIFY(QDir().mkpath(data + QStringLiteral("/applications")));
    writeScript(bin + QStringLiteral("/xdg-mime"), xdgMime);
    // The selain script exists and is executable, so it resolves. No eiole is ever written.
    writeScript(bin + QStringLiteral("/selain"), "exit 0\n");
    if (!desktopExec.isEmpty()) {
        QFile f(data + QStringLiteral("/applications/selain.desktop"));
        QVERIFY(f.open(QIODevice::WriteOnly));
        // The placeholder in the Exec line becomes the real bin path before the line is written.
        f.write("[Desktop Entry]\nType=Application\nName=Selain\nExec=" + desktopExec.replace("<bin>", bin.toUtf8()) +
                "\n");
    }
    const QByteArray oldPath = qgetenv("PATH");
    const QByteArray oldData = qgetenv("XDG_DATA_HOME");
    const QByteArray oldDirs = qgetenv("XDG_DATA_DIRS");
    qputenv("PATH", bin.toUtf8() + ":/usr/bin:/bin");
    qputenv("XDG_DATA_HOME", data.toUtf8());
    // XDG_DATA_DIRS names a folder that is never created, so only the test's desktop file can be
    // found.
    qputenv("XDG_DATA_DIRS", (dir.path() + QStringLiteral("/none")).toUtf8());
    platform::QtProcessLauncher launcher;
    platform::QtEventPump pump;
    platform::SystemClock clock;
    // XdgShell is built from a launcher, an event pump and a clock, all real implementations here.
    platform::XdgShell shell(launcher, pump, clock);
    const QString program = shell.programFor(QStringLiteral("text/html"));
    // The environment is restored before the comparison, because a failing QCOMPARE returns at
    // once and would skip the restore.
    qputenv("PATH", oldPath);
    qputenv("XDG_DATA_HOME", oldData);
    qputenv("XDG_DATA_DIRS", oldDirs);
    // Expected results have the placeholder replaced by the real bin path; empty ones stay empty.
    QCOMPARE(program, QString(expected).replace(QStringLiteral("<bin>"), bin));
}

void TestSeams::launcherExitCodes_data()
{
    QTest::addColumn<QString>("script");
    QTest::addColumn<int>("exitCode");
    QTest::newRow("success") << "exit 0" << 0;
    QTest::newRow("failure") << "exit 3" << 3;
    // A shell that kills itself with signal 9 is expected to report exit code -1.
    QTest::newRow("killed") << "kill -9 $$" << -1;
}

void TestSeams::launcherExitCodes()
{
    QFETCH(QString, script);
    QFETCH(int, exitCode);
    platform::QtProcessLauncher launcher;
    // start yields a handle that tests false when the process could not start.
    auto p = launcher.start(QStringLiteral("/bin/sh"), {QStringLiteral("-c"), script});
    QVERIFY(p);
    // Waits up to 10 s before reading the exit code.
    QVERIFY(p->waitForFinished(10000));
    QVERIFY(p->isFinished());
    QCOMPARE(p->exitCode(), exitCode);
}

void TestSeams::launcherCannotStart()
{
    platform::QtProcessLauncher launcher;
    // A path that does not exist makes both start and startDetached report failure.
    QVERIFY(!launcher.start(QStringLiteral("/ei/ole/olemassa"), {}));
    QVERIFY(!launcher.startDetached(QStringLiteral("/ei/ole/olemassa"), {}));
}

// Unset, TZ comes to name the system's zone file, and local times keep their meaning; a zone the
// environment names is left alone, and so is an empty TZ (UTC to the C library).
void TestSeams::timeZoneFixedOnce()
{
    if (!QFileInfo::exists(QStringLiteral("/etc/localtime")))
        QSKIP("no system zone file");
    // Both the value and whether TZ is set are saved, since an empty TZ and an unset one differ.
    const QByteArray kept = qgetenv("TZ");
    const bool wasSet = qEnvironmentVariableIsSet("TZ");
    qunsetenv("TZ");
    // The two wall times are converted before the zone is fixed. After fixing, the same wall times
    // must give the same epoch, for both a winter and a summer offset.
    const QDateTime winter(QDate(2026, 1, 17), QTime(18, 30, 5));
    const QDateTime summer(QDate(2026, 7, 17), QTime(18, 30, 5));
    const qint64 winterEpoch = winter.toMSecsSinceEpoch();
    const qint64 summerEpoch = summer.toMSecsSinceEpoch();
    const QByteArray zone = QTimeZone::systemTimeZoneId();
    platform::kiinnitaAikavyohyke();
    // With TZ unset, it is set to the colon form naming the system's zone file.
    QCOMPARE(qgetenv("TZ"), QByteArray(":/etc/localtime"));
    QCOMPARE(QDateTime(QDate(2026, 1, 17), QTime(18, 30, 5)).toMSecsSinceEpoch(), winterEpoch);
    QCOMPARE(QDateTime(QDate(2026, 7, 17), QTime(18, 30, 5)).toMSecsSinceEpoch(), summerEpoch);
    QCOMPARE(QTimeZone::systemTimeZoneId(), zone);

    // A named zone and an empty TZ must both stay set and unchanged after the call.
    for (const QByteArray& named : {QByteArray("Europe/Helsinki"), QByteArray()}) {
        qputenv("TZ", named);
        platform::kiinnitaAikavyohyke();
        QVERIFY(qEnvironmentVariableIsSet("TZ"));
        QCOMPARE(qgetenv("TZ"), named);
    }

    // Restores TZ exactly as it was: unset if it had not been set.
    if (wasSet)
        qputenv("TZ", kept);
    else
        qunsetenv("TZ");
    // tzset makes the C library reread TZ, so later code sees the restored zone.
    tzset();
}

QTEST_MAIN(TestSeams)
#include "tst_seams.moc"
