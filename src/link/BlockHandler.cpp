/*
 * Takes a whole block from the listening thread and picks out its payload. When `mode` says a
 * fetch is waiting for that kind of block, it copies the payload into the shared ReceivedBlock and
 * moves `mode` to the matching received value; otherwise the block is counted and dropped, or
 * reported in a message box. The fetch polls `mode`, so the copy is complete before it can see the
 * new value.
 */
#include "link/BlockHandler.h"

#include <algorithm>
#include <cassert>

#include "link/BlockFraming.h"
#include "session/Mode.h"

namespace oriel {

void BlockHandler::HandleBlock(const std::uint8_t* buffer, std::size_t total) {
    const BlockFrame frame = FrameBlock({buffer, total});
    assert(frame.status == BlockFrameStatus::Complete && "HandleBlock takes complete blocks only");

    // The payload starts after the length digits and their line feed: with 3 digits it begins at
    // offset 4 and runs `frame.length` bytes.
    const std::span<const std::uint8_t> payload(buffer + frame.digits + 1, frame.length);
    switch (session_.mode.load()) {
        case MODE_CONFIG_REQUESTED: deliver(payload, MODE_CONFIG_RECEIVED); break;
        case MODE_LOG_REQUESTED: deliver(payload, MODE_LOG_RECEIVED); break;
        case MODE_ERROR_LOG_REQUESTED: deliver(payload, MODE_ERROR_LOG_RECEIVED); break;
        case MODE_ELM_DATA_REQUESTED: deliver(payload, MODE_ELM_DATA_RECEIVED); break;
        case MODE_CONFIG_RECEIVED:
        case MODE_LOG_RECEIVED:
        case MODE_ERROR_LOG_RECEIVED:
            // The previous block has not been saved yet: it is being read, so this one is dropped
            // rather than written over it.
            ++unhandledCount_;
            debug_.debugText("Unhandled binary (2): " + std::to_string(unhandledCount_));
            break;
        default:
            dialogs_.showMessageBox({"Data Transfer Information", "Unhandled binary input file.",
                                     MessageButtons::Ok, MessageIcon::Warning, 0});
            break;
    }
}

void BlockHandler::deliver(std::span<const std::uint8_t> payload, std::int32_t receivedMode) {
    block_.payload.assign(payload.begin(), payload.end());
    block_.payloadLength = static_cast<std::uint32_t>(payload.size());
    block_.header.fill(0);
    std::copy_n(payload.begin(), std::min(payload.size(), block_.header.size()), block_.header.begin());
    // Only now does the waiting fetch look at the block.
    session_.mode = receivedMode;
}

}  // namespace oriel
