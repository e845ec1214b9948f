#pragma once
#include "platform/Seams.h"

namespace platform {

// A text as it is shown: each control character but the line breaks and the tab, which no font
// draws and at which assistive tools would end the text (a NUL), is given a visible stand-in, a
// white square (U+25A1, which the installed fonts have, where the control pictures are missing),
// so the screen and the tools get the same whole text.
QString withStandIns(QString text);

// QMessageBox with Finnish buttons; "\r\n" in texts is a line break, other control characters
// show as their stand-ins; no title = "Tarvanti".
class QtMessageBoxes : public MessageBoxes {
public:
    Answer show(Icon icon, const QString& title, const QString& text, Buttons buttons,
                std::optional<Answer> defaultAnswer, QWidget* parent) override;
};

class QtInputBoxes : public InputBoxes {
public:
    QString ask(const QString& prompt, const QString& title, const QString& defaultText, QWidget* parent) override;
};

class QtFileDialogs : public FileDialogs {
public:
    QString openFile(const QString& title, const QString& folder, const QString& filter, QWidget* parent) override;
};

} // namespace platform
