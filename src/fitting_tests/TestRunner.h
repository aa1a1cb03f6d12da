// The test thread: it takes every live record the listening thread hands over and performs one
// step of the installation test that `mode` selects.
#pragma once

#include <atomic>
#include <cstdint>
#include <string>
#include <thread>
#include <vector>

#include "fitting_tests/RunningTest.h"
#include "fitting_tests/TestStep.h"
#include "fitting_tests/TestStepServices.h"
#include "fitting_tests/TestStepTable.h"
#include "link/RecordMailbox.h"
#include "link/UdsDataRecord.h"

namespace oriel {

/// Runs for the life of the main window. Without a running test a record is simply taken, so
/// that the listening thread is never held up (it waits for the slot before it decodes the next
/// line, and a held-up listening thread would notice no lost heartbeat either).
class TestRunner {
public:
    /// The tests of MakeTestSteps.
    TestRunner(RecordMailbox& mailbox, const TestStepServices& services);
    /// The tests given (for tests of the runner itself).
    TestRunner(RecordMailbox& mailbox, const TestStepServices& services, std::vector<TestStepEntry> steps);
    ~TestRunner();
    TestRunner(const TestRunner&) = delete;
    TestRunner& operator=(const TestRunner&) = delete;

    /// Starts the test thread once.
    void Start();
    /// Asks the test thread to end and waits for it; it looks at the request at least every
    /// 50 ms, and a step that is running ends first.
    void Stop();

    /// The test that `mode` value `code` runs, or null.
    TestStep* stepFor(std::int32_t code);
    /// The test of type T (for its reset and its own operations), or null.
    template <typename T>
    T* step() {
        for (auto& entry : steps_) {
            if (auto* found = dynamic_cast<T*>(entry.step.get())) return found;
        }
        return nullptr;
    }

    /// The fitter stops the running test: `mode` = 1 and the status written at once, so that
    /// nothing the test's step writes afterwards revives the test. False when no test ran with
    /// one of `codes` any more (it had just ended itself); nothing is written then.
    bool StopByUser(const std::vector<std::int32_t>& codes, int testIndex, std::int32_t status);

    /// Records taken since the start.
    std::uint64_t recordsTaken() const { return recordsTaken_.load(); }
    /// Steps run since the start.
    std::uint64_t stepsRun() const { return stepsRun_.load(); }

private:
    /// One step of the test that `mode` selects, for one record; none without a test code.
    void Dispatch(const UdsDataRecord& record);

    RecordMailbox& mailbox_;
    TestStepServices services_;
    std::vector<TestStepEntry> steps_;
    TestOwnership ownership_;
    std::atomic<bool> stopRequested_{false};
    std::atomic<std::uint64_t> recordsTaken_{0};
    std::atomic<std::uint64_t> stepsRun_{0};
    std::thread thread_;
};

}  // namespace oriel
