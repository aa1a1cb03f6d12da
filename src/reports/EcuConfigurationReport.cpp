/*
 * Turns a configuration fetched from the ECU into two parallel texts, a comma-separated one and a
 * tab-aligned one, held in one ReportBlocks. The payload is first checked for length and decoded
 * with the shared record codec. It is refused when the vehicle length is not a number. Otherwise
 * each scalar goes out through line(), which takes a separate label for each text and one shared
 * value. Each sensor array goes out through addArrayRow. The serial number, firmware version and
 * boot count are not in the record and come from the installation snapshot.
 */
#include "reports/EcuConfigurationReport.h"

#include <cmath>
#include <string_view>

#include "reports/EcuConfigurationRecord.h"
#include "reports/ReportNumbers.h"

namespace oriel {

namespace {

void addArrayRow(ReportBlocks& blocks, std::string_view heading, const std::array<float, kMaxSensors>& values) {
    // The heading, the values and the line end go to both blocks, so every array is one row in
    // each text.
    blocks.addToBoth(heading);
    blocks.addValues(values);
    blocks.addToBoth("\r\n");
}

}  // namespace

FormattedReport formatEcuConfigurationReport(std::span<const std::uint8_t> payload,
                                             const InstallationRecord& installation, Clock& clock) {
    // Example: a 519-byte payload is refused with "configuration block of 519 bytes, expected at
    // least 520".
    if (payload.size() < kEcuConfigurationRecordSize) {
        return FormattedReport::refused(ReportFailure::BlockTooShort,
                                        "configuration block of " + decimal(static_cast<std::int64_t>(payload.size())) +
                                            " bytes, expected at least 520");
    }
    // Bytes beyond the first 520 are ignored.
    const EcuConfigurationRecord config = decodeEcuConfigurationRecord(payload);
    // Only the vehicle length is checked; other fields are printed however fixed2 renders them.
    if (std::isnan(config.vehicleLength)) {
        return FormattedReport::refused(ReportFailure::NotANumber, "configuration's vehicle length is not a number");
    }
    FormattedReport report;
    ReportBlocks& out = report.blocks;
    out.stampHeader("# Navrel Oriel Configuration Software - ECU Configuration File", "\t\t\t", clock.localTime());
    out.addToBoth("\r\n\r\n");
    out.line("Vehicle Length, ", "Vehicle Length (m):\t", fixed2(config.vehicleLength));
    out.line("Vehicle Width (m), ", "Vehicle Width (m):\t", fixed2(config.vehicleWidth));
    out.line("Front Pivot(m), ", "Front Pivot(m):\t\t", fixed2(config.frontPivot));
    out.line("Rear Pivot(m), ", "Rear Pivot(m):\t\t", fixed2(config.rearPivot));
    out.line("Wheelbase(m), ", "Wheelbase(m):\t\t", fixed2(config.wheelbase));
    // The sensor count is an integer field, so it is printed with decimal rather than fixed2.
    out.line("No of sensors, ", "No of sensors:\t\t", decimal(config.sensorCount));
    out.line("Sensor Range(m), ", "Sensor Range(m):\t", fixed2(config.sensorRange));
    out.line("Sensor Min Range(m), ", "Sensor Min Range(m):\t", fixed2(config.sensorMinRange));
    out.line("Sensor Out Of Range(m), ", "Sensor Out Of Range(m):\t", fixed2(config.sensorOutOfRange));
    out.line("Sensor Frequency(Hz), ", "Sensor Frequency(Hz):\t", fixed2(config.sensorFrequency));
    out.line("Data Period(s), ", "Data Period(s):\t\t", fixed2(config.dataPeriod));
    addArrayRow(out, "X Sensor Posn Raw(m)", config.sensorXRaw);
    addArrayRow(out, "X Sensor Posn(m)", config.sensorX);
    addArrayRow(out, "Y Sensor Posn(m)", config.sensorY);
    addArrayRow(out, "Alarm Threshold Min(m)", config.alarmThresholdMin);
    addArrayRow(out, "Alarm Threshold 1(m)", config.alarmThreshold1);
    addArrayRow(out, "Alarm Threshold 2(m)", config.alarmThreshold2);
    addArrayRow(out, "Alarm Threshold 3(m)", config.alarmThreshold3);
    out.line("CS Indicator, ", "CS Indicator:\t\t", decimal(config.csIndicator));
    out.line("CS Mode, ", "CS Mode:\t\t", decimal(config.csMode));
    out.line("CS Turn Rate, ", "CS Turn Rate:\t\t", fixed2(config.csTurnRate));
    // Printed as signed 32-bit numbers, as the ECU's own tools print them: a serial number with
    // the top bit set comes out negative.
    out.line("\r\nECU Serial Number, ", "\r\nECU Serial Number:\t",
             decimal(static_cast<std::int32_t>(installation.ecuSerialNumber)));
    out.line("ECU Version, ", "ECU Version:\t\t", textUpToZero(installation.ecuFirmwareVersion));
    // The boot count is also cast to a signed 32-bit number before printing.
    out.line("No of boots, ", "No of boots:\t\t", decimal(static_cast<std::int32_t>(installation.ecuBootCount)));
    // The leading line end leaves a blank line before the calibration group, in both texts.
    out.line("\r\nLev1 Cal X, ", "\r\nLev1 Cal X:\t\t", decimal(config.lev1CalX));
    out.line("Lev1 Cal Y, ", "Lev1 Cal Y:\t\t", decimal(config.lev1CalY));
    out.line("Lev1 Cal Z, ", "Lev1 Cal Z:\t\t", decimal(config.lev1CalZ));
    // Only FITTING_LEFT prints as left-hand; every other value prints as right-hand.
    out.line("Installation Side, ", "Installation Side:\t",
             config.installationSide == FITTING_LEFT ? "Left-hand installation" : "Right-hand installation");
    // Both texts end with a blank line.
    out.addToBoth("\r\n\r\n");
    return report;
}

}  // namespace oriel
