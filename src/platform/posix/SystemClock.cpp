#include "platform/posix/SystemClock.h"

#include <sys/time.h>
#include <time.h>

#include <chrono>
#include <thread>

namespace oriel {

namespace {
// 100 ns ticks between 1601-01-01 and 1970-01-01.
constexpr std::uint64_t kFileTimeUnixEpoch = 116444736000000000ULL;
constexpr std::uint64_t kFileTimeTicksPerSecond = 10000000ULL;

/// The local calendar time of `seconds` since 1970 by the system's time-zone rules (the TZ
/// variable or /etc/localtime, with their history); all zero when it cannot be converted.
LocalDateTime localCalendarTime(time_t seconds, int millisecond) {
    tm local{};
    if (::localtime_r(&seconds, &local) == nullptr) return LocalDateTime{};
    return LocalDateTime{
        .year = local.tm_year + 1900,
        .month = local.tm_mon + 1,
        .day = local.tm_mday,
        .hour = local.tm_hour,
        .minute = local.tm_min,
        .second = local.tm_sec,
        .millisecond = millisecond,
        .dayOfWeek = local.tm_wday,
    };
}
}  // namespace

void SystemClock::sleepMs(int milliseconds) {
    if (milliseconds > 0) std::this_thread::sleep_for(std::chrono::milliseconds(milliseconds));
}

LocalDateTime SystemClock::localTime() {
    timespec now{};
    ::clock_gettime(CLOCK_REALTIME, &now);
    return localCalendarTime(now.tv_sec, static_cast<int>(now.tv_nsec / 1000000));
}

std::uint64_t SystemClock::systemTimeAsFileTime() {
    timespec now{};
    ::clock_gettime(CLOCK_REALTIME, &now);
    return kFileTimeUnixEpoch + static_cast<std::uint64_t>(now.tv_sec) * kFileTimeTicksPerSecond +
           static_cast<std::uint64_t>(now.tv_nsec) / 100ULL;
}

LocalDateTime SystemClock::localTimeOfFileTime(std::uint64_t fileTime) {
    // Every FILETIME fits: 2^64 ticks are about 1.8e12 seconds, far inside a 64-bit time_t.
    const auto seconds = static_cast<std::int64_t>(fileTime / kFileTimeTicksPerSecond) -
                         static_cast<std::int64_t>(kFileTimeUnixEpoch / kFileTimeTicksPerSecond);
    const auto millisecond = static_cast<int>(fileTime % kFileTimeTicksPerSecond / 10000ULL);
    return localCalendarTime(static_cast<time_t>(seconds), millisecond);
}

std::int64_t SystemClock::monotonicMs() {
    using namespace std::chrono;
    return duration_cast<milliseconds>(steady_clock::now().time_since_epoch()).count();
}

}  // namespace oriel
