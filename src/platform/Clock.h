// Time: waits, the local date and time, the system time as a FILETIME and its local time, a
// monotonic time.
#pragma once

#include <cstdint>

namespace oriel {

struct LocalDateTime {
    int year = 0, month = 0, day = 0;  ///< month and day from 1
    int hour = 0, minute = 0, second = 0, millisecond = 0;
    int dayOfWeek = 0;                 ///< 0 = Sunday
};

class Clock {
public:
    virtual ~Clock() = default;
    /// Waits. On the user-interface thread the window keeps painting meanwhile (no user input
    /// is taken), so a wait never freezes the window.
    virtual void sleepMs(int milliseconds) = 0;
    virtual LocalDateTime localTime() = 0;
    /// The system time as a FILETIME: 100 ns ticks since 1601-01-01 UTC.
    virtual std::uint64_t systemTimeAsFileTime() = 0;
    /// The local date and time of a FILETIME by the system's time-zone rules; all fields 0
    /// when the system cannot convert it.
    virtual LocalDateTime localTimeOfFileTime(std::uint64_t fileTime) = 0;
    /// Milliseconds on a clock that never jumps, for heartbeats and time-outs.
    virtual std::int64_t monotonicMs() = 0;
};

}  // namespace oriel
