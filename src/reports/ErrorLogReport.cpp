/*
 * Formats the ECU's error log block as a CSV text and a TXT text. The payload is split into whole
 * 40-byte entries, and a count above 4000 or an empty payload is refused. Otherwise a stamped
 * header, the row count, the column titles and one row per entry go to both blocks. Bytes that
 * fall short of a whole entry are dropped without notice. For example, a 39-byte payload passes
 * both checks and yields a report with zero rows.
 */
#include "reports/ErrorLogReport.h"

#include <string>

#include "reports/ErrorLogEntry.h"
#include "reports/ReportNumbers.h"

namespace oriel {

namespace {

void addEntryRow(ReportBlocks& out, const ErrorLogEntry& entry) {
    // The widths are fixed per column, for example a boot count of 7 becomes "00007".
    const std::string boots = zeroPadded(entry.boots, 5);
    const std::string sysTime = zeroPadded(entry.sysTime, 8);
    const std::string iteration = zeroPadded(entry.iteration, 9);
    const std::string speed = fixed2(entry.speed);
    const std::string lev1 = zeroPadded(entry.lev1, 5);
    const std::string triggers = zeroPadded(entry.triggers, 3);
    // The two files' columns differ on purpose: the CSV has a blank before the iteration and a
    // two-digit error code; the TXT a blank and three digits for the error and two blanks
    // before the triggers.
    out.add(boots + "," + sysTime + ", " + iteration + "," + zeroPadded(entry.errorCode, 2) + "," + speed + "," +
                lev1 + "," + triggers,
            boots + "\t" + sysTime + "\t" + iteration + "\t " + zeroPadded(entry.errorCode, 3) + "\t" + speed + "\t" +
                lev1 + "\t  " + triggers + "\t");
    // Every slot is printed, which gives the 16 columns S1 to S16 named in the heading.
    for (const std::uint8_t value : entry.sensorValue) {
        const std::string text = zeroPadded(value, 3);
        out.add("," + text, "\t" + text);
    }
    // Each row ends with CRLF in both texts.
    out.addToBoth("\r\n");
}

}  // namespace

// Integer division: 85 bytes give 2 entries, and the last 5 bytes are ignored.
std::size_t errorLogEntryCount(std::span<const std::uint8_t> payload) {
    return payload.size() / kErrorLogEntrySize;
}

FormattedReport formatErrorLogReport(std::span<const std::uint8_t> payload, Clock& clock) {
    const std::size_t entries = errorLogEntryCount(payload);
    // The check counts whole entries, so a payload of 4001 x 40 = 160040 bytes is refused before
    // anything is formatted.
    if (entries > kMaxErrorLogEntries) {
        return FormattedReport::refused(ReportFailure::TooManyEntries,
                                        "error log of " + decimal(static_cast<std::int64_t>(entries)) +
                                            " entries, at most 4000");
    }
    // Only a payload with no bytes at all is refused here; 1 to 39 bytes pass and give zero rows.
    if (payload.empty()) return FormattedReport::refused(ReportFailure::EmptyBlock, "error log block is empty");

    FormattedReport report;
    ReportBlocks& out = report.blocks;
    out.stampHeader("# Navrel Oriel Configuration Software - ECU Error Log", "\t\t", clock.localTime());
    const std::string rows = decimal(static_cast<std::int64_t>(entries));
    out.add("\r\n# Number of rows:," + rows, "\r\n# No of rows\t" + rows);
    out.add("\r\n\r\nBoots,SysTime,Iteration,Error,Speed,Lev1,Triggers,"
            "S1,S2,S3,S4,S5,S6,S7,S8,S9,S10,S11,S12,S13,S14,S15,S16\r\n",
            "\r\n\r\nBoots\tSysTime\t\tIteration\tError\tSpeed\tLev1\tTriggers\t"
            "S1\tS2\tS3\tS4\tS5\tS6\tS7\tS8\tS9\tS10\tS11\tS12\tS13\tS14\tS15\tS16\r\n");
    for (std::size_t index = 0; index < entries; ++index) {
        // index is below size / 40, so each 40-byte subspan lies wholly inside the payload.
        addEntryRow(out, decodeErrorLogEntry(payload.subspan(index * kErrorLogEntrySize, kErrorLogEntrySize)));
    }
    // Both texts end with a blank line.
    out.addToBoth("\r\n\r\n");
    return report;
}

}  // namespace oriel
