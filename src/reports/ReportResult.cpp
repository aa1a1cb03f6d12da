/*
 * Maps each failure to its numeric result; the three refusals about received bytes all share -2.
 */
#include "reports/ReportResult.h"

namespace oriel {

std::int32_t ReportResult::code() const {
    switch (failure) {
        case ReportFailure::None: return 1;
        case ReportFailure::FileNotWritten: return 0;
        case ReportFailure::StatusOutOfRange: return -1;
        case ReportFailure::EmptyBlock:
        case ReportFailure::NotANumber:
        case ReportFailure::BlockTooShort: return -2;
        case ReportFailure::TooManyEntries: return -3;
    }
    // Reached only by a value outside the listed enumerators.
    return 0;
}

}  // namespace oriel
