// Measurements of the installation tests (not tests):
//  1. the cost of one step of each test of the program per record, on the fake platform with a
//     screen that draws nothing (pauses and tones cost nothing there);
//  2. the latency from the last byte of a live line written to a pseudo-terminal to the text of
//     its step drawn (the sensor walkthrough running), median and 99th percentile, through the
//     real serial device, listening thread, mailbox and test thread.
// Usage: test_step_bench [--steps N] [--samples N]
#include <cxxabi.h>

#include <algorithm>
#include <chrono>
#include <condition_variable>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <mutex>
#include <random>
#include <string>
#include <thread>
#include <typeinfo>
#include <vector>

#include "fakes/FakePlatform.h"
#include "fakes/FakeSerialDevice.h"
#include "fakes/RecordingStatusView.h"
#include "fitting_tests/TestRunner.h"
#include "installation/InstallationFiles.h"
#include "link/EcuLink.h"
#include "link/RecordDecoding.h"
#include "platform/posix/PseudoTerminal.h"
#include "platform/posix/SystemClock.h"
#include "platform/posix/TermiosSerialDevice.h"
#include "session/Mode.h"

namespace {

using namespace oriel;
using SteadyClock = std::chrono::steady_clock;

constexpr int kPort = 9;

/// A screen that only counts the texts drawn and notes when the last one came.
class CountingScreen final : public TestScreen {
public:
    // The count and time are set under the lock, and waiters are woken after it is released.
    void ShowStatusMessage(bool /*red*/, const std::string& /*text*/) override {
        {
            std::lock_guard lock(mutex_);
            ++texts_;
            lastText_ = SteadyClock::now();
        }
        changed_.notify_all();
    }
    void RefreshControls() override {}
    void MarkSensor(int, int) override {}
    void ShowTriggerInputs(bool, bool, bool) override {}
    void ShowHeading(bool, double) override {}
    void ShowLevelImage(double, double, double) override {}
    void ClearLevelImageArea() override {}

    long texts() {
        std::lock_guard lock(mutex_);
        return texts_;
    }
    /// When text number `count` was drawn, waiting up to ten seconds for it.
    std::optional<SteadyClock::time_point> waitForText(long count) {
        std::unique_lock lock(mutex_);
        if (!changed_.wait_for(lock, std::chrono::seconds(10), [&] { return texts_ >= count; })) return std::nullopt;
        return lastText_;
    }

private:
    std::mutex mutex_;
    std::condition_variable changed_;
    long texts_ = 0;
    SteadyClock::time_point lastText_;
};

std::string liveLine(int number) {
    // System carries the line's number. S1..S6 read 100 and the other sensors 253. The line ends
    // in a line feed.
    std::string line = "Timestamp:" + std::to_string(number) + ",System:" + std::to_string(number) +
                       ",USR:0,Left:0,Right:0,Reverse:0,Speed:0.000,Turn Rate:0.000";
    for (int s = 1; s <= 16; ++s) line += ",S" + std::to_string(s) + ":" + (s <= 6 ? "100" : "253");
    return line + ",Pulse This Iteration:0,Raw Gyro:0,IMU gX:0,IMU gY:0,IMU gZ:0,IMU xlX:0,IMU xlY:0,"
                  "IMU xlZ:16384,Status:0,BigT:100000.000,LittleT:50000.000,Gyro Drift:0\n";
}

// This uses the same rounded-rank rule over a sorted copy: 600 values at p = 0.99 give index 593.
double percentile(std::vector<double> values, double p) {
    std::sort(values.begin(), values.end());
    const auto index = static_cast<std::size_t>(p * static_cast<double>(values.size() - 1) + 0.5);
    return values[std::min(index, values.size() - 1)];
}

// The object's type name is demangled into a buffer freed by std::free once it has been copied
// into the returned string. If demangling fails, the raw name is used.
std::string typeName(const TestStep& step) {
    int status = 0;
    std::unique_ptr<char, void (*)(void*)> name(abi::__cxa_demangle(typeid(step).name(), nullptr, nullptr, &status),
                                                std::free);
    return status == 0 ? name.get() : typeid(step).name();
}

/// Every test of the program, stepped on the same record `steps` times; `mode` is put back to
/// the test's code before each step, so that a test that ends goes on being measured.
void measureStepCost(int steps) {
    // Everything runs on the fake platform and its clock. The record claims six sensors and a Z
    // level axis sign of -1.
    fakes::FakePlatform fake;
    fakes::FakeSerialDevice device;
    fakes::RecordingStatusView statusView;
    CountingScreen screen;
    SessionState session;
    SharedInstallationRecord record;
    fake.files.putFolder("/bench");
    record.update([](InstallationRecord& r) {
        r.installationFilePath = "/bench/bench.nif";
        r.sensorCount = 6;
        r.levelAxisSignZ = -1;
    });
    InstallationFiles files(record, fake.dialogs, fake.files, fake.clock, fake.debug);
    EcuLink link(EcuLinkServices{device, session, fake.dialogs, statusView, fake.clock, fake.debug});
    DataPaths paths("/bench", "/bench");
    const TestStepServices services{record, session, files, screen, fake.sound, paths, fake.clock, link.commands};
    TestOwnership ownership;
    UdsDataRecord uds;
    uds.rawLine = liveLine(1);
    // The line feed is removed before parsing. The one parsed record then serves every step.
    uds.rawLine.pop_back();
    (void)ParseUdsRecord(uds);

    std::printf("cost of one step per record, %d steps each (fake platform, nothing drawn):\n", steps);
    for (auto& entry : MakeTestSteps(services)) {
        entry.step->Reset();
        const std::int32_t code = entry.codes.front();
        // All test statuses are set in progress before each test is timed.
        record.update([](InstallationRecord& r) { r.testStatus.fill(TEST_IN_PROGRESS); });
        const auto start = SteadyClock::now();
        for (int i = 0; i < steps; ++i) {
            // The mode is put back and a new RunningTest is built on every pass, so building it is
            // inside the measured time.
            session.mode = code;
            RunningTest test(services, ownership, entry.codes);
            entry.step->Step(uds, test);
        }
        // The result is the average over all passes: 100000 steps in 0.5 s print 5.00 us.
        const double us = std::chrono::duration<double, std::micro>(SteadyClock::now() - start).count() / steps;
        std::printf("  %-28s mode %2d: %8.2f us\n", typeName(*entry.step).c_str(), code, us);
    }
}

bool measureLatency(const std::string& portsFolder, int samples) {
    std::string error;
    auto terminal = PseudoTerminal::Create(error);
    // As in the other benchmarks, the terminal becomes COM9 in the ports folder.
    if (!terminal || !terminal->LinkAs(portsFolder + "/COM" + std::to_string(kPort), error)) {
        std::fprintf(stderr, "no pseudo-terminal: %s\n", error.c_str());
        return false;
    }
    fakes::FakePlatform fake;
    fakes::RecordingStatusView statusView;
    SystemClock clock;
    TermiosSerialDevice device{SerialPortFolders{portsFolder}};
    SessionState session;
    EcuLink link{EcuLinkServices{device, session, fake.dialogs, statusView, clock, fake.debug}};
    SharedInstallationRecord record;
    fake.files.putFolder("/bench");
    // The walkthrough is marked in progress and the session is put in MODE_SENSOR_WALKTHROUGH
    // before the threads start. Each line should then draw a walkthrough text.
    record.update([](InstallationRecord& r) {
        r.installationFilePath = "/bench/bench.nif";
        r.sensorCount = 6;
        r.setTestStatus(TEST_INDEX_WALKTHROUGH, TEST_IN_PROGRESS);
    });
    InstallationFiles files(record, fake.dialogs, fake.files, clock, fake.debug);
    DataPaths paths("/bench", "/bench");
    CountingScreen screen;
    TestRunner runner(link.mailbox,
                      TestStepServices{record, session, files, screen, fake.sound, paths, clock, link.commands});
    link.state.comPort = kPort;
    // The device is opened before link.Start.
    if (!device.open(kPort).opened) return false;
    session.mode = MODE_SENSOR_WALKTHROUGH;
    link.Start();
    runner.Start();

    std::mt19937 random(7);
    std::uniform_int_distribution<int> gapMs(30, 70);  // lines come at no fixed phase to the thread
    std::vector<double> latencies;
    bool ok = true;
    for (int i = 1; i <= samples && ok; ++i) {
        std::this_thread::sleep_for(std::chrono::milliseconds(gapMs(random)));
        // The count is read before writing, so the wait is for the next text after this line.
        const long textsBefore = screen.texts();
        const std::string line = liveLine(i);
        if (terminal->Write(line) != line.size()) ok = false;
        const auto written = SteadyClock::now();
        const auto drawn = screen.waitForText(textsBefore + 1);
        if (!drawn) {
            std::fprintf(stderr, "the text of line %d was never drawn\n", i);
            ok = false;
            break;
        }
        latencies.push_back(std::chrono::duration<double, std::milli>(*drawn - written).count());
    }
    // The mode is put back to idle, then the link and the runner are stopped, even after a
    // failure.
    session.mode = MODE_IDLE;
    (void)link.Stop(kStopWaitForeverMs);
    runner.Stop();
    if (!ok) return false;
    std::printf("latency, last byte of a live line written to its walkthrough text drawn, %d lines:\n", samples);
    std::printf("  median %.2f ms, 99th percentile %.2f ms, max %.2f ms\n", percentile(latencies, 0.5),
                percentile(latencies, 0.99), percentile(latencies, 1.0));
    return true;
}

}  // namespace

int main(int argc, char** argv) {
    int steps = 100000;
    int samples = 600;
    for (int i = 1; i + 1 < argc; i += 2) {
        const std::string option = argv[i];
        if (option == "--steps") steps = std::max(1, std::atoi(argv[i + 1]));
        if (option == "--samples") samples = std::max(1, std::atoi(argv[i + 1]));
    }
    // The step cost always runs and never affects the exit code, which depends only on the latency
    // measurement.
    measureStepCost(steps);
    const auto folder = std::filesystem::temp_directory_path() /
                        ("oriel-bench-" + std::to_string(SteadyClock::now().time_since_epoch().count()));
    std::filesystem::create_directories(folder);
    const bool ok = measureLatency(folder.string(), samples);
    std::error_code ignored;
    std::filesystem::remove_all(folder, ignored);
    return ok ? 0 : 1;
}
