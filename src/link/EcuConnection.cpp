/*
 * Runs the Connect and Disconnect buttons on top of EcuCommands and the shared installation
 * record. A successful connect branches on `mode`. Download mode asks the fitter to upload
 * firmware and then connects again. A normal connection checks the ECU's serial against the bound
 * one, offers newer firmware and starts streaming. Failures go to the status area with an error
 * sound, and an unsaved binding is remembered and shown once the connection is reported.
 */
#include "link/EcuConnection.h"

#include <utility>

#include "installation/NumberText.h"
#include "link/ConnectionBoxes.h"
#include "link/FirmwareFileVersion.h"
#include "link/PortList.h"
#include "program/SoundEffects.h"
#include "session/Mode.h"

namespace oriel {

namespace {

/// The ECU's firmware is newer than any this program was released with.
constexpr float kNewerFirmwareThreshold = 1.061f;
/// The file must be newer than the ECU's firmware by more than this to be offered.
constexpr double kVersionTolerance = 0.00001;


}  // namespace

void EcuConnection::ConnectSequence() {
    StatusView& view = services_.view;
    view.ShowConnectionState("Connecting...");
    const ConnectResult result = services_.link.commands.ConnectToEcu();
    if (!result.connected) {
        playErrorSound();
        view.ShowConnectionState("");
        // The open failure is passed on; it is None when the port opened but the ECU did not
        // answer.
        view.ShowStatusMessage(true, ConnectFailureMessage(result.openFailure));
        return;
    }
    if (services_.link.session.mode.load() == MODE_DOWNLOAD) {
        downloadModeConnection();
    } else {
        normalConnection();
    }
}

void EcuConnection::downloadModeConnection() {
    StatusView& view = services_.view;
    services_.debug.debugText("Connected - DL Mode");
    view.ShowConnectionState("Firmware Mode");
    view.ShowStatusMessage(false, "Firmware upload required.");
    view.RefreshControls();
    if (actions_.refreshDiagram) actions_.refreshDiagram();
    // Cancel, or any answer other than OK, leaves the ECU in download mode with nothing uploaded.
    if (services_.dialogs.showMessageBox(FirmwareUpdateRequiredBox()) != MessageResult::Ok) return;

    view.ShowStatusMessage(false, "Uploading firmware please wait...");
    if (!actions_.uploadFirmware || !actions_.uploadFirmware()) return;
    if (actions_.enableSendFirmware) actions_.enableSendFirmware(false);
    services_.clock.sleepMs(1000);
    view.ShowStatusMessage(false, "Firmware updated. ECU will restart. Please wait...");
    services_.clock.sleepMs(2500);
    // Two full connect attempts follow the restart wait. Each shows its own result, and one that
    // finds the ECU still in download mode starts this path again.
    ConnectSequence();
    view.ShowStatusMessage(false, "ECU re-started. Connecting...");
    ConnectSequence();
}

void EcuConnection::normalConnection() {
    StatusView& view = services_.view;
    if (!CheckEcuIdentity()) {
        services_.debug.debugText("ECU Serial number mismatch - disconnecting");
        playErrorSound();
        view.ShowConnectionState("Disconnected");
        view.ShowStatusMessage(true, "ECU Serial number mismatch - disconnecting");
        return;
    }
    services_.debug.debugText("Connected");
    view.ShowConnectionState("Connected");
    view.ShowStatusMessage(false, "Connected to ECU.");
    // The unsaved-binding text is shown once and cleared, so a later connect does not repeat it.
    if (!bindingNotSaved_.empty()) view.ShowStatusMessage(true, std::exchange(bindingNotSaved_, {}));
    view.RefreshControls();
    if (actions_.refreshDiagram) actions_.refreshDiagram();
    offerFirmwareUpdate();
    // Heartbeats and live data flow from here on, and a silent ECU is noticed.
    services_.link.commands.StartStreaming();
}

void EcuConnection::offerFirmwareUpdate() {
    const double fileVersion = ReadFirmwareFileVersion(services_.files, services_.firmwarePath);
    const auto versionText = services_.record.read([](const InstallationRecord& r) { return r.ecuFirmwareVersion; });
    const double ecuVersion = leadingDouble(std::string_view(versionText.data(), versionText.size()));
    // A missing or unreadable file reads as version 0 and is not offered against any ECU version
    // of 0 or more. A file at 1.07 against an ECU at 1.06 is offered, while equal versions that
    // parse a hair apart are not.
    if (fileVersion > ecuVersion + kVersionTolerance) {
        if (actions_.enableSendFirmware) actions_.enableSendFirmware(true);
        services_.dialogs.showMessageBox(FirmwareUpdateAvailableBox(ecuVersion, fileVersion));
    }
}

bool EcuConnection::CheckEcuIdentity() {
    const UdsDataRecord& identity = services_.link.identity;
    const auto ecuSerial = static_cast<std::uint32_t>(identity.serialNumber);
    struct Taken {
        float versionNumber;
        std::uint32_t boundSerial;
    };
    // One update both stores the identity and reads back the version number and bound serial, so
    // the decision below works on the values just stored.
    const Taken taken = services_.record.update([&](InstallationRecord& r) {
        r.takeEcuIdentity(identity.firmwareVersion, static_cast<std::uint32_t>(identity.startCount));
        return Taken{r.ecuFirmwareVersionNumber, r.ecuSerialNumber};
    });
    // The float threshold is widened to double as it stands, so an ECU at 1.06 is not newer and
    // one at 1.07 is.
    const bool newer = static_cast<double>(taken.versionNumber) > static_cast<double>(kNewerFirmwareThreshold);
    const double ecuVersion = taken.versionNumber;

    // A bound serial of 0 means no ECU has been bound yet, so this one is taken and the
    // installation saved.
    if (taken.boundSerial == 0) {
        services_.dialogs.showMessageBox(NewEcuBox(newer, ecuVersion));
        services_.record.update([&](InstallationRecord& r) { r.ecuSerialNumber = ecuSerial; });
        const FileResult saved = services_.installationFiles.saveInstallationFile();
        // The binding stays in memory and goes with the next save; the fitter learns that this
        // one failed.
        if (!saved) bindingNotSaved_ = installationSaveText(saved);
        return true;
    }
    if (taken.boundSerial == ecuSerial) {
        services_.dialogs.showMessageBox(SameEcuBox(newer, ecuVersion));
        services_.record.update([](InstallationRecord& r) { r.confirmStoredStatuses(); });
        return true;
    }
    services_.dialogs.showMessageBox(SerialNotRecognisedBox(taken.boundSerial, ecuSerial));
    services_.record.update([](InstallationRecord& r) { r.discardStatuses(); });
    (void)services_.link.commands.DisconnectFromEcu();
    return false;
}

void EcuConnection::DisconnectButton() {
    if (services_.link.commands.DisconnectFromEcu()) {
        services_.view.ShowConnectionState("Disconnected");
        services_.view.ShowStatusMessage(false, "Disconnected from ECU");
    }
    services_.view.RefreshControls();
}

void EcuConnection::playErrorSound() { services_.sound.playFile(services_.audioFolder + kErrorSound); }

}  // namespace oriel
