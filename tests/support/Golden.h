#pragma once
// Golden report files under tests/data. A missing golden file fails the test; the test never
// writes one. On a difference the bytes produced are left beside the build for a look.
#include <QByteArray>
#include <QString>

namespace fixture {

QString testDataPath(const QString& name);
// True when the bytes equal the golden file; otherwise the test has failed with a description.
bool compareWithGolden(const QByteArray& actual, const QString& name, const char* file, int line);

} // namespace fixture

#define COMPARE_GOLDEN(actual, name)                                                                                         \
    do {                                                                                                                     \
        if (!fixture::compareWithGolden((actual), (name), __FILE__, __LINE__))                                               \
            return;                                                                                                          \
    } while (false)
