// The test thread: it takes every live record the listening thread hands over and performs one
// step of the installation test that is running with it.
#pragma once

#include <atomic>
#include <cstdint>
#include <thread>

#include "link/RecordMailbox.h"
#include "link/UdsDataRecord.h"

namespace oriel {

/// Runs for the life of the main window. Without a running test a record is simply taken, so
/// that the listening thread is never held up (it waits for the slot before it decodes the next
/// line, and a held-up listening thread would notice no lost heartbeat either).
class TestRunner {
public:
    explicit TestRunner(RecordMailbox& mailbox);
    ~TestRunner();
    TestRunner(const TestRunner&) = delete;
    TestRunner& operator=(const TestRunner&) = delete;

    /// Starts the test thread once.
    void Start();
    /// Asks the test thread to end and waits for it; it looks at the request at least every
    /// 50 ms, so the wait is short.
    void Stop();

    /// Records taken since the start.
    std::uint64_t recordsTaken() const { return recordsTaken_.load(); }

private:
    /// One step of the running test for one record. No installation test is built into the
    /// program yet: the record is taken and the step ends.
    void Step(const UdsDataRecord& record);

    RecordMailbox& mailbox_;
    std::atomic<bool> stopRequested_{false};
    std::atomic<std::uint64_t> recordsTaken_{0};
    std::thread thread_;
};

}  // namespace oriel
