#include "link/BlockHandler.h"

#include <algorithm>
#include <cassert>
#include <cstring>

#include "link/BlockFraming.h"
#include "session/Mode.h"

namespace oriel {

void BlockHandler::HandleBlock(const std::uint8_t* buffer, std::size_t total) {
    const BlockFrame frame = FrameBlock({buffer, total});
    assert(frame.status == BlockFrameStatus::Complete && "HandleBlock takes complete blocks only");

    block_.payload = buffer + frame.digits + 1;
    block_.payloadLength = static_cast<std::uint32_t>(frame.length);
    block_.header.fill(0);
    std::memcpy(block_.header.data(), block_.payload, std::min(frame.length, block_.header.size()));

    switch (session_.mode.load()) {
        case MODE_CONFIG_REQUESTED: session_.mode = MODE_CONFIG_RECEIVED; break;
        case MODE_LOG_REQUESTED: session_.mode = MODE_LOG_RECEIVED; break;
        case MODE_ERROR_LOG_REQUESTED: session_.mode = MODE_ERROR_LOG_RECEIVED; break;
        case MODE_ELM_DATA_REQUESTED: session_.mode = MODE_ELM_DATA_RECEIVED; break;
        case MODE_CONFIG_RECEIVED:
        case MODE_LOG_RECEIVED:
        case MODE_ERROR_LOG_RECEIVED:
            // The previous block has not been saved yet; this one replaces it unannounced.
            ++unhandledCount_;
            debug_.debugText("Unhandled binary (2): " + std::to_string(unhandledCount_));
            break;
        default:
            dialogs_.showMessageBox({"Data Transfer Information", "Unhandled binary input file.",
                                     MessageButtons::Ok, MessageIcon::Warning, 0});
            break;
    }
}

}  // namespace oriel
