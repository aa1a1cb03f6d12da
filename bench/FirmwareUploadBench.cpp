// The firmware upload's use of the line: the demo image uploaded to ecu-sim in download mode,
// paced at 19200 baud both ways, through the real serial device and listening thread. Reports
// the time the upload's bytes take on the line (bytes x 10 / 19200) against the time the upload
// took, as a ratio (1.0: not a moment lost between the steps).
// Usage: firmware_upload_bench [--runs N] [--image PATH]
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "fakes/FakePlatform.h"
#include "fakes/RecordingStatusView.h"
#include "link/EcuLink.h"
#include "link/FirmwareImage.h"
#include "link/FirmwareTimeouts.h"
#include "link/FirmwareUpload.h"
#include "platform/posix/ChildProcess.h"
#include "platform/posix/PosixFileSystem.h"
#include "platform/posix/SystemClock.h"
#include "platform/posix/TermiosSerialDevice.h"
#include "session/Mode.h"

namespace {

using namespace oriel;
using SteadyClock = std::chrono::steady_clock;

constexpr int kPort = 9;
/// "HAK", "BAK", "FAK", "VAK", each with its line feed.
constexpr std::size_t kAcknowledgementBytes = 4;
/// The simulated ECU's pause between the image's last byte and its verdict.
constexpr double kVerificationPauseSeconds = 0.5;

struct Run {
    double seconds = 0;
    bool verified = false;
};

Run uploadOnce(const std::string& portsFolder, const std::string& imagePath) {
    fakes::FakePlatform fake;
    fakes::RecordingStatusView view;
    SystemClock clock;
    PosixFileSystem files;
    TermiosSerialDevice device{SerialPortFolders{portsFolder}};
    SessionState session;
    EcuLink link{EcuLinkServices{device, session, fake.dialogs, view, clock, fake.debug}};
    link.state.comPort = kPort;
    link.Start();
    FirmwareUpload upload(FirmwareUploadServices{link, files, fake.dialogs, view, clock, fake.debug, imagePath});

    Run run;
    if (!link.commands.ConnectToEcu().connected || session.mode.load() != MODE_DOWNLOAD) {
        std::fprintf(stderr, "ecu-sim did not answer in download mode\n");
        return run;
    }
    const auto start = SteadyClock::now();
    run.verified = upload.UploadFirmware() == FirmwareUploadOutcome::Verified;
    run.seconds = std::chrono::duration<double>(SteadyClock::now() - start).count();
    link.commands.CloseConnection();
    (void)link.Stop(kStopWaitForeverMs);
    return run;
}

}  // namespace

int main(int argc, char** argv) {
    int runs = 1;
    std::string imagePath = DEMO_FIRMWARE_PATH;
    for (int i = 1; i + 1 < argc; i += 2) {
        const std::string option = argv[i];
        if (option == "--runs") runs = std::max(1, std::atoi(argv[i + 1]));
        if (option == "--image") imagePath = argv[i + 1];
    }
    PosixFileSystem files;
    const LoadedFirmwareImage loaded = LoadFirmwareImage(files, imagePath);
    if (!loaded.image) {
        std::fprintf(stderr, "cannot use the image %s\n", imagePath.c_str());
        return 1;
    }
    const FirmwareImage& image = *loaded.image;
    // What the tool writes: DLMODE, FWDL, the header, the whole body; what the ECU answers: HAK,
    // BAK for each full block, FAK, VAK. The line carries them one after the other.
    const std::size_t body = image.fullBlockCount() * kFirmwareBlockLength + image.lastBlock().size();
    const std::size_t toolBytes = 7 + 5 + kFirmwareHeaderLength + body;
    const std::size_t ecuBytes = kAcknowledgementBytes * (image.fullBlockCount() + 3);
    const double toolWire = static_cast<double>(LineTimeMs(toolBytes)) / 1000.0;
    const double bothWire = static_cast<double>(LineTimeMs(toolBytes + ecuBytes)) / 1000.0;

    const auto folder = std::filesystem::temp_directory_path() /
                        ("oriel-firmware-bench-" + std::to_string(SteadyClock::now().time_since_epoch().count()));
    std::filesystem::create_directories(folder);
    // The ECU stays in download mode after each image, so that every run finds it there.
    auto simulator = ChildProcess::Start({ECU_SIM_PATH, "--ports-folder", folder.string(), "--port",
                                          std::to_string(kPort), "--download-mode", "--fail", "stay-in-download"});
    bool ok = simulator && simulator->ReadLine(5000).has_value();
    std::printf("image %s: %zu bytes, %zu blocks of 4096 and a last block of %zu\n", imagePath.c_str(), image.size(),
                image.fullBlockCount(), image.lastBlock().size());
    std::printf("on the line at 19200 baud: the tool's %zu bytes %.3f s; with the ECU's %zu bytes %.3f s\n", toolBytes,
                toolWire, ecuBytes, bothWire);
    for (int r = 1; ok && r <= runs; ++r) {
        const Run run = uploadOnce(folder.string(), imagePath);
        ok = run.verified;
        std::printf("run %d: upload %.3f s (%s); ratio %.4f (tool's bytes), %.4f (both ways), %.4f (both ways, "
                    "without the ECU's %.1f s verification)\n",
                    r, run.seconds, run.verified ? "verified" : "NOT verified", toolWire / run.seconds,
                    bothWire / run.seconds, bothWire / (run.seconds - kVerificationPauseSeconds),
                    kVerificationPauseSeconds);
    }
    if (simulator) simulator->Stop();
    std::error_code ignored;
    std::filesystem::remove_all(folder, ignored);
    return ok ? 0 : 1;
}
