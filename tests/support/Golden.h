#pragma once
// Golden files: what a report must come out as, kept under tests/data. A test compares its output
// with the file; a missing file is a failure, and no test ever writes one.
#include <QByteArray>
#include <QString>

#include <optional>

namespace golden {

// The folder tests/data of the source tree.
QString dataFolder();

// What differs between the output and the golden file at tests/data/<relativePath>: the file
// missing, or the first line that differs; nothing when they are the same byte for byte.
std::optional<QString> difference(const QByteArray& output, const QString& relativePath);

// Fails the running test when the output is not the golden file.
void compare(const QByteArray& output, const QString& relativePath, const char* file, int line);

} // namespace golden

#define COMPARE_GOLDEN(output, relativePath) golden::compare((output), (relativePath), __FILE__, __LINE__)
