// Any bytes as an error log fetched from the ECU, through the report writer. A block of 1 to
// 4000 whole entries (and trailing bytes) is printed with a row per entry and saved as printed;
// an empty or larger one prints and saves nothing. ASan catches any read past the bytes.
#include <cstddef>
#include <cstdint>
#include <span>

#include "ReportChecks.h"
#include "reports/ErrorLogEntry.h"
#include "reports/ErrorLogReport.h"
#include "reports/ReportFiles.h"

using namespace oriel;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::span<const std::uint8_t> payload(data, size);
    fuzz::ReportBench bench;
    const FormattedReport report = formatErrorLogReport(payload, bench.clock);

    const std::size_t entries = size / kErrorLogEntrySize;
    fuzz::require(report.ready() == (size > 0 && entries <= kMaxErrorLogEntries));
    fuzz::checkReport(report, "# Navrel Oriel Configuration Software - ECU Error Log\r\n", 8 + entries);
    fuzz::checkSaved(bench, report, writeErrorLogFiles(payload, bench.context), PATH_ERROR_LOG_CSV, PATH_ERROR_LOG_TXT);
    return 0;
}
