#pragma once
// The description of the database failure a step ends in, for comparing with the text a test
// expects; "no failure" when the step runs through.
#include <QString>

#include <functional>

namespace fixture {

QString failureOf(const std::function<void()>& step);

} // namespace fixture
