#pragma once
#include "platform/Seams.h"

namespace platform {

// QMessageBox with Finnish buttons; "\r\n" in texts is a line break; no title = "Tarvanti".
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
