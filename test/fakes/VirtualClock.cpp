/*
 * Keeps time as counters that tests move by hand: sleepMs and advanceMs push the monotonic
 * milliseconds forward without waiting. localTimeOfFileTime converts a FILETIME tick count to a
 * calendar date and time, shifted by the UTC offset the test has set.
 */
#include "fakes/VirtualClock.h"

namespace oriel::fakes {

namespace {

constexpr std::int64_t kTicksPerSecond = 10'000'000;
constexpr std::int64_t kSecondsPerDay = 86'400;
// Days from 0000-03-01 (the proleptic Gregorian calendar's era start) to 1601-01-01.
constexpr std::int64_t kFileTimeEpochDays = 584'694;

/// The proleptic Gregorian date of a day count from 0000-03-01 (H. Hinnant's civil_from_days).
void civilFromDays(std::int64_t days, LocalDateTime& date) {
    // Floor division: subtracting one less than the era length makes negative counts round down,
    // so the day offset within the 400-year era is never negative.
    const std::int64_t era = (days >= 0 ? days : days - 146'096) / 146'097;
    const std::int64_t dayOfEra = days - era * 146'097;
    const std::int64_t yearOfEra = (dayOfEra - dayOfEra / 1460 + dayOfEra / 36'524 - dayOfEra / 146'096) / 365;
    const std::int64_t dayOfYear = dayOfEra - (365 * yearOfEra + yearOfEra / 4 - yearOfEra / 100);
    const std::int64_t monthFromMarch = (5 * dayOfYear + 2) / 153;
    // The year is counted from March, so a leap day falls last. A count of 0 gives 1 March of year
    // 0.
    date.day = static_cast<int>(dayOfYear - (153 * monthFromMarch + 2) / 5 + 1);
    date.month = static_cast<int>(monthFromMarch < 10 ? monthFromMarch + 3 : monthFromMarch - 9);
    // January and February belong to the next calendar year, hence the +1.
    date.year = static_cast<int>(yearOfEra + era * 400 + (date.month <= 2 ? 1 : 0));
}

}  // namespace

void VirtualClock::sleepMs(int milliseconds) {
    // Zero and negative waits change nothing.
    if (milliseconds <= 0) return;
    nowMs_ += milliseconds;
    sleptMs_ += milliseconds;
}

LocalDateTime VirtualClock::localTimeOfFileTime(std::uint64_t fileTime) {
    // Whole seconds since 1601-01-01 UTC, shifted to local time. The sub-second part is used only
    // for the milliseconds.
    const std::int64_t seconds = static_cast<std::int64_t>(fileTime / kTicksPerSecond) +
                                 std::int64_t{utcOffsetMinutes_} * 60;
    std::int64_t days = seconds / kSecondsPerDay;
    std::int64_t secondOfDay = seconds % kSecondsPerDay;
    // Division truncates towards zero, so a negative time is moved back one day. For example,
    // fileTime 0 with offset -60 gives -3600 s, which becomes day -1 at second 82800, that is
    // 1600-12-31 23:00.
    if (secondOfDay < 0) {
        secondOfDay += kSecondsPerDay;
        --days;
    }
    LocalDateTime local;
    civilFromDays(days + kFileTimeEpochDays, local);
    local.hour = static_cast<int>(secondOfDay / 3600);
    local.minute = static_cast<int>(secondOfDay / 60 % 60);
    local.second = static_cast<int>(secondOfDay % 60);
    // 12,345,678 ticks keep 2,345,678 after the whole seconds, which is 234 ms.
    local.millisecond = static_cast<int>(fileTime % kTicksPerSecond / 10'000);
    // 1601-01-01 was a Monday.
    local.dayOfWeek = static_cast<int>(((days % 7) + 7 + 1) % 7);
    return local;
}

}  // namespace oriel::fakes
