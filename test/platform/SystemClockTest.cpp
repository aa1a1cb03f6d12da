/*
 * Tests SystemClock::localTimeOfFileTime, which turns a count of 100-ns ticks since 1601-01-01 UTC
 * into a local date and time under the process's TZ rules. The cases cover offsets east and west
 * of UTC, summer time and the largest 64-bit value.
 */
#include "platform/posix/SystemClock.h"

#include <gtest/gtest.h>
#include <stdlib.h>
#include <time.h>

#include <optional>
#include <string>

namespace oriel {
namespace {

/// Sets the time-zone rules for one test and puts the process's own back afterwards.
class TimeZone {
public:
    explicit TimeZone(const char* rules) {
        // getenv gives null when TZ is unset. old_ then stays empty, and the destructor unsets TZ
        // rather than setting it to an empty value.
        if (const char* old = ::getenv("TZ")) old_ = old;
        ::setenv("TZ", rules, 1);
        ::tzset();
    }
    ~TimeZone() {
        if (old_) ::setenv("TZ", old_->c_str(), 1);
        else ::unsetenv("TZ");
        ::tzset();
    }
    TimeZone(const TimeZone&) = delete;
    TimeZone& operator=(const TimeZone&) = delete;

private:
    std::optional<std::string> old_;
};

std::string stamp(const LocalDateTime& t) {
    // Forty characters leave room for a five-digit year, such as 60056 in the last case.
    char text[40];
    std::snprintf(text, sizeof text, "%04d-%02d-%02d %02d:%02d:%02d.%03d", t.year, t.month, t.day, t.hour, t.minute,
                  t.second, t.millisecond);
    return text;
}

TEST(SystemClockTest, FileTimesTurnIntoLocalTimeByTheZonesRules) {
    // 2026-07-01 12:00:00.250 UTC, in summer.
    constexpr std::uint64_t summerNoon = 134273808002500000ULL;
    struct Case {
        const char* rules;
        std::uint64_t fileTime;
        const char* local;
    };
    const Case cases[] = {
        {"UTC0", 0, "1601-01-01 00:00:00.000"},
        {"CET-1", 0, "1601-01-01 01:00:00.000"},
        {"EST5", 0, "1600-12-31 19:00:00.000"},
        {"UTC0", summerNoon, "2026-07-01 12:00:00.250"},
        {"CET-1CEST,M3.5.0,M10.5.0/3", summerNoon, "2026-07-01 14:00:00.250"},
        {"UTC0", 0xFFFFFFFFFFFFFFFFULL, "60056-05-28 05:36:10.955"},
    };
    // In POSIX rules "CET-1" means one hour ahead of UTC and "EST5" five hours behind, hence 01:00
    // and the previous evening at 19:00.
    SystemClock clock;
    for (const Case& c : cases) {
        // Scoped to one case, so each case's zone is restored before the next one is set.
        const TimeZone zone(c.rules);
        EXPECT_EQ(stamp(clock.localTimeOfFileTime(c.fileTime)), c.local) << c.rules << " " << c.fileTime;
    }
}

}  // namespace
}  // namespace oriel
