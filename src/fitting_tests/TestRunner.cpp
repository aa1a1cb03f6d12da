/*
 * Runs one worker thread that takes records from the mailbox and gives each to the step whose
 * codes hold the current mode, wrapped in a new RunningTest. Every RunningTest shares ownership_
 * with StopByUser, so a stop by the fitter and a step's writes never interleave.
 */
#include "fitting_tests/TestRunner.h"

#include <algorithm>
#include <chrono>

#include "session/Mode.h"

namespace oriel {

namespace {
/// How long one wait for a record lasts before the thread looks at a stop request again.
constexpr std::chrono::milliseconds kRecordWait{50};

bool holds(const std::vector<std::int32_t>& codes, std::int32_t mode) {
    return std::find(codes.begin(), codes.end(), mode) != codes.end();
}
}  // namespace

TestRunner::TestRunner(RecordMailbox& mailbox, const TestStepServices& services)
    : TestRunner(mailbox, services, MakeTestSteps(services)) {}

TestRunner::TestRunner(RecordMailbox& mailbox, const TestStepServices& services, std::vector<TestStepEntry> steps)
    : mailbox_(mailbox), services_(services), steps_(std::move(steps)) {}

TestRunner::~TestRunner() { Stop(); }

void TestRunner::Start() {
    // A second Start while the thread exists does nothing; after Stop has joined it, Start can run
    // again.
    if (thread_.joinable()) return;
    stopRequested_ = false;
    thread_ = std::thread([this] {
        // Each wait lasts at most 50 ms, so the stop flag is checked at least that often.
        while (!stopRequested_.load()) {
            (void)mailbox_.ProcessNext(kRecordWait, [this](const UdsDataRecord& record) { Dispatch(record); });
        }
    });
}

void TestRunner::Stop() {
    if (!thread_.joinable()) return;
    stopRequested_ = true;
    // The join waits for a step in progress to finish, including its pauses and beeps.
    thread_.join();
}

TestStep* TestRunner::stepFor(std::int32_t code) {
    for (auto& entry : steps_) {
        if (holds(entry.codes, code)) return entry.step.get();
    }
    return nullptr;
}

void TestRunner::Dispatch(const UdsDataRecord& record) {
    ++recordsTaken_;
    // The mode is read once per record; the first entry holding it wins, and with no match the
    // record is taken and dropped.
    const std::int32_t mode = services_.session.mode.load();
    for (auto& entry : steps_) {
        if (!holds(entry.codes, mode)) continue;
        RunningTest test(services_, ownership_, entry.codes);
        entry.step->Step(record, test);
        ++stepsRun_;
        return;
    }
}

bool TestRunner::StopByUser(const std::vector<std::int32_t>& codes, int testIndex, std::int32_t status) {
    std::lock_guard hold(ownership_.mutex);
    // If the mode no longer holds one of these codes, for example because the step already ended
    // the test, nothing is written.
    if (!holds(codes, services_.session.mode.load())) return false;
    services_.session.mode = MODE_IDLE;
    services_.record.update([&](InstallationRecord& r) { r.setTestStatus(testIndex, status); });
    return true;
}

}  // namespace oriel
