// A clock whose waits return at once and move its time on.
#pragma once

#include <atomic>
#include <cstdint>

#include "platform/Clock.h"

namespace oriel::fakes {

class VirtualClock final : public Clock {
public:
    void sleepMs(int milliseconds) override;
    LocalDateTime localTime() override { return localTime_; }
    std::uint64_t systemTimeAsFileTime() override { return fileTime_; }
    /// The FILETIME's UTC calendar time moved by the time-zone offset set (none at first).
    LocalDateTime localTimeOfFileTime(std::uint64_t fileTime) override;
    std::int64_t monotonicMs() override { return nowMs_.load(); }

    void advanceMs(std::int64_t milliseconds) { nowMs_ += milliseconds; }
    /// The total of every wait asked for so far.
    std::int64_t sleptMs() const { return sleptMs_.load(); }
    void setLocalTime(const LocalDateTime& time) { localTime_ = time; }
    void setFileTime(std::uint64_t fileTime) { fileTime_ = fileTime; }
    /// The local time's distance from UTC, e.g. +60 for Central European winter time.
    void setUtcOffsetMinutes(int minutes) { utcOffsetMinutes_ = minutes; }

private:
    std::atomic<std::int64_t> nowMs_{1'000'000};
    std::atomic<std::int64_t> sleptMs_{0};
    LocalDateTime localTime_{2026, 12, 12, 10, 30, 0, 0, 6};
    std::uint64_t fileTime_ = 134100000000000000ULL;
    int utcOffsetMinutes_ = 0;
};

}  // namespace oriel::fakes
