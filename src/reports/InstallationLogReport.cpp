/*
 * Checks a fetched installation log, decodes its first 228 bytes and writes it as paired CSV and
 * TXT rows. The size checks run before any decoding, and the status check runs before anything is
 * built, so a refused payload produces no text. Rows then follow a fixed order: header, names,
 * versions, time, mode, statuses, clearances and acceleration.
 */
#include "reports/InstallationLogReport.h"

#include <string>

#include "installation/TestStatus.h"
#include "reports/InstallationLogRecord.h"
#include "reports/ReportNumbers.h"

namespace oriel {

namespace {

// The range from TEST_NOT_DONE to TEST_SKIPPED is what the refusal message calls 0..5; only values
// inside it reach testStatusName.
bool isTestStatus(std::int32_t status) {
    return status >= TEST_NOT_DONE && status <= TEST_SKIPPED;
}

/// The CSV's "DD MM YYYY hh:mm" and the TXT's "YYYY-MM-DD hh:mm".
void addInstallationTime(ReportBlocks& out, const LocalDateTime& time) {
    const std::string year = zeroPadded(time.year, 4), month = zeroPadded(time.month, 2),
                      day = zeroPadded(time.day, 2);
    // The time row ends here, so both blocks get the line end from this one string. Hour 9 and
    // minute 5 give "09:05\r\n".
    const std::string clock = zeroPadded(time.hour, 2) + ":" + zeroPadded(time.minute, 2) + "\r\n";
    out.add("Time of Installation," + day + " " + month + " " + year + " " + clock,
            "Time of Installation\t\t" + year + "-" + month + "-" + day + " " + clock);
}

}  // namespace

FormattedReport formatInstallationLogReport(std::span<const std::uint8_t> payload, Clock& clock) {
    // Emptiness is tested first, so an empty payload gives EmptyBlock rather than BlockTooShort,
    // although both map to code -2.
    if (payload.empty()) return FormattedReport::refused(ReportFailure::EmptyBlock, "installation log block is empty");
    if (payload.size() < kInstallationLogRecordSize) {
        // A 100-byte payload is refused with "installation log block of 100 bytes, expected at
        // least 228".
        return FormattedReport::refused(ReportFailure::BlockTooShort,
                                        "installation log block of " + decimal(static_cast<std::int64_t>(payload.size())) +
                                            " bytes, expected at least 228");
    }
    const InstallationLogRecord log = decodeInstallationLogRecord(payload);
    // Taken once, so the CSV and TXT headers show the same date and time.
    const LocalDateTime stamp = clock.localTime();
    // The first status outside the range refuses the whole report, so no partial block is ever
    // returned.
    for (const std::int32_t status : {log.elmStatus, log.clearanceStatus, log.speedTestStatus}) {
        if (!isTestStatus(status)) {
            return FormattedReport::refused(ReportFailure::StatusOutOfRange,
                                            "installation log status " + decimal(status) + " is outside 0..5");
        }
    }
    // Rebuilds the 64-bit FILETIME from its halves: high 1 and low 2 give 0x100000002.
    const std::uint64_t installTime = (std::uint64_t{log.installTimeHigh} << 32) | log.installTimeLow;

    FormattedReport report;
    ReportBlocks& out = report.blocks;
    out.stampHeader("# Navrel Oriel Configuration Software - ECU Installation Log", "\t\t\t\t", stamp);
    // stampHeader leaves the time row open; this closes it.
    out.addToBoth("\r\n");
    // textUpToZero stops at the first zero byte, so a full 12-byte version with no zero is printed
    // whole.
    out.line("Configuration Software Version, ", "Configuration Software Version:\t", textUpToZero(log.softwareVersion));
    out.line("Installation File name, ", "Installation File name:\t\t", textUpToZero(log.installationFileName));
    out.line("Vehicle File name, ", "Vehicle File name:\t\t", textUpToZero(log.vehicleFileName));
    out.line("Sensor File name, ", "Sensor File name:\t\t", textUpToZero(log.sensorFileName));
    out.line("ECU Version, ", "ECU Version:\t\t\t", textUpToZero(log.ecuFirmwareVersion));
    out.line("ECU No of Boots, ", "ECU No of Boots:\t\t", decimal(log.ecuBootCount));
    addInstallationTime(out, clock.localTimeOfFileTime(installTime));
    // Only 0 reads "Standard"; every other value, negatives included, is "User Configurable".
    out.line("Program Mode, ", "Program Mode:\t\t\t", log.programMode == 0 ? "Standard" : "User Configurable");
    out.line("ELM Status, ", "ELM Status:\t", testStatusName(log.elmStatus));
    out.line("Sensor Clearance Status, ", "Sensor Clearance Status:\t", testStatusName(log.clearanceStatus));
    out.line("Speed Test Status, ", "Speed Test Status:\t\t", testStatusName(log.speedTestStatus));
    // One row per slot whatever the installation's sensor count; unused slots print their stored
    // value. Slot 0 becomes "Sensor 01 Clearance Result (m)".
    for (std::size_t slot = 0; slot < kMaxSensors; ++slot) {
        const std::string sensor = "Sensor " + zeroPadded(static_cast<std::int64_t>(slot + 1), 2) + " Clearance Result (m)";
        out.line(sensor + ",", sensor + ":\t", fixed2(log.clearanceResult[slot]));
    }
    out.line("Last Sensor to Back (m), ", "Last Sensor to Back (m):\t", fixed2(log.lastSensorToBack));
    out.addToBoth("Lev1 Acceleration X Y Z\t");
    // addValues puts ", " before each CSV value and a tab before each TXT value, after the tab
    // already written.
    out.addValues(std::array{log.levelAccelX, log.levelAccelY, log.levelAccelZ});
    out.addToBoth("\r\n");
    // Two empty lines after the closing line end keep appended blocks apart in the files.
    out.addToBoth("\r\n\r\n");
    return report;
}

}  // namespace oriel
