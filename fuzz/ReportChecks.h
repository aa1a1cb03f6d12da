// What every report fuzz target checks of the blocks a writer made and of what it saved.
#pragma once

#include <algorithm>
#include <cstddef>
#include <string>
#include <string_view>

#include "FuzzSupport.h"
#include "fakes/FakePlatform.h"
#include "program/DataFiles.h"
#include "reports/FormattedReport.h"
#include "reports/ReportContext.h"
#include "reports/ReportResult.h"

namespace oriel::fuzz {

/// The data folders in memory, for a writer to save into.
struct ReportBench {
    ReportBench() {
        files.putFolder(paths.GetDocumentsFolder());
        CreateDataFolders(paths, files);
    }

    fakes::MemoryFileSystem files;
    fakes::VirtualClock clock;
    fakes::FakeDebugOutput debug;
    const DataPaths paths{"/fuzz/Documents", "/fuzz/program"};
    const ReportContext context{paths, files, clock, debug};
};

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

/// The writer saved exactly the report's two blocks, or nothing at all when it was refused.
inline void checkSaved(const ReportBench& bench, const FormattedReport& report, const ReportResult& result,
                       int csvIndex, int txtIndex) {
    require(result.saved() == report.ready());
    require(result.code() == (report.ready() ? 1 : ReportResult{.failure = report.refusal, .reason = {}}.code()));
    if (!report.ready()) {
        require(bench.files.filePaths().empty());
        return;
    }
    require(bench.files.file(bench.paths.GetDataPath(csvIndex)) == report.blocks.csv);
    require(bench.files.file(bench.paths.GetDataPath(txtIndex)) == report.blocks.txt);
}

}  // namespace oriel::fuzz
