// The one-slot hand-over of live records from the listening thread to the test thread.
#pragma once

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <mutex>

#include "link/LiveRecordSink.h"
#include "link/UdsDataRecord.h"

namespace oriel {

/// The slot holds the runner's record. `recordProcessed` true means the slot is free: the
/// listening thread may decode the next line into it; false means a record waits for the test
/// thread. Records are handed over one at a time, in the order the lines came, none skipped
/// except as below.
class RecordMailbox final : public LiveRecordSink {
public:
    explicit RecordMailbox(const std::atomic<std::int32_t>& mode) : mode_(mode) {}

    /// Listening thread: waits for the slot to be free, decodes the line into the record and
    /// marks it new. Gives up and drops the line when `mode` moves to 8 to 11 meanwhile (the
    /// test thread is then waiting for an acknowledgement that only the listening thread can
    /// read) or when the link is shutting down.
    void HandOver(std::string_view line) override;

    /// Test thread: waits at most `wait` for a new record, runs fn(const UdsDataRecord&) on
    /// it and frees the slot. False when no record came.
    template <typename Fn>
    bool ProcessNext(std::chrono::milliseconds wait, Fn&& fn) {
        {
            std::unique_lock lock(mutex_);
            if (!changed_.wait_for(lock, wait, [&] { return !recordProcessed_; })) return false;
        }
        // The listening thread does not touch the record while the slot is taken.
        std::forward<Fn>(fn)(static_cast<const UdsDataRecord&>(record_));
        {
            std::lock_guard lock(mutex_);
            recordProcessed_ = true;
        }
        changed_.notify_all();
        return true;
    }

    /// Ends every present and later wait of HandOver, which then drops its line.
    void Shutdown();
    bool recordProcessed() const;
    /// Lines dropped because `mode` moved to 8 to 11 or the link shut down while they waited.
    std::uint64_t droppedCount() const { return dropped_.load(); }

private:
    const std::atomic<std::int32_t>& mode_;
    mutable std::mutex mutex_;
    std::condition_variable changed_;
    bool recordProcessed_ = true;  // the slot starts free
    bool shutdown_ = false;
    std::atomic<std::uint64_t> dropped_{0};
    UdsDataRecord record_;
};

}  // namespace oriel
