/*
 * Maps a test status to the name printed in reports.
 */
#include "installation/TestStatus.h"

#include <array>

namespace oriel {

std::string_view testStatusName(std::int32_t status) {
    static constexpr std::array<std::string_view, 6> names = {
        "TEST_NOT_DONE", "TEST_IN_PROGRESS", "TEST_TIMED_OUT",
        "TEST_FAILED",   "TEST_SUCCESS",     "TEST_SKIPPED",
    };
    // A negative or too large value gives an empty view instead of indexing past the table.
    if (status < 0 || status >= static_cast<std::int32_t>(names.size())) return {};
    return names[static_cast<std::size_t>(status)];
}

}  // namespace oriel
