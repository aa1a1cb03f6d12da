// What became of a fetched record's two report files: saved, or why not.
#pragma once

#include <cstdint>
#include <string>

namespace oriel {

/// Why a fetched record's reports were not (both) written.
enum class ReportFailure {
    None,
    FileNotWritten,    ///< a report file could not be written; the other one was still written
    StatusOutOfRange,  ///< an installation log status outside 0..5; no file touched
    EmptyBlock,        ///< nothing was received; no file touched
    NotANumber,        ///< the configuration's vehicle length is not a number; no file touched
    BlockTooShort,     ///< fewer bytes than the record has; nothing read past them, no file touched
    TooManyEntries,    ///< an error log of more than 4000 entries; no file touched
};

struct ReportResult {
    ReportFailure failure = ReportFailure::None;
    /// For the trace: what was expected and what came, or the file and the system's reason.
    std::string reason;

    bool saved() const { return failure == ReportFailure::None; }
    /// The writers' numeric result: 1 saved, 0 a file not written, -1 a status out of range,
    /// -2 an empty block, a block shorter than its record or a vehicle length that is not a
    /// number, -3 too many entries. Only 1 means saved: every other value is "Unable to save".
    std::int32_t code() const;
};

}  // namespace oriel
