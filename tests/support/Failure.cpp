/*
 * Runs the step and returns the description of a db::DbError it throws; other exceptions
 * propagate.
 */
#include "Failure.h"

#include "platform/db/DbError.h"

namespace fixture {

QString failureOf(const std::function<void()>& step)
{
    try {
        step();
    } catch (const db::DbError& e) {
        return e.description();
    }
    return QStringLiteral("no failure");
}

} // namespace fixture
