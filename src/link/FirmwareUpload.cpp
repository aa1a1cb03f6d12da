/*
 * Drives a firmware upload on the user-interface thread. It puts the ECU in download mode, then on
 * each of up to three attempts sends "FWDL", reloads the image and passes it to sendImage.
 * sendImage writes the header, each full block and the last block, and after each write polls the
 * shared `mode` until the listening thread moves it on. Only Rejected or a file that could not be
 * opened leads to another attempt. UploadFirmware then reports the outcome, closing the connection
 * when bytes did not go out or an answer did not come.
 */
#include "link/FirmwareUpload.h"

#include <atomic>
#include <cassert>
#include <cstdio>

#include "installation/FileWarnings.h"
#include "session/Mode.h"

namespace oriel {

namespace {

constexpr int kAttempts = 3;

constexpr const char* kStoppedAnswering =
    "The ECU stopped answering during the firmware upload. Reconnect to the ECU to be offered the upload again.";
constexpr const char* kNotSent =
    "The firmware could not be sent to the ECU. Check the USB connection, then reconnect to the ECU to be offered "
    "the upload again.";
constexpr const char* kRejected =
    "The ECU rejected the firmware three times. Reconnect to the ECU to be offered the upload again.";

enum class PollTrace { OnceAtStart, EachPoll };

/// One wait for the ECU's answer to a step of the upload.
struct AcknowledgementWait {
    const char* trace;
    int pollMs;
    PollTrace traced;
    const char* awaited;  ///< what the ECU should answer, for the trace of a time-out
    bool (*ends)(std::int32_t mode);
};

constexpr AcknowledgementWait kHeaderWait{"WAIT1", 50, PollTrace::EachPoll, "HAK",
                                          [](std::int32_t mode) { return mode == MODE_DOWNLOAD_READY; }};
constexpr AcknowledgementWait kBlockWait{"WAIT2", 20, PollTrace::EachPoll, "BAK", [](std::int32_t mode) {
                                             return mode == MODE_DOWNLOAD_READY || mode == MODE_FIRMWARE_REJECTED;
                                         }};
// The listening thread turns "FAK" into 30; the verification wait that follows ends on "VAK" (26)
// or "VNAK" (31).
constexpr AcknowledgementWait kLastBlockWait{"WAIT3", 50, PollTrace::OnceAtStart, "FAK",
                                             [](std::int32_t mode) { return mode == MODE_FIRMWARE_RECEIVED; }};
constexpr AcknowledgementWait kVerificationWait{"WAIT5", 50, PollTrace::OnceAtStart, "VAK or VNAK",
                                                [](std::int32_t mode) {
                                                    return mode == MODE_DOWNLOAD_READY ||
                                                           mode == MODE_FIRMWARE_REJECTED;
                                                }};

/// Polls `mode` until the wait ends; false when `limitMs` passed first. The clock's waits keep
/// the window painting meanwhile.
bool awaitMode(const AcknowledgementWait& wait, std::int64_t limitMs, const std::atomic<std::int32_t>& mode,
               Clock& clock, DebugOutput& debug) {
    debug.debugText(wait.trace);
    const std::int64_t deadline = clock.monotonicMs() + limitMs;
    for (;;) {
        // `mode` is tested before the deadline, so an answer that is already in counts even when
        // the limit has passed.
        if (wait.ends(mode.load())) return true;
        if (clock.monotonicMs() >= deadline) {
            debug.debugText(std::string("No ") + wait.awaited + " within " + std::to_string(limitMs) +
                            " ms; mode " + std::to_string(mode.load()));
            return false;
        }
        clock.sleepMs(wait.pollMs);
        // With EachPoll the trace is written after every sleep: 50 ms polls over the 10025 ms
        // header limit give about 200 traces.
        if (wait.traced == PollTrace::EachPoll) debug.debugText(wait.trace);
    }
}

}  // namespace

std::string FirmwareProgressText(std::size_t index, std::size_t blockCount) {
    assert(index < blockCount && "progress is shown for the full blocks only");
    char text[48];
    // For index 0 of 3 this gives 100*1/3 = 33; the last full block gives 100, before the last
    // block has gone out.
    std::snprintf(text, sizeof text, "Firmware upload %02d%% complete",
                  static_cast<int>(100 * (index + 1) / blockCount));
    return text;
}

FirmwareUploadOutcome FirmwareUpload::UploadFirmware() {
    const FirmwareUploadOutcome outcome = upload();
    report(outcome);
    return outcome;
}

FirmwareUploadOutcome FirmwareUpload::upload() {
    EcuCommands& commands = services_.link.commands;
    // A command counts as sent only when SendCommand returns its length plus one: 7 for the six
    // letters of "DLMODE", 5 for "FWDL". Download mode is then taken as entered without waiting
    // for an answer.
    if (commands.SendCommand("DLMODE") != 7) return FirmwareUploadOutcome::NotSent;
    services_.link.session.mode = MODE_DOWNLOAD_READY;

    // At the loop's end this holds what the third attempt set: ImageNotOpened or Rejected, because
    // every other outcome returns at once.
    FirmwareUploadOutcome outcome = FirmwareUploadOutcome::ImageNotOpened;
    for (int attempt = 0; attempt < kAttempts; ++attempt) {
        if (commands.SendCommand("FWDL") != 5) return FirmwareUploadOutcome::NotSent;
        // Read afresh for every attempt, and released when the attempt ends.
        const LoadedFirmwareImage loaded = LoadFirmwareImage(services_.files, services_.firmwarePath);
        if (loaded.status == FirmwareImageStatus::NotOpened) {
            services_.debug.debugText("Firmware file could not be opened: " + services_.firmwarePath);
            outcome = FirmwareUploadOutcome::ImageNotOpened;
            continue;
        }
        // Empty, too large or too small: the box is shown and the upload ends without another
        // attempt.
        if (!loaded.image) {
            refuseImage(loaded.status);
            return FirmwareUploadOutcome::ImageRefused;
        }
        outcome = sendImage(*loaded.image);
        if (outcome != FirmwareUploadOutcome::Rejected) return outcome;
    }
    return outcome;
}

FirmwareUploadOutcome FirmwareUpload::sendImage(const FirmwareImage& image) {
    std::atomic<std::int32_t>& mode = services_.link.session.mode;
    const auto await = [&](const AcknowledgementWait& wait, std::int64_t limitMs) {
        return awaitMode(wait, limitMs, mode, services_.clock, services_.debug);
    };
    // Each waiting value is in place before the bytes it waits on go out.
    mode = MODE_FIRMWARE_HEADER_SENT;
    if (!writeRaw(image.header())) return FirmwareUploadOutcome::NotSent;
    // 48 bytes take 25 ms at 19200 baud (480000/19200, rounded up), plus the 10000 ms margin:
    // 10025 ms.
    if (!await(kHeaderWait, timeouts_.headerLimitMs(kFirmwareHeaderLength))) {
        return FirmwareUploadOutcome::EcuStoppedAnswering;
    }

    const std::size_t blocks = image.fullBlockCount();
    for (std::size_t k = 0; k < blocks; ++k) {
        services_.view.ShowStatusMessage(false, FirmwareProgressText(k, blocks));
        mode = MODE_FIRMWARE_BLOCK_SENT;
        if (!writeRaw(image.block(k))) return FirmwareUploadOutcome::NotSent;
        // A full block takes 2134 ms on the line (40960000/19200, rounded up), plus 5000 ms.
        if (!await(kBlockWait, timeouts_.blockLimitMs(kFirmwareBlockLength))) {
            return FirmwareUploadOutcome::EcuStoppedAnswering;
        }
    }

    // The last block is sent, and acknowledged, even when it is empty.
    const std::string_view last = image.lastBlock();
    mode = MODE_FIRMWARE_LAST_BLOCK_SENT;
    if (!writeRaw(last)) return FirmwareUploadOutcome::NotSent;
    // An empty last block waits only the 5000 ms margin. Verification has a flat 10000 ms, counted
    // from the arrival of "FAK".
    if (!await(kLastBlockWait, timeouts_.blockLimitMs(last.size())) ||
        !await(kVerificationWait, timeouts_.verificationMs)) {
        return FirmwareUploadOutcome::EcuStoppedAnswering;
    }
    // After verification `mode` is 26 for "VAK" or 31 for "VNAK"; anything but 26 is Rejected, and
    // upload() tries again.
    if (mode.load() != MODE_DOWNLOAD_READY) return FirmwareUploadOutcome::Rejected;
    // The listening thread's lost-heartbeat handling has a branch of its own for 32.
    mode = MODE_FIRMWARE_DONE;
    return FirmwareUploadOutcome::Verified;
}

bool FirmwareUpload::writeRaw(std::string_view bytes) {
    const std::size_t written = services_.link.port.WriteBytes(bytes);
    // A short write counts as a failure. "Failed to write" is traced only when nothing of a
    // non-empty span went out, and the count otherwise; an empty last block writes 0 bytes and
    // still succeeds.
    services_.debug.debugText(written == 0 && !bytes.empty() ? std::string("Failed to write\n")
                                                             : std::to_string(written));
    return written == bytes.size();
}

void FirmwareUpload::refuseImage(FirmwareImageStatus status) {
    // upload() passes only a status that has no image and is not NotOpened, so the default text
    // covers Empty.
    const char* text = kInputFileEmpty;
    if (status == FirmwareImageStatus::TooLarge) text = kInputFileTooLarge;
    if (status == FirmwareImageStatus::TooSmall) text = kInputFileTooSmall;
    showWarningBox(services_.dialogs, kFileWarningCaption, text);
}

void FirmwareUpload::report(FirmwareUploadOutcome outcome) {
    StatusView& view = services_.view;
    const std::string& path = services_.firmwarePath;
    switch (outcome) {
        case FirmwareUploadOutcome::Verified: return;
        case FirmwareUploadOutcome::NotSent:
        case FirmwareUploadOutcome::EcuStoppedAnswering:
            // The line itself may be gone (an adapter pulled out): the next connect opens the
            // port afresh instead of writing into a dead one.
            services_.link.commands.CloseConnection();
            view.ShowConnectionState("Disconnected");
            view.ShowStatusMessage(true, outcome == FirmwareUploadOutcome::NotSent ? kNotSent : kStoppedAnswering);
            return;
        // The two file outcomes leave the connection open, with the ECU still in download mode.
        case FirmwareUploadOutcome::ImageRefused:
            view.ShowStatusMessage(true, "The firmware file " + path + " cannot be used. The ECU stays in download mode.");
            return;
        case FirmwareUploadOutcome::ImageNotOpened:
            view.ShowStatusMessage(true,
                                   "The firmware file " + path + " could not be opened. The ECU stays in download mode.");
            return;
        case FirmwareUploadOutcome::Rejected: view.ShowStatusMessage(true, kRejected); return;
    }
}

}  // namespace oriel
