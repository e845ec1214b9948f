/*
 * Compares the bytes a test produced with a golden file under the test data folder, whose path is
 * fixed at build time. On a difference it reports the first line that differs.
 */
#include "Golden.h"

#include <QFile>
#include <QList>
#include <QTest>

namespace golden {

QString dataFolder()
{
    return QStringLiteral(TARVANTI_TEST_DATA);
}

std::optional<QString> difference(const QByteArray& output, const QString& relativePath)
{
    const QString path = dataFolder() + QLatin1Char('/') + relativePath;
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly))
        return QStringLiteral("the golden file %1 is missing").arg(path);
    const QByteArray expected = f.readAll();
    if (expected == output)
        return std::nullopt;
    const QList<QByteArray> want = expected.split('\n');
    const QList<QByteArray> got = output.split('\n');
    for (qsizetype i = 0; i < qMax(want.size(), got.size()); ++i) {
        const QByteArray w = want.value(i), g = got.value(i);
        if (i >= want.size() || i >= got.size() || w != g)
            return QStringLiteral("%1 line %2: expected \"%3\", got \"%4\"")
                .arg(relativePath)
                .arg(i + 1)
                .arg(i < want.size() ? QString::fromUtf8(w) : QStringLiteral("<end>"),
                     i < got.size() ? QString::fromUtf8(g) : QStringLiteral("<end>"));
    }
    return QStringLiteral("%1 differs").arg(relativePath);
}

void compare(const QByteArray& output, const QString& relativePath, const char* file, int line)
{
    // The caller's file and line go to qFail, so the failure points at the test rather than at
    // this helper.
    if (const auto d = difference(output, relativePath))
        QTest::qFail(qPrintable(*d), file, line);
}

} // namespace golden
