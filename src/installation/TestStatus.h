// The states of an installation test or of a data page, and their printed names.
#pragma once

#include <cstdint>
#include <string_view>

namespace oriel {

/// Stored as a 32-bit integer everywhere: in the record, as one decimal digit in the
/// installation file, and in the installation log sent to the ECU.
enum TestStatus : std::int32_t {
    TEST_NOT_DONE = 0,
    TEST_IN_PROGRESS = 1,
    TEST_TIMED_OUT = 2,
    TEST_FAILED = 3,
    TEST_SUCCESS = 4,
    TEST_SKIPPED = 5,
};

/// The status's name as printed in reports ("TEST_SUCCESS"); "" for a value outside 0..5.
std::string_view testStatusName(std::int32_t status);

/// Index of each installation test in the record's two status sets and in the file's digits.
enum TestIndex : int {
    TEST_INDEX_WALKTHROUGH = 0,
    TEST_INDEX_TRIGGERS = 1,
    TEST_INDEX_CALIBRATION = 2,
    TEST_INDEX_ELM = 3,
    TEST_INDEX_CLEARANCE = 4,
    TEST_INDEX_SPEED_AND_TURN = 5,
};

inline constexpr int kTestCount = 6;

}  // namespace oriel
