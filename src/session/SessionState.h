// The state of the running session that the user-interface thread, the listening thread and
// the test thread share: the current operation, whether a box is open, whether the ECU is linked.
#pragma once

#include <atomic>
#include <cstdint>

#include "session/Mode.h"

namespace oriel {

/// One instance, owned by the main window for the life of the program.
struct SessionState {
    /// The current operation, and the state of every exchange with the ECU.
    std::atomic<std::int32_t> mode{MODE_INITIALISING};
    /// True while a box or child dialog that a command opened is on screen.
    std::atomic<bool> modalOpen{false};
    /// True while a port is open and the ECU link is up (set by the listening side).
    std::atomic<bool> connected{false};
};

}  // namespace oriel
