// What every report fuzz target checks of the blocks a writer made.
#pragma once

#include <algorithm>
#include <cstddef>
#include <string>
#include <string_view>

#include "FuzzSupport.h"
#include "reports/FormattedReport.h"

namespace oriel::fuzz {

/// A refused report has no text; a printed one has both blocks, each starting with the title,
/// ending with the blank lines that close a block and holding `lines` line ends.
inline void checkReport(const FormattedReport& report, std::string_view title, std::size_t lines) {
    if (!report.ready()) {
        require(report.blocks.csv.empty() && report.blocks.txt.empty() && !report.reason.empty());
        return;
    }
    for (const std::string* block : {&report.blocks.csv, &report.blocks.txt}) {
        require(block->starts_with(title));
        require(block->ends_with("\r\n\r\n"));
        require(static_cast<std::size_t>(std::count(block->begin(), block->end(), '\n')) == lines);
    }
}

}  // namespace oriel::fuzz
