#include "platform/posix/SystemClock.h"

#include <sys/time.h>
#include <time.h>

#include <chrono>
#include <thread>

namespace oriel {

namespace {
// 100 ns ticks between 1601-01-01 and 1970-01-01.
constexpr std::uint64_t kFileTimeUnixEpoch = 116444736000000000ULL;
}  // namespace

void SystemClock::sleepMs(int milliseconds) {
    if (milliseconds > 0) std::this_thread::sleep_for(std::chrono::milliseconds(milliseconds));
}

LocalDateTime SystemClock::localTime() {
    timespec now{};
    ::clock_gettime(CLOCK_REALTIME, &now);
    tm local{};
    ::localtime_r(&now.tv_sec, &local);
    return LocalDateTime{
        .year = local.tm_year + 1900,
        .month = local.tm_mon + 1,
        .day = local.tm_mday,
        .hour = local.tm_hour,
        .minute = local.tm_min,
        .second = local.tm_sec,
        .millisecond = static_cast<int>(now.tv_nsec / 1000000),
        .dayOfWeek = local.tm_wday,
    };
}

std::uint64_t SystemClock::systemTimeAsFileTime() {
    timespec now{};
    ::clock_gettime(CLOCK_REALTIME, &now);
    return kFileTimeUnixEpoch + static_cast<std::uint64_t>(now.tv_sec) * 10000000ULL +
           static_cast<std::uint64_t>(now.tv_nsec) / 100ULL;
}

std::int64_t SystemClock::monotonicMs() {
    using namespace std::chrono;
    return duration_cast<milliseconds>(steady_clock::now().time_since_epoch()).count();
}

}  // namespace oriel
