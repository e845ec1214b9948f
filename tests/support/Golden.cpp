#include "Golden.h"

#include <QDir>
#include <QFileInfo>
#include <QFile>
#include <QTest>

namespace fixture {

QString testDataPath(const QString& name) { return QStringLiteral(TARVANTI_TEST_DATA) + QLatin1Char('/') + name; }

bool compareWithGolden(const QByteArray& actual, const QString& name, const char* file, int line)
{
    const QString seen = QDir::currentPath() + QLatin1Char('/') + QFileInfo(name).fileName() + QStringLiteral(".actual");
    auto keep = [&] {
        QFile out(seen);
        if (out.open(QIODevice::WriteOnly))
            out.write(actual);
    };
    QFile f(testDataPath(name));
    if (!f.open(QIODevice::ReadOnly)) {
        keep();
        QTest::qFail(qPrintable(QStringLiteral("golden file %1 is missing").arg(f.fileName())), file, line);
        return false;
    }
    const QByteArray expected = f.readAll();
    if (expected == actual)
        return true;
    keep();
    qsizetype at = 0;
    while (at < expected.size() && at < actual.size() && expected[at] == actual[at])
        ++at;
    QTest::qFail(qPrintable(QStringLiteral("differs from golden file %1 at byte %2 (written: %3)").arg(name).arg(at).arg(seen)), file,
                 line);
    return false;
}

} // namespace fixture
