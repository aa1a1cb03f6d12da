// The link's state that the user-interface, listening and test threads share.
#pragma once

#include <atomic>
#include <cstdint>

namespace oriel {

/// One instance, owned by the EcuLink. `connected` and `mode` are in SessionState.
struct LinkState {
    /// A binary block is expected; set before a fetch, cleared after it or by a framing error.
    std::atomic<bool> binaryMode{false};
    /// Heartbeats are supervised (while streaming).
    std::atomic<bool> superviseHeartbeat{false};
    /// The connection is a normal one, whose loss is reported (not download mode).
    std::atomic<bool> linkSupervised{false};
    /// Monotonic time of the last heartbeat, in milliseconds.
    std::atomic<std::int64_t> lastHeartbeatMs{0};
    /// The configured COM port number; -1 = none chosen.
    std::atomic<std::int32_t> comPort{-1};
};

}  // namespace oriel
