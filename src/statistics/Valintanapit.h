#pragma once
// The chart windows' option buttons. A choice is taken up when its option turns on, however it was
// turned: a click, the keyboard, the program, or an assistive tool, whose toggle gives no click.
#include <QRadioButton>

#include <functional>
#include <utility>

namespace tilastot {

// Runs the handler each time the option turns on.
inline void valittaessa(QRadioButton* o, std::function<void()> kasittelija)
{
    QObject::connect(o, &QRadioButton::toggled, o, [kasittelija = std::move(kasittelija)](bool paalla) {
        if (paalla)
            kasittelija();
    });
}

// Sets an option as the user would choose it: its handler runs once, also when it was set
// already (the option's own change runs it otherwise).
inline void valitse(QRadioButton* o, const std::function<void()>& kasittelija)
{
    if (o->isChecked())
        kasittelija();
    else
        o->setChecked(true);
}

} // namespace tilastot
