#include "QtDialogs.h"

#include "TitleBar.h"

#include <QApplication>
#include <QDialogButtonBox>
#include <QFileDialog>
#include <QInputDialog>
#include <QLabel>
#include <QLayout>
#include <QMessageBox>
#include <QPointer>
#include <QPushButton>
#include <QTextBoundaryFinder>

#include <algorithm>

namespace platform {

namespace {
QString titleOr(const QString& t)
{
    return t.isEmpty() ? QStringLiteral("Tarvanti") : t;
}
QString lines(QString t)
{
    return t.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
}
QWidget* parentOr(QWidget* p)
{
    return p ? p : QApplication::activeWindow();
}

// The window in front when a box shows is active again when it closes: a window manager gives the
// focus back to the box's owner, which need not be the window in front (a dialog may show a box
// for its owner), and without a window manager nothing would.
class FrontBack {
public:
    FrontBack() : m_front(QApplication::activeWindow()) { }
    ~FrontBack()
    {
        if (m_front && m_front->isVisible())
            m_front->activateWindow();
    }
    FrontBack(const FrontBack&) = delete;
    FrontBack& operator=(const FrontBack&) = delete;

private:
    QPointer<QWidget> m_front;
};

// A box is sized by its text; a short text would leave its title cut in the window manager's
// title bar. Its buttons' row spans the box, so a row as wide as the title needs widens the box.
void widenForTitle(QDialog& box)
{
    auto* buttons = box.findChild<QDialogButtonBox*>();
    if (!buttons || !box.layout())
        return;
    const QMargins m = box.layout()->contentsMargins();
    const int needed = ui::titleBarWidth(box.windowTitle(), &box) - m.left() - m.right();
    buttons->setMinimumWidth(std::max(buttons->minimumWidth(), needed));
}
// `text` with a break opportunity between the characters of each of its words wider than `room`
// px at `metrics`: a zero-width space, which draws nothing. Other words stay whole.
QString breakableWords(const QString& text, const QFontMetrics& metrics, int room)
{
    QString out;
    out.reserve(text.size());
    qsizetype start = 0;
    const auto word = [&](qsizetype end) {
        const QString w = text.mid(start, end - start);
        if (metrics.horizontalAdvance(w) <= room) {
            out += w;
            return;
        }
        QTextBoundaryFinder letters(QTextBoundaryFinder::Grapheme, w);
        qsizetype from = 0;
        for (qsizetype at = letters.toNextBoundary(); at > 0; at = letters.toNextBoundary()) {
            if (from > 0)
                out += QChar(0x200B);
            out += QStringView(w).mid(from, at - from);
            from = at;
        }
    };
    for (qsizetype i = 0; i < text.size(); ++i)
        if (text.at(i).isSpace()) {
            word(i);
            out += text.at(i);
            start = i + 1;
        }
    word(text.size());
    return out;
}

// Qt's box breaks its text at blanks only, and a word wider than the room the box gives its text
// (a long day header or name quoted from the data) runs past the box's edge with what follows it.
// Once the box has taken its size as it shows, such a word breaks where it reaches the edge, as a
// name label breaks a name, and the box takes its size again; assistive tools still read the text
// as it stands.
class Box : public QMessageBox {
public:
    using QMessageBox::QMessageBox;

protected:
    void showEvent(QShowEvent* e) override
    {
        QMessageBox::showEvent(e);
        auto* label = findChild<QLabel*>(QStringLiteral("qt_msgbox_label"));
        if (!label || !label->wordWrap())
            return;
        const QString shown = text();
        const QString breakable = breakableWords(shown, label->fontMetrics(), label->contentsRect().width());
        if (breakable == shown)
            return;
        label->setAccessibleName(shown);
        setText(breakable);
    }
};
} // namespace

QString withStandIns(QString text)
{
    const auto hasStandIn = [](QChar c) {
        const char16_t u = c.unicode();
        return (u < 0x20 && u != u'\n' && u != u'\r' && u != u'\t') || (u >= 0x7F && u < 0xA0);
    };
    // Most texts hold none: they are handed back as they are, unshared.
    if (std::none_of(text.cbegin(), text.cend(), hasStandIn))
        return text;
    std::replace_if(text.begin(), text.end(), hasStandIn, QChar(0x25A1));
    return text;
}

Answer QtMessageBoxes::show(Icon icon, const QString& title, const QString& text, Buttons buttons,
                            std::optional<Answer> defaultAnswer, QWidget* parent)
{
    Box box(parentOr(parent));
    box.setWindowTitle(titleOr(title));
    // A box's text can hold names from the data (an imported line's team): it is shown as it
    // stands, never read as markup that would drop or restyle part of it.
    box.setTextFormat(Qt::PlainText);
    box.setText(withStandIns(lines(text)));
    switch (icon) {
    case Icon::None:
        box.setIcon(QMessageBox::NoIcon);
        break;
    case Icon::Information:
        box.setIcon(QMessageBox::Information);
        break;
    case Icon::Warning:
        box.setIcon(QMessageBox::Warning);
        break;
    case Icon::Critical:
        box.setIcon(QMessageBox::Critical);
        break;
    case Icon::Question:
        box.setIcon(QMessageBox::Question);
        break;
    }
    QList<QPair<QPushButton*, Answer>> map;
    auto add = [&](const QString& caption, QMessageBox::ButtonRole role, Answer a) {
        QPushButton* b = box.addButton(caption, role);
        map.append({b, a});
        return b;
    };
    switch (buttons) {
    case Buttons::Ok:
        add(QStringLiteral("OK"), QMessageBox::AcceptRole, Answer::Ok);
        break;
    case Buttons::OkCancel:
        add(QStringLiteral("OK"), QMessageBox::AcceptRole, Answer::Ok);
        box.setEscapeButton(add(QStringLiteral("Peruuta"), QMessageBox::RejectRole, Answer::Cancel));
        break;
    case Buttons::YesNo:
        add(QStringLiteral("Kyllä"), QMessageBox::YesRole, Answer::Yes);
        add(QStringLiteral("Ei"), QMessageBox::NoRole, Answer::No);
        break;
    case Buttons::YesNoCancel:
        add(QStringLiteral("Kyllä"), QMessageBox::YesRole, Answer::Yes);
        add(QStringLiteral("Ei"), QMessageBox::NoRole, Answer::No);
        box.setEscapeButton(add(QStringLiteral("Peruuta"), QMessageBox::RejectRole, Answer::Cancel));
        break;
    }
    const Answer def = defaultAnswer.value_or(map.first().second);
    for (const auto& m : map)
        if (m.second == def)
            box.setDefaultButton(m.first);
    widenForTitle(box);
    const FrontBack front;
    box.exec();
    for (const auto& m : map)
        if (box.clickedButton() == m.first)
            return m.second;
    // Closed without a button: the cancel answer where there is one, else the first.
    for (const auto& m : map)
        if (m.second == Answer::Cancel)
            return Answer::Cancel;
    return buttons == Buttons::YesNo ? Answer::No : map.first().second;
}

QString QtInputBoxes::ask(const QString& prompt, const QString& title, const QString& defaultText, QWidget* parent)
{
    QInputDialog d(parentOr(parent));
    d.setWindowTitle(titleOr(title));
    d.setLabelText(lines(prompt));
    d.setTextValue(defaultText);
    d.setOkButtonText(QStringLiteral("OK"));
    d.setCancelButtonText(QStringLiteral("Peruuta"));
    widenForTitle(d);
    const FrontBack front;
    if (d.exec() != QDialog::Accepted)
        return QString(QLatin1String(""));
    return d.textValue();
}

QString QtFileDialogs::openFile(const QString& title, const QString& folder, const QString& filter, QWidget* parent)
{
    const FrontBack front;
    return QFileDialog::getOpenFileName(parentOr(parent), title, folder, filter);
}

} // namespace platform
