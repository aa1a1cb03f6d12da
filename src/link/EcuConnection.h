// Connecting to the ECU when the fitter presses Connect: identify it, bind the installation
// to it or check it is the bound one, offer newer firmware; and the Disconnect button.
#pragma once

#include <functional>
#include <string>

#include "installation/InstallationFiles.h"
#include "installation/SharedInstallationRecord.h"
#include "link/EcuLink.h"
#include "platform/Clock.h"
#include "platform/DebugOutput.h"
#include "platform/Dialogs.h"
#include "platform/FileSystem.h"
#include "platform/Sound.h"
#include "view/StatusView.h"

namespace oriel {

/// What the connection asks of other parts of the program.
struct ConnectionActions {
    /// Uploads the firmware to an ECU in download mode; true makes the ECU restart.
    std::function<bool()> uploadFirmware;
    /// Enables or greys the "Send Firmware" menu item.
    std::function<void(bool enabled)> enableSendFirmware;
    /// Redraws the vehicle diagram.
    std::function<void()> refreshDiagram;
};

struct ConnectionServices {
    EcuLink& link;
    SharedInstallationRecord& record;
    InstallationFiles& installationFiles;
    StatusView& view;
    Dialogs& dialogs;
    Sound& sound;
    FileSystem& files;
    Clock& clock;
    DebugOutput& debug;
    std::string audioFolder;   ///< with a trailing separator
    std::string firmwarePath;  ///< the firmware image beside the program
};

class EcuConnection {
public:
    EcuConnection(ConnectionServices services, ConnectionActions actions)
        : services_(std::move(services)), actions_(std::move(actions)) {}

    /// The Connect button: open, identify, then download mode (upload offered) or a normal
    /// connection (installation bound or checked, firmware offered, streaming started).
    void ConnectSequence();
    /// Takes the identity into the record and decides: a new installation is bound to the ECU
    /// and saved, the bound ECU makes the stored statuses live, another ECU is refused (its
    /// statuses cleared, disconnected). True for the first two.
    bool CheckEcuIdentity();
    /// The Disconnect button.
    void DisconnectButton();

private:
    void downloadModeConnection();
    void normalConnection();
    void offerFirmwareUpdate();
    void playErrorSound();

    ConnectionServices services_;
    ConnectionActions actions_;
    std::string bindingNotSaved_;  // the save's text when binding a new ECU could not be saved
};

}  // namespace oriel
