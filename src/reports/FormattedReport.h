// A fetched record turned into its two report blocks, or the reason why it cannot be.
#pragma once

#include <string>
#include <utility>

#include "reports/ReportBlocks.h"
#include "reports/ReportResult.h"

namespace oriel {

/// Two blocks ready to be saved, or why there are none (nothing is then written).
struct FormattedReport {
    ReportBlocks blocks;
    ReportFailure refusal = ReportFailure::None;
    std::string reason;  ///< for the trace, when refused

    bool ready() const { return refusal == ReportFailure::None; }
    static FormattedReport refused(ReportFailure refusal, std::string reason) {
        return {.blocks = {}, .refusal = refusal, .reason = std::move(reason)};
    }
};

}  // namespace oriel
