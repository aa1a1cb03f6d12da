/*
 * Sends a record block to the ECU and learns the answer only through the shared session mode,
 * which is changed outside this file. Each export builds and encodes its record, adds the check
 * value, and passes sendBlock a Transfer with the command, the two mode values and the wait
 * budget. sendBlock writes the command, the length line and the bytes 100 ms apart, then
 * awaitAnswer polls the mode. Idle counts as acceptance and the rejected value as NACK; the mode
 * is set back to idle afterwards in every case.
 */
#include "link/RecordExport.h"

#include <string>

#include "reports/InstallationLogBuilder.h"
#include "reports/OutgoingBlock.h"
#include "session/Mode.h"

namespace oriel {

namespace {

constexpr int kStepMs = 100;
constexpr const char* kAnswerWaitTrace = "WAIT6";

}  // namespace

/// One kind of block sent to the ECU.
struct RecordExport::Transfer {
    const char* command;
    // Set before the command goes out; the other side is expected to change it to idle or to
    // rejectedMode.
    std::int32_t waitingMode;
    std::int32_t rejectedMode;
    int answerWaits;        ///< waits of 100 ms for "ACK" or "NACK"
    const char* waitTrace;  ///< traced before each wait; nullptr for none
};

bool RecordExport::ExportInstallationLog(const InstallationRecord& installation) {
    static constexpr Transfer kInstallationLog{"flset", MODE_LOG_SENT, MODE_LOG_REJECTED, 20, nullptr};
    const auto record = encodeInstallationLogRecord(buildInstallationLogRecord(installation));
    return sendBlock(kInstallationLog, blockWithCheckValue(record));
}

ConfigurationExport RecordExport::ExportConfiguration(const InstallationRecord& installation) {
    static constexpr Transfer kConfiguration{"cfg", MODE_CONFIG_SENT, MODE_CONFIG_REJECTED, 30, kAnswerWaitTrace};
    const ConfigurationBuild build = buildEcuConfigurationRecord(installation);
    if (!build.built()) {
        debug_.debugText("Configuration not sent: " + std::string(configurationRefusalAdvice(build.refusal)));
        // A refused build writes nothing to the port and leaves the mode as it was.
        return {.accepted = false, .refusal = build.refusal};
    }
    const auto record = encodeEcuConfigurationRecord(build.record);
    return {.accepted = sendBlock(kConfiguration, blockWithCheckValue(record)), .refusal = ConfigurationRefusal::None};
}

bool RecordExport::sendBlock(const Transfer& transfer, const std::string& block) {
    // The waiting value is in place before the ECU can answer.
    link_.session.mode = transfer.waitingMode;
    EcuCommands& commands = link_.commands;
    (void)commands.SendCommand(transfer.command);
    clock_.sleepMs(kStepMs);
    (void)commands.SendCommand(std::to_string(block.size()));
    clock_.sleepMs(kStepMs);

    const std::size_t written = link_.port.WriteBytes(block);
    debug_.debugText(written == 0 ? std::string("Failed to write\n") : std::to_string(written));
    // A short write skips the wait for an answer and counts as not accepted.
    const bool accepted = written == block.size() && awaitAnswer(transfer);
    // Reset on acceptance, rejection and time-out alike, so the next transfer starts from idle.
    link_.session.mode = MODE_IDLE;
    return accepted;
}

bool RecordExport::awaitAnswer(const Transfer& transfer) {
    const std::atomic<std::int32_t>& mode = link_.session.mode;
    if (transfer.waitTrace) debug_.debugText(transfer.waitTrace);
    for (int wait = 0;; ++wait) {
        const std::int32_t now = mode.load();
        if (now == MODE_IDLE) return true;
        if (now == transfer.rejectedMode) {
            debug_.debugText(std::string("NACK to \"") + transfer.command + "\"");
            return false;
        }
        // The count is checked before each sleep, so with 20 waits the mode is read 21 times over
        // about 2000 ms, and the message reports 20 × 100 = 2000 ms.
        if (wait == transfer.answerWaits) {
            debug_.debugText(std::string("No answer to \"") + transfer.command + "\" within " +
                             std::to_string(transfer.answerWaits * kStepMs) + " ms; mode " + std::to_string(now));
            return false;
        }
        clock_.sleepMs(kStepMs);
        if (transfer.waitTrace) debug_.debugText(transfer.waitTrace);
    }
}

}  // namespace oriel
