#pragma once
// The program's widget style: Fusion, the same on every desktop (the windows are laid out in
// twips for one font and one look), with the frames drawn as a desktop user knows them. Fusion
// puts a group box's title above a bare box; here the title stands in the box's top border, the
// line broken behind it. A checkable or flat group box keeps Fusion's own drawing. Menu bars,
// toolbars and status bars show in the program's font whatever font their window has: a window's
// own font is for its client area. The bars take it before they first show, so the program sets
// its font before it builds a window.
#include <QProxyStyle>

class ProgramStyle : public QProxyStyle {
    Q_OBJECT
public:
    ProgramStyle();

    // Gaps of a titled frame, in pixels: the title's distance from the frame's left edge and
    // the blank on each side of it where the border line breaks.
    static constexpr int kTitleIndent = 6;
    static constexpr int kTitlePadding = 2;
    // The gap between the frame's line and what it holds.
    static constexpr int kContentMargin = 4;

    QRect subControlRect(ComplexControl cc, const QStyleOptionComplex* opt, SubControl sc,
                         const QWidget* widget = nullptr) const override;
    void drawComplexControl(ComplexControl cc, const QStyleOptionComplex* opt, QPainter* p,
                            const QWidget* widget = nullptr) const override;
    QSize sizeFromContents(ContentsType type, const QStyleOption* opt, const QSize& size,
                           const QWidget* widget = nullptr) const override;

    using QProxyStyle::polish;
    void polish(QWidget* widget) override;
};
