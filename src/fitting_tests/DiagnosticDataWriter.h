// The diagnostic data files' own writer: blocks of text are appended to the CSV file and then to
// the text file on a thread of its own, so that a slow or full disk holds up neither the test
// thread nor, behind it, the serial link.
#pragma once

#include <condition_variable>
#include <cstddef>
#include <cstdint>
#include <deque>
#include <functional>
#include <mutex>
#include <string>
#include <thread>

#include "platform/DebugOutput.h"
#include "platform/FileSystem.h"
#include "program/DataPaths.h"

namespace oriel {

/// One append to each data file, made for run number `run` of diagnostic mode.
struct DiagnosticBlock {
    std::uint64_t run = 0;
    std::string csv;
    std::string txt;
    /// Records in the block; 0 for a run's header block.
    int rows = 0;
};

/// What the writer has done so far (for the tests and the benchmarks).
struct DiagnosticWriterCounts {
    std::uint64_t rowsWritten = 0;  ///< rows of blocks whose two appends both succeeded
    std::uint64_t rowsDropped = 0;  ///< rows of blocks refused because too much waited already
    std::uint64_t failedBlocks = 0; ///< blocks of which at least one append failed
};

class DiagnosticDataWriter {
public:
    /// Told the first time in a run that a block of that run could not be written whole: on the
    /// writer's thread for a file that could not be opened or written, on the caller's thread
    /// for a block refused by Append.
    using FailureHandler = std::function<void(std::uint64_t run)>;

    /// Four megabytes of text: several minutes of records at the ECU's rate.
    static constexpr std::size_t kDefaultQueueLimitBytes = 4u << 20;

    DiagnosticDataWriter(const DataPaths& paths, FileSystem& files, DebugOutput& debug,
                         std::size_t queueLimitBytes = kDefaultQueueLimitBytes);
    /// Writes every block still queued, then ends the thread.
    ~DiagnosticDataWriter();
    DiagnosticDataWriter(const DiagnosticDataWriter&) = delete;
    DiagnosticDataWriter& operator=(const DiagnosticDataWriter&) = delete;

    /// Set before the first Append.
    void setFailureHandler(FailureHandler handler) { onFailure_ = std::move(handler); }

    /// Queues a block and returns at once; blocks are written in the order queued. A block of
    /// rows that would take the queued text beyond its limit is refused (its run counts as
    /// failed); a header block is always taken, so that a run's rows never go under the header
    /// of the run before.
    void Append(DiagnosticBlock block);

    /// Waits until every block queued so far has been written or has failed.
    void WaitUntilWritten();

    DiagnosticWriterCounts counts() const;

private:
    void run();
    void write(const DiagnosticBlock& block);
    void reportFailure(std::uint64_t run, const std::string& reason);

    const DataPaths& paths_;
    FileSystem& files_;
    DebugOutput& debug_;
    const std::size_t queueLimitBytes_;
    FailureHandler onFailure_;

    mutable std::mutex mutex_;
    std::condition_variable changed_;
    std::deque<DiagnosticBlock> queue_;
    std::size_t queuedBytes_ = 0;
    bool writing_ = false;
    bool stopping_ = false;
    DiagnosticWriterCounts counts_;
    /// The last run whose failure was reported; runs count from 1.
    std::uint64_t reportedRun_ = 0;
    std::thread thread_;
};

}  // namespace oriel
