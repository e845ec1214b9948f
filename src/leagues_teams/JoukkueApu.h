#pragma once
// What the team window, the rename dialog and the teams list share: a main window that reports
// its resizes, an event filter for focus, keys and clicks, the box of a database failure, and the
// toolbar of the two team windows.
#include "platform/ui/IkkunaOsat.h"

#include "platform/Twips.h"

#include <QEvent>
#include <QFont>
#include <QKeyEvent>
#include <QMainWindow>
#include <QMenuBar>
#include <QObject>
#include <QToolBar>

#include <functional>

namespace joukkueet {

class Ikkuna : public QMainWindow {
public:
    using QMainWindow::QMainWindow;
    std::function<void()> koonMuutos;

protected:
    void resizeEvent(QResizeEvent* e) override
    {
        QMainWindow::resizeEvent(e);
        if (koonMuutos)
            koonMuutos();
    }
};

// Focus, key and click handlers of one control. A key handler returns true to swallow the key.
class Tapahtumat : public QObject {
public:
    explicit Tapahtumat(QWidget* w) : QObject(w) { w->installEventFilter(this); }
    std::function<void()> fokus;
    std::function<bool(QKeyEvent*)> nappain;
    std::function<void()> klikkaus;

protected:
    bool eventFilter(QObject* o, QEvent* e) override
    {
        if (e->type() == QEvent::FocusIn && fokus)
            fokus();
        else if (e->type() == QEvent::KeyPress && nappain && nappain(static_cast<QKeyEvent*>(e)))
            return true;
        else if (e->type() == QEvent::MouseButtonPress && klikkaus) {
            klikkaus();
            return true;
        }
        return QObject::eventFilter(o, e);
    }
};

inline Tapahtumat* tapahtumat(QWidget* w)
{
    return new Tapahtumat(w);
}

using ikkunaosat::naytaTietokantavirhe;

// MS Sans Serif, the design font of the grid and the rename dialog's labels. Where it is not
// installed the metric-near Liberation Sans stands in: the wider default face would run the
// texts past the widths the layout gives them.
inline QFont msSansSerif(double pisteet, bool lihavoitu = false)
{
    QFont f;
    f.setFamilies({QStringLiteral("MS Sans Serif"), QStringLiteral("Liberation Sans"), QStringLiteral("Arial")});
    f.setPointSizeF(pisteet);
    f.setBold(lihavoitu);
    return f;
}

// The menu bar's height in pixels, the same before and after the window is first shown.
inline int valikonKorkeus(const QMainWindow* w)
{
    return w->menuWidget() ? w->menuWidget()->sizeHint().height() : 0;
}

// The inner height of a window in twips: its client area below the menu bar.
inline int sisaKorkeus(const QMainWindow* w)
{
    return twips::fromPx(w->height() - valikonKorkeus(w), w->logicalDpiY());
}
inline int sisaLeveys(const QMainWindow* w)
{
    return twips::fromPx(w->width(), w->logicalDpiX());
}

// The window's toolbar of text buttons, fixed at the top in its designed height.
inline QToolBar* lisaaTyokalurivi(QMainWindow* w, int korkeusTwips)
{
    QToolBar* tb = w->addToolBar(QString());
    tb->setObjectName(QStringLiteral("tbr"));
    ikkunaosat::nimeaTyokalurivi(tb);
    tb->setMovable(false);
    tb->setFloatable(false);
    tb->setToolButtonStyle(Qt::ToolButtonTextOnly);
    tb->setFixedHeight(twips::toPx(korkeusTwips, w->logicalDpiY()));
    return tb;
}

} // namespace joukkueet
