// The message boxes of the connection: which ECU was met, and the firmware offer.
#pragma once

#include <cstdint>

#include "platform/Dialogs.h"

namespace oriel {

/// The firmware version bundled with this program, shown beside the ECU's own.
inline constexpr double kBundledFirmwareVersion = 1.06;

/// "Connected: New ECU"; with `newer` (the ECU runs firmware newer than this program knows)
/// a warning with the "PLEASE NOTE" paragraph and both versions.
MessageBoxRequest NewEcuBox(bool newer, double ecuVersion);
/// "Connected: Same ECU", likewise.
MessageBoxRequest SameEcuBox(bool newer, double ecuVersion);
/// "Connected: Serial Number Not Recognised", serial numbers zero-filled to 8 digits.
MessageBoxRequest SerialNotRecognisedBox(std::uint32_t installationSerial, std::uint32_t ecuSerial);
/// "Firmware Update Available" with the ECU's and the file's versions.
MessageBoxRequest FirmwareUpdateAvailableBox(double ecuVersion, double fileVersion);
/// "Firmware Update Required", OK and Cancel.
MessageBoxRequest FirmwareUpdateRequiredBox();

}  // namespace oriel
