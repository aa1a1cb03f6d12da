// The binary side of reception: a complete block asked for is kept and the fetch waiting for
// it is told through `mode`.
#pragma once

#include <cstddef>
#include <cstdint>
#include <span>

#include "link/ReceivedBlock.h"
#include "platform/DebugOutput.h"
#include "platform/Dialogs.h"
#include "session/SessionState.h"

namespace oriel {

class BlockHandler {
public:
    BlockHandler(SessionState& session, ReceivedBlock& block, Dialogs& dialogs, DebugOutput& debug)
        : session_(session), block_(block), dialogs_(dialogs), debug_(debug) {}

    /// `buffer` holds a whole block: its length digits, the line feed and the payload.
    void HandleBlock(const std::uint8_t* buffer, std::size_t total);

private:
    /// Keeps a copy of the block for the fetch that asked for it, then tells it through `mode`.
    void deliver(std::span<const std::uint8_t> payload, std::int32_t receivedMode);

    SessionState& session_;
    ReceivedBlock& block_;
    Dialogs& dialogs_;
    DebugOutput& debug_;
    long unhandledCount_ = 0;
};

}  // namespace oriel
