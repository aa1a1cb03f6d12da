/*
 * Builds the message-box requests shown while connecting: which ECU was found, a refused serial
 * number, and firmware on offer. Each returns a MessageBoxRequest for the caller to show, and
 * numbers enter the texts through the two local formatters.
 */
#include "link/ConnectionBoxes.h"

#include <cstdio>
#include <string>

namespace oriel {

namespace {

// Fixed-point with two decimals: 1.06 gives "1.06" and 1.1 gives "1.10".
std::string twoDecimals(double value) {
    char text[64];
    std::snprintf(text, sizeof text, "%.2f", value);
    return text;
}

// Zero-filled to eight digits, so 1234 reads "00001234"; a uint32 has at most ten digits, which
// with the terminator fit the 16-byte buffer.
std::string serialText(std::uint32_t serial) {
    char text[16];
    std::snprintf(text, sizeof text, "%08u", serial);
    return text;
}

// Without `newer` the caption and text go out unchanged in an information box. With it, the text
// gains a blank line, the note about newer configuration software, and the ECU's and the bundled
// firmware versions, and the icon becomes a warning.
MessageBoxRequest connectedBox(const char* caption, const char* text, bool newer, double ecuVersion) {
    if (!newer) return {caption, text, MessageButtons::Ok, MessageIcon::Information, 0};
    std::string whole = std::string(text) + "\n" + "\n" +
                        "PLEASE NOTE: You are not using the latest configuration software. The latest "
                        "configuration software can be downloaded from the Navrel Electronics website.\n" +
                        "\n" + "Firmware on connected algorithm ECU: \t\t" + twoDecimals(ecuVersion) + "\n" +
                        "Firmware bundled with this configuration software: \t" +
                        twoDecimals(kBundledFirmwareVersion) + "\n";
    return {caption, whole, MessageButtons::Ok, MessageIcon::Warning, 0};
}

}  // namespace

MessageBoxRequest NewEcuBox(bool newer, double ecuVersion) {
    return connectedBox("Connected: New ECU",
                        "Connected to a new ECU. ECU serial number will be recorded to file.", newer, ecuVersion);
}

MessageBoxRequest SameEcuBox(bool newer, double ecuVersion) {
    return connectedBox("Connected: Same ECU",
                        "ECU serial number matches installation file. Loading all previously performed tests.",
                        newer, ecuVersion);
}

// Both serials are zero-filled, so the two lines match digit for digit under their tab-separated
// labels.
MessageBoxRequest SerialNotRecognisedBox(std::uint32_t installationSerial, std::uint32_t ecuSerial) {
    return {"Connected: Serial Number Not Recognised",
            "The serial number of this ECU does not match the original installation. Please use the same ECU "
            "or start a new installation.\n\nInstallation file serial number:\t" +
                serialText(installationSerial) + "\nECU serial number:\t\t" + serialText(ecuSerial),
            MessageButtons::Ok, MessageIcon::Warning, 0};
}

MessageBoxRequest FirmwareUpdateAvailableBox(double ecuVersion, double fileVersion) {
    return {"Firmware Update Available",
            "A firmware update is available for the algorithm ECU.\n\nCurrent ECU firmware: \tVersion " +
                twoDecimals(ecuVersion) + "\nAvailable ECU firmware: \tVersion " + twoDecimals(fileVersion) +
                "\n\nTo download, go to the \"Comms\" drop-down menu.",
            MessageButtons::Ok, MessageIcon::Information, 0};
}

MessageBoxRequest FirmwareUpdateRequiredBox() {
    return {"Firmware Update Required", "The algorithm ECU requires a firmware update.", MessageButtons::OkCancel,
            MessageIcon::Information, 0};
}

}  // namespace oriel
