// A database failure that escapes a window's handler is shown and the program goes on.
#include "platform/ui/Sovelluskehys.h"

#include <QEvent>
#include <QWidget>
#include <cstdio>

namespace {

const QEvent::Type kWork = QEvent::Type(QEvent::User + 1);

// A window whose handler lets a database failure out. Window handlers catch their own failures;
// this is the one that did not. The failure is raised in the window's own event handler, so that
// nothing of Qt's input delivery (built without unwinding, whose event objects an exception
// would leave behind) stands between it and the last-resort catch.
class FailingWindow : public QWidget {
public:
    int handled = 0;

protected:
    bool event(QEvent* e) override
    {
        if (e->type() != kWork)
            return QWidget::event(e);
        ++handled;
        throw db::DbError(QStringLiteral("database is locked"), QStringLiteral("SQLCipher"), 5);
    }
};

} // namespace

int main(int argc, char** argv)
{
    Sovelluskehys app(argc, argv);
    QStringList shown;
    app.tietokantavirhe = [&](const db::DbError& e) { shown << e.description() + QLatin1Char('|') + e.source(); };
    FailingWindow w;
    QEvent first(kWork);
    QEvent second(kWork);
    const bool firstDelivered = QCoreApplication::sendEvent(&w, &first);
    const bool secondDelivered = QCoreApplication::sendEvent(&w, &second);
    // Qt's own texts come in Finnish, from the translation the install puts in place.
    const bool suomennettu = app.suomennaQtnTekstit();
    const QString kumoa = QCoreApplication::translate("QLineEdit", "&Undo");
    const QString peruuta = QCoreApplication::translate("QPlatformTheme", "Cancel");
    if (kumoa != QStringLiteral("&Kumoa") || peruuta != QStringLiteral("Peru"))
        std::fprintf(stderr, "Qt's texts: %s, %s\n", qPrintable(kumoa), qPrintable(peruuta));
    const bool ok = w.handled == 2 && !firstDelivered && !secondDelivered &&
        shown ==
            QStringList{QStringLiteral("database is locked|SQLCipher"),
                        QStringLiteral("database is locked|SQLCipher")} &&
        suomennettu && kumoa == QStringLiteral("&Kumoa") && peruuta == QStringLiteral("Peru");
    // The plain closing line is what the test runner reads.
    std::printf("%d passed, %d failed\n", ok ? 1 : 0, ok ? 0 : 1);
    return ok ? 0 : 1;
}
