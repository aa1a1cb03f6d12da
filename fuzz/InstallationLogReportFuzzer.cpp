// Any bytes as an installation log fetched from the ECU, through the report writer. A block is
// printed exactly when it holds a whole record with its three statuses in 0..5, with every line
// of the report (the ECU's texts may bring line ends of their own), and saved as printed; a
// refused one prints and saves nothing. ASan catches any read past the bytes.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <span>

#include "ReportChecks.h"
#include "reports/InstallationLogRecord.h"
#include "reports/InstallationLogReport.h"
#include "reports/ReportFiles.h"
#include "reports/ReportNumbers.h"

using namespace oriel;

namespace {

bool isStatus(std::int32_t status) { return status >= 0 && status <= 5; }

/// The line ends inside the texts the report prints.
std::size_t lineEndsInTexts(const InstallationLogRecord& log) {
    std::size_t count = 0;
    for (const std::string& text :
         {textUpToZero(log.softwareVersion), textUpToZero(log.installationFileName), textUpToZero(log.vehicleFileName),
          textUpToZero(log.sensorFileName), textUpToZero(log.ecuFirmwareVersion)}) {
        count += static_cast<std::size_t>(std::count(text.begin(), text.end(), '\n'));
    }
    return count;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::span<const std::uint8_t> payload(data, size);
    fuzz::ReportBench bench;
    bench.clock.setUtcOffsetMinutes(size > 0 ? data[0] - 128 : 0);
    const FormattedReport report = formatInstallationLogReport(payload, bench.clock);

    std::size_t lines = 34;
    if (size == 0) {
        fuzz::require(report.refusal == ReportFailure::EmptyBlock);
    } else if (size < kInstallationLogRecordSize) {
        fuzz::require(report.refusal == ReportFailure::BlockTooShort);
    } else {
        const InstallationLogRecord log = decodeInstallationLogRecord(payload);
        fuzz::require(report.ready() ==
                      (isStatus(log.elmStatus) && isStatus(log.clearanceStatus) && isStatus(log.speedTestStatus)));
        lines += lineEndsInTexts(log);
    }
    fuzz::checkReport(report, "# Navrel Oriel Configuration Software - ECU Installation Log\r\n", lines);
    fuzz::checkSaved(bench, report, writeInstallationLogFiles(payload, bench.context), PATH_INSTALLATION_LOG_CSV,
                     PATH_INSTALLATION_LOG_TXT);
    return 0;
}
