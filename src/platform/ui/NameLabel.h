#pragma once
// A name from the data on a label or in a chart's legend. Qt breaks a text only at its blanks and
// lets a word wider than its room run past both ends, where a centred label cuts it; a name
// without blanks (the import takes only such names) then shows as its middle. Here a name breaks
// at its blanks, and a word too wide for the width breaks at a character, where it reaches the
// edge.
#include <QFont>
#include <QLabel>
#include <QStringList>

namespace ui {

// The lines of `text` at `font` within `width` px: broken at its blanks and at its own line breaks,
// a word wider than the width broken at a character, no blank kept at a break. `widest` gets the
// widest line's width, rounded up, with what its last letter's drawing reaches past its advance:
// laid out again at that width the text takes the same lines.
QStringList nameLines(const QString& text, const QFont& font, int width, int* widest = nullptr);

// A label of a name, shown as plain text: never read as markup. On one line it is a plain label;
// with its word wrap on, it breaks the name as nameLines does, within its contents, and is as high
// for a width as those lines need. text() and what assistive tools read stay the name. It tells
// the property "wrapAnywhere", so that what measures its text measures it so broken.
class NameLabel : public QLabel {
public:
    explicit NameLabel(QWidget* parent = nullptr);
    explicit NameLabel(const QString& text, QWidget* parent = nullptr);

    // The lines it shows at a contents width of `width` px (its own, less frame and margin, when -1).
    QStringList lines(int width = -1, int* widest = nullptr) const;
    // The width its frame and margin take beside the text, both sides.
    int textMargins() const;

    int heightForWidth(int w) const override;

protected:
    void paintEvent(QPaintEvent* e) override;
};

} // namespace ui
