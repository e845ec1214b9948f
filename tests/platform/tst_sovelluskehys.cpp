// A database failure that escapes a window's handler is shown and the program goes on.
#include "platform/ui/Sovelluskehys.h"

#include <QPushButton>
#include <cstdio>
#include <QTest>

int main(int argc, char** argv)
{
    Sovelluskehys app(argc, argv);
    QStringList shown;
    app.tietokantavirhe = [&](const db::DbError& e) { shown << e.description() + QLatin1Char('|') + e.source(); };
    QPushButton b;
    int clicks = 0;
    QObject::connect(&b, &QPushButton::clicked, [&] {
        ++clicks;
        throw db::DbError(QStringLiteral("database is locked"), QStringLiteral("SQLCipher"), 5);
    });
    QTest::mouseClick(&b, Qt::LeftButton);
    QTest::mouseClick(&b, Qt::LeftButton);
    const bool ok = clicks == 2 && shown == QStringList{QStringLiteral("database is locked|SQLCipher"),
                                                        QStringLiteral("database is locked|SQLCipher")};
    // The plain closing line is what the test runner reads.
    std::printf("%d passed, %d failed\n", ok ? 1 : 0, ok ? 0 : 1);
    return ok ? 0 : 1;
}
