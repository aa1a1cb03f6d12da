/*
 * Interprets received text line by line against the shared `mode`. A line that matches the
 * acknowledgement that `mode` awaits moves `mode` on. While the version is requested, a line is a
 * heartbeat, the download signal or the identity record. Other heartbeats stamp the link's
 * heartbeat time, and the remaining lines go to the live record sink unless a UDS exchange is
 * under way.
 */
#include "link/LineInterpreter.h"

#include "link/RecordDecoding.h"
#include "session/Mode.h"

namespace oriel {

namespace {

struct Acknowledgement {
    std::int32_t modeBefore;
    std::string_view keyword;
    std::int32_t modeAfter;
};

// In the order they are tested: for one waiting value the shorter keyword comes first, and
// "NACK" does not begin with "ACK".
constexpr Acknowledgement kAcknowledgements[] = {
    {MODE_FIRMWARE_HEADER_SENT, "HAK", MODE_DOWNLOAD_READY},
    {MODE_FIRMWARE_BLOCK_SENT, "BAK", MODE_DOWNLOAD_READY},
    {MODE_FIRMWARE_LAST_BLOCK_SENT, "FAK", MODE_FIRMWARE_RECEIVED},
    {MODE_FIRMWARE_RECEIVED, "VAK", MODE_DOWNLOAD_READY},
    {MODE_FIRMWARE_RECEIVED, "VNAK", MODE_FIRMWARE_REJECTED},
    {MODE_CONFIG_SENT, "ACK", MODE_IDLE},
    {MODE_CONFIG_SENT, "NACK", MODE_CONFIG_REJECTED},
    {MODE_LOG_SENT, "ACK", MODE_IDLE},
    {MODE_LOG_SENT, "NACK", MODE_LOG_REJECTED},
    {MODE_ELM_RUN_WAITING, "ACK", MODE_ELM_RUN},
    {MODE_ELM_CHECK_WAITING, "ACK", MODE_ELM_CHECK},
    {MODE_STREAMING_STOPPED, "ACK", MODE_UDS_OFF_ACKNOWLEDGED},
};

bool startsWith(std::string_view line, std::string_view prefix) {
    return line.substr(0, prefix.size()) == prefix;
}

}  // namespace

void LineInterpreter::InterpretLines(std::string_view chunk) {
    for (auto lineFeed = chunk.find('\n'); lineFeed != std::string_view::npos; lineFeed = chunk.find('\n')) {
        // A carriage return stays part of the line.
        const std::string_view line = chunk.substr(0, lineFeed);
        chunk.remove_prefix(lineFeed + 1);
        const std::int32_t mode = session_.mode.load();

        for (const auto& ack : kAcknowledgements) {
            // Rows are tried in order. With mode 30, "VNAK" fails the "VAK" row and sets 31; with
            // mode 16, "NACK" fails the "ACK" row and sets 17.
            if (ack.modeBefore == mode && startsWith(line, ack.keyword)) {
                session_.mode = ack.modeAfter;
                return;
            }
        }

        if (mode == MODE_VERSION_REQUESTED) {
            if (line == "HB") {
                heartbeat(mode);
            } else if (line == "DL") {
                session_.mode = MODE_DOWNLOAD;
            } else {
                identity_.rawLine.assign(line);
                ParseIdentity(identity_);
                // A startCount of 0 leaves `mode` at 24, so a later line can still be taken as the
                // identity.
                if (identity_.startCount != 0) session_.mode = MODE_IDENTIFIED;
            }
            continue;
        }

        if (startsWith(line, "HB")) {
            // A heartbeat is never handed on as live data, and it is not counted while an export
            // awaits its answer.
            if (!IsExportAwaitingAnswer(mode)) heartbeat(mode);
            continue;
        }

        if (!IsUdsExchange(mode)) liveRecords_.HandOver(line);
    }
}

void LineInterpreter::heartbeat(std::int32_t mode) {
    // During a firmware transfer the ECU's heartbeats do not count.
    if (IsFirmwareTransfer(mode)) return;
    link_.lastHeartbeatMs = clock_.monotonicMs();
}

}  // namespace oriel
