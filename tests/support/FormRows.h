#pragma once
// Controls of a test window laid out in rows: a label at the left, its control beside it, one
// row below the other, so that the checks of names and values read a window as a form.
#include <QLabel>
#include <QString>
#include <QWidget>

namespace formrows {

template <class T> T* control(QWidget* parent, const char* name, int row)
{
    auto* c = new T(parent);
    c->setObjectName(QLatin1String(name));
    c->setGeometry(150, 20 + 30 * row, 120, 24);
    return c;
}

inline QLabel* label(QWidget* parent, const char* name, const QString& text, int row)
{
    auto* l = new QLabel(text, parent);
    l->setObjectName(QLatin1String(name));
    l->setGeometry(10, 20 + 30 * row, 130, 24);
    return l;
}

} // namespace formrows
