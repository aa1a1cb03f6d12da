/*
 * Connects the three formatters to the data files. Each writer formats its payload with the
 * context's clock, then hands the result and its two file indices to saveReport. saveReport
 * appends the CSV block first, then the TXT block, and traces any outcome other than saved.
 * Nothing is kept between calls.
 */
#include "reports/ReportFiles.h"

#include <string>
#include <utility>

#include "program/DataFiles.h"
#include "reports/EcuConfigurationReport.h"
#include "reports/ErrorLogReport.h"
#include "reports/InstallationLogReport.h"
#include "reports/ReportNumbers.h"

namespace oriel {

ReportResult saveReport(const FormattedReport& report, int csvIndex, int txtIndex, const ReportContext& context) {
    ReportResult result;
    if (!report.ready()) {
        // A refused report keeps the formatter's failure and reason, and neither file is opened.
        result = {.failure = report.refusal, .reason = report.reason};
    } else {
        // The CSV first; a file that cannot be written does not keep the other from being written.
        for (const auto& [index, text] : {std::pair{csvIndex, &report.blocks.csv}, std::pair{txtIndex, &report.blocks.txt}}) {
            const FileResult written = AppendToDataFile(context.paths, context.files, index, *text);
            if (written.ok()) continue;
            result.failure = ReportFailure::FileNotWritten;
            if (!result.reason.empty()) result.reason += "; ";
            result.reason += written.reason();
        }
    }
    // Refusals and write failures alike are traced with their numeric code, for example "(-2)" for
    // an empty block.
    if (!result.saved()) context.debug.debugText("Report not saved (" + decimal(result.code()) + "): " + result.reason + "\n");
    return result;
}

ReportResult writeEcuConfigurationFiles(std::span<const std::uint8_t> payload, const InstallationRecord& snapshot,
                                        const ReportContext& context) {
    return saveReport(formatEcuConfigurationReport(payload, snapshot, context.clock), PATH_ECU_CONFIG_CSV,
                      PATH_ECU_CONFIG_TXT, context);
}

ReportResult writeInstallationLogFiles(std::span<const std::uint8_t> payload, const ReportContext& context) {
    return saveReport(formatInstallationLogReport(payload, context.clock), PATH_INSTALLATION_LOG_CSV,
                      PATH_INSTALLATION_LOG_TXT, context);
}

ReportResult writeErrorLogFiles(std::span<const std::uint8_t> payload, const ReportContext& context) {
    // The entry count is traced before formatting, so it appears even when the report is then
    // refused.
    context.debug.debugText("\n" + decimal(static_cast<std::int64_t>(errorLogEntryCount(payload))) + "\n");
    return saveReport(formatErrorLogReport(payload, context.clock), PATH_ERROR_LOG_CSV, PATH_ERROR_LOG_TXT, context);
}

}  // namespace oriel
