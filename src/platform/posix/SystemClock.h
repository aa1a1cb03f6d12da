// The system's clocks.
#pragma once

#include "platform/Clock.h"

namespace oriel {

// Clock on the system's real-time clock for local and FILETIME values, with steady_clock for
// monotonicMs; sleepMs ignores zero or negative waits.
class SystemClock : public Clock {
public:
    void sleepMs(int milliseconds) override;
    LocalDateTime localTime() override;
    std::uint64_t systemTimeAsFileTime() override;
    LocalDateTime localTimeOfFileTime(std::uint64_t fileTime) override;
    std::int64_t monotonicMs() override;
};

}  // namespace oriel
