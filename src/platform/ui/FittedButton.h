#pragma once
// A push button whose caption is fitted to the button's designed size instead of overflowing it
// at both ends: the caption is wrapped at blanks onto as many lines as the face is high enough
// for, and what still does not fit is cut with "…" at the end. The button's text stays the whole
// caption; so does its tool tip, set with the caption. The caption carries no mnemonic: it holds
// names from the data, and an "&" in them shows as typed.
#include <QPushButton>
#include <QSize>
#include <QString>

class QFontMetrics;

// The caption as it reads on a face of room: unchanged when it fits on one line; otherwise broken
// at blanks into lines ("\n" between them) that fit, at most as many as room's height holds, the
// last line cut with "…" where the rest does not fit. No line is wider than room, save a lone "…"
// on a face too narrow for a single letter.
QString fitCaption(const QString& caption, const QFontMetrics& metrics, const QSize& room);

class FittedButton : public QPushButton {
    Q_OBJECT
public:
    using QPushButton::QPushButton;

    // The caption as the button's text (its "&" doubled, so that none is read as a mnemonic) and
    // its tool tip.
    void setCaption(const QString& caption);
    // What the face shows of the caption.
    QString shownText() const;
    // The part of the face the caption is fitted to.
    QSize captionRoom() const;

protected:
    void paintEvent(QPaintEvent*) override;
};
