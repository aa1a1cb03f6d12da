// The three report writers: a block fetched from the ECU appended to its CSV and TXT files.
#pragma once

#include <cstdint>
#include <span>

#include "installation/InstallationRecord.h"
#include "reports/FormattedReport.h"
#include "reports/ReportContext.h"
#include "reports/ReportResult.h"

namespace oriel {

// Entry points for the fetch: hand over the payload of the block received (its bytes stay
// valid only until the next block, so call before streaming resumes) and turn the result into
// the fitter's words: saved() -> "Saved <label> to file.", anything else -> "Unable to save
// <label> to file."; code() gives the numeric result, reason the trace. Each appends one block
// to each of its files, stamped with one local date and time.

/// "EcuConfigFile.csv" and ".txt" in "ECU Configurations". The snapshot gives the ECU serial
/// number, firmware version and boot count printed with the configuration.
[[nodiscard]] ReportResult writeEcuConfigurationFiles(std::span<const std::uint8_t> payload,
                                                      const InstallationRecord& snapshot,
                                                      const ReportContext& context);

/// "Installation.csv" and ".txt" in "ECU Installation Logs".
[[nodiscard]] ReportResult writeInstallationLogFiles(std::span<const std::uint8_t> payload,
                                                     const ReportContext& context);

/// "OrielErrorLog.csv" and ".txt" in "ECU Error Logs". Traces the number of entries first.
[[nodiscard]] ReportResult writeErrorLogFiles(std::span<const std::uint8_t> payload, const ReportContext& context);

/// Appends the CSV block to the data file of `csvIndex`, then the TXT block to that of
/// `txtIndex`; one that cannot be written leaves nothing of its block and does not stop the
/// other. A refused report writes nothing and keeps its reason.
[[nodiscard]] ReportResult saveReport(const FormattedReport& report, int csvIndex, int txtIndex,
                                      const ReportContext& context);

}  // namespace oriel
