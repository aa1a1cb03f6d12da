/*
 * Queues diagnostic blocks from the test thread and writes them on one thread, started on the
 * first accepted block. Append() adds a block under the mutex and wakes run(). run() pops the
 * block and drops the lock while write() appends it to both files, then signals changed_ so that
 * WaitUntilWritten() and the destructor see the progress. queuedBytes_ tracks the text still
 * waiting, so that rows can be refused once too much is behind. Failures go through
 * reportFailure(), which passes on only the first failure of each run.
 */
#include "fitting_tests/DiagnosticDataWriter.h"

#include "program/DataFiles.h"

namespace oriel {

DiagnosticDataWriter::DiagnosticDataWriter(const DataPaths& paths, FileSystem& files, DebugOutput& debug,
                                           std::size_t queueLimitBytes)
    : paths_(paths), files_(files), debug_(debug), queueLimitBytes_(queueLimitBytes) {}

DiagnosticDataWriter::~DiagnosticDataWriter() {
    {
        std::lock_guard lock(mutex_);
        stopping_ = true;
    }
    changed_.notify_all();
    // run() returns only once the queue is empty, so the join waits for every queued block to be
    // written.
    if (thread_.joinable()) thread_.join();
}

void DiagnosticDataWriter::Append(DiagnosticBlock block) {
    const std::size_t bytes = block.csv.size() + block.txt.size();
    bool refused = false;
    {
        std::lock_guard lock(mutex_);
        // Only row blocks are refused. With the 4 MiB default, 4,194,000 bytes queued plus a
        // 400-byte block of ten rows comes to more than 4,194,304, so those ten rows count as
        // dropped.
        if (block.rows > 0 && queuedBytes_ + bytes > queueLimitBytes_) {
            counts_.rowsDropped += static_cast<std::uint64_t>(block.rows);
            refused = true;
        } else {
            queuedBytes_ += bytes;
            queue_.push_back(std::move(block));
            // The thread starts with the first block: without diagnostic mode there is none.
            if (!thread_.joinable()) thread_ = std::thread([this] { run(); });
        }
    }
    // Reported after the lock is released, because reportFailure takes the same mutex. The block
    // was not moved from on this path, so its run and rows are still there.
    if (refused) {
        reportFailure(block.run, "the disk is behind: " + std::to_string(block.rows) + " records not saved");
        return;
    }
    changed_.notify_all();
}

void DiagnosticDataWriter::WaitUntilWritten() {
    std::unique_lock lock(mutex_);
    // writing_ covers the block that run() has popped but not yet finished; without it, this wait
    // would return while the last block is still being appended.
    changed_.wait(lock, [this] { return queue_.empty() && !writing_; });
}

DiagnosticWriterCounts DiagnosticDataWriter::counts() const {
    std::lock_guard lock(mutex_);
    return counts_;
}

void DiagnosticDataWriter::run() {
    std::unique_lock lock(mutex_);
    for (;;) {
        changed_.wait(lock, [this] { return stopping_ || !queue_.empty(); });
        if (queue_.empty()) return;  // stopping, and everything is written
        DiagnosticBlock block = std::move(queue_.front());
        queue_.pop_front();
        queuedBytes_ -= block.csv.size() + block.txt.size();
        writing_ = true;
        // Unlocked during the appends, so that Append and counts() do not wait for the disk.
        lock.unlock();
        write(block);
        lock.lock();
        writing_ = false;
        changed_.notify_all();
    }
}

void DiagnosticDataWriter::write(const DiagnosticBlock& block) {
    // The CSV file first; one that cannot be written does not keep the other from being written.
    const FileResult csv = AppendToDataFile(paths_, files_, PATH_DIAGNOSTIC_CSV, block.csv);
    const FileResult txt = AppendToDataFile(paths_, files_, PATH_DIAGNOSTIC_TXT, block.txt);
    if (csv.ok() && txt.ok()) {
        std::lock_guard lock(mutex_);
        counts_.rowsWritten += static_cast<std::uint64_t>(block.rows);
        return;
    }
    {
        std::lock_guard lock(mutex_);
        ++counts_.failedBlocks;
    }
    std::string reason;
    if (!csv.ok()) reason += "CSV file: " + csv.reason();
    // When both appends fail, the two reasons are joined with "; ", the CSV file's first.
    if (!txt.ok()) reason += std::string(reason.empty() ? "" : "; ") + "text file: " + txt.reason();
    reportFailure(block.run, reason);
}

void DiagnosticDataWriter::reportFailure(std::uint64_t run, const std::string& reason) {
    {
        std::lock_guard lock(mutex_);
        // Once per run: a full disk fails every block after the first.
        if (run <= reportedRun_) return;
        reportedRun_ = run;
    }
    debug_.debugText("Diagnostic data not saved (run " + std::to_string(run) + "): " + reason + "\n");
    // Called after the lock is released and on whichever thread met the failure, so the handler
    // runs without the writer's mutex held.
    if (onFailure_) onFailure_(run);
}

}  // namespace oriel
