// Replacing the ECU's firmware while it is in download mode: "FWDL", the image's header, its
// body block by block and the last block, each acknowledged by the ECU within a time limit,
// then the ECU's verification; an image the ECU rejects is sent again, three attempts in all.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <utility>

#include "link/EcuLink.h"
#include "link/FirmwareImage.h"
#include "link/FirmwareTimeouts.h"
#include "platform/Clock.h"
#include "platform/DebugOutput.h"
#include "platform/Dialogs.h"
#include "platform/FileSystem.h"
#include "view/StatusView.h"

namespace oriel {

/// How an upload ended. Only Verified leaves the ECU with new firmware; after any other
/// ending the ECU stays in download mode and the next connect offers the upload again.
enum class FirmwareUploadOutcome {
    Verified,             ///< "VAK": the ECU restarts with the new firmware (`mode` 32)
    NotSent,              ///< a command, the header or a block did not go out whole; the port is closed
    EcuStoppedAnswering,  ///< an acknowledgement did not come within its time limit; the port is closed
    ImageRefused,         ///< the image file is empty, too large or too small ("File Warning" shown)
    ImageNotOpened,       ///< the image file could not be opened on any of the three attempts
    Rejected,             ///< "VNAK" on all three attempts (`mode` stays 31)
};

struct FirmwareUploadServices {
    EcuLink& link;
    FileSystem& files;
    Dialogs& dialogs;
    StatusView& view;
    Clock& clock;
    DebugOutput& debug;
    std::string firmwarePath;  ///< the firmware image beside the program
};

/// "Firmware upload NN% complete" for full block `index` (from 0) of `blockCount`.
std::string FirmwareProgressText(std::size_t index, std::size_t blockCount);

class FirmwareUpload {
public:
    explicit FirmwareUpload(FirmwareUploadServices services, FirmwareTimeouts timeouts = {})
        : services_(std::move(services)), timeouts_(timeouts) {}

    /// Runs on the user-interface thread, whose waits keep the window painting; the progress
    /// is shown for every block. Any ending other than Verified is told to the fitter in the
    /// status area, with what to do next.
    [[nodiscard]] FirmwareUploadOutcome UploadFirmware();

private:
    FirmwareUploadOutcome upload();
    FirmwareUploadOutcome sendImage(const FirmwareImage& image);
    /// The "File Warning" box of an image that cannot be used.
    void refuseImage(FirmwareImageStatus status);
    /// Writes the bytes as they lie in the image; true when all went out.
    bool writeRaw(std::string_view bytes);
    void report(FirmwareUploadOutcome outcome);

    FirmwareUploadServices services_;
    FirmwareTimeouts timeouts_;
};

}  // namespace oriel
