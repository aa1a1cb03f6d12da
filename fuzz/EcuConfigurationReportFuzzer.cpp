// Any bytes as a configuration fetched from the ECU, through the report writer. A block is
// printed exactly when it holds a whole record whose vehicle length is a number, with every
// line of the report, and saved as printed; a refused one prints and saves nothing. ASan
// catches any read past the bytes.
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <span>

#include "ReportChecks.h"
#include "reports/EcuConfigurationRecord.h"
#include "reports/EcuConfigurationReport.h"
#include "reports/ReportFiles.h"

using namespace oriel;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::span<const std::uint8_t> payload(data, size);
    fuzz::ReportBench bench;
    InstallationRecord installation;
    installation.ecuFirmwareVersion = {'1', '.', '0', '5', '-', 'b', 'e', 't', 'a', '-', '0', '2'};
    const FormattedReport report = formatEcuConfigurationReport(payload, installation, bench.clock);

    if (size < kEcuConfigurationRecordSize) {
        fuzz::require(report.refusal == ReportFailure::BlockTooShort);
    } else {
        fuzz::require(report.ready() == !std::isnan(decodeEcuConfigurationRecord(payload).vehicleLength));
    }
    fuzz::checkReport(report, "# Navrel Oriel Configuration Software - ECU Configuration File\r\n", 36);
    fuzz::checkSaved(bench, report, writeEcuConfigurationFiles(payload, installation, bench.context),
                     PATH_ECU_CONFIG_CSV, PATH_ECU_CONFIG_TXT);
    return 0;
}
