#include "fitting_tests/TestRunner.h"

#include <chrono>

namespace oriel {

namespace {
/// How long one wait for a record lasts before the thread looks at a stop request again.
constexpr std::chrono::milliseconds kRecordWait{50};
}  // namespace

TestRunner::TestRunner(RecordMailbox& mailbox) : mailbox_(mailbox) {}

TestRunner::~TestRunner() { Stop(); }

void TestRunner::Start() {
    if (thread_.joinable()) return;
    stopRequested_ = false;
    thread_ = std::thread([this] {
        while (!stopRequested_.load()) {
            (void)mailbox_.ProcessNext(kRecordWait, [this](const UdsDataRecord& record) { Step(record); });
        }
    });
}

void TestRunner::Stop() {
    if (!thread_.joinable()) return;
    stopRequested_ = true;
    thread_.join();
}

void TestRunner::Step(const UdsDataRecord& /*record*/) { ++recordsTaken_; }

}  // namespace oriel
