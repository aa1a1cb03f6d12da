// Whole-process measurements of the link on a pseudo-terminal:
//  1. latency from the last byte of a live line written to the terminal to the decoded record
//     reaching the test thread (median and 99th percentile);
//  2. the tool's CPU use while connected to ecu-sim and streaming 10 lines a second.
// Usage: link_session_bench [--samples N] [--cpu-seconds S]
#include <algorithm>
#include <atomic>
#include <chrono>
#include <condition_variable>
#include <cstdio>
#include <ctime>
#include <filesystem>
#include <mutex>
#include <random>
#include <string>
#include <thread>
#include <vector>

#include "fakes/FakePlatform.h"
#include "fakes/RecordingStatusView.h"
#include "installation/InstallationFiles.h"
#include "link/EcuConnection.h"
#include "link/EcuLink.h"
#include "platform/posix/ChildProcess.h"
#include "platform/posix/PseudoTerminal.h"
#include "platform/posix/SystemClock.h"
#include "platform/posix/TermiosSerialDevice.h"

namespace {

using namespace oriel;
using SteadyClock = std::chrono::steady_clock;

constexpr int kPort = 9;

/// The tool's side of the link on real threads, with fake dialogs, files and view.
struct ToolSide {
    // comPort is set before Start.
    explicit ToolSide(const std::string& portsFolder) : device(SerialPortFolders{portsFolder}) {
        link.state.comPort = kPort;
        link.Start();
    }
    ~ToolSide() { (void)link.Stop(kStopWaitForeverMs); }

    fakes::FakePlatform fake;
    fakes::RecordingStatusView view;
    SystemClock clock;
    TermiosSerialDevice device;
    SessionState session;
    EcuLink link{EcuLinkServices{device, session, fake.dialogs, view, clock, fake.debug}};
};

/// A test thread that takes every record and notes when it came.
class RecordTaker {
public:
    // Each wait in ProcessNext is given 20 ms, so the loop gets a chance to see stop_ between
    // records. The arrival time is read before taking the lock, so lock contention is not counted
    // in it.
    explicit RecordTaker(RecordMailbox& mailbox)
        : thread_([this, &mailbox] {
              while (!stop_) {
                  (void)mailbox.ProcessNext(std::chrono::milliseconds(20), [this](const UdsDataRecord& record) {
                      const auto now = SteadyClock::now();
                      std::lock_guard lock(mutex_);
                      // The record's timestamp is cut to an int. This matches the whole-number
                      // timestamps that liveLine writes, so ArrivalOf can find record i by i.
                      arrivals_.emplace_back(static_cast<int>(record.timestamp), now);
                      changed_.notify_all();
                  });
              }
          }) {}
    // thread_ is declared last, so the mutex, condition and list exist before the thread runs. It
    // is joined here, before they are destroyed.
    ~RecordTaker() {
        stop_ = true;
        thread_.join();
    }
    /// The arrival time of the record with this timestamp, waiting up to a second for it.
    std::optional<SteadyClock::time_point> ArrivalOf(int timestamp) {
        std::unique_lock lock(mutex_);
        std::optional<SteadyClock::time_point> found;
        // The predicate scans every arrival each time it wakes. If a timestamp appears twice, the
        // later one is kept. After one second with no match, nullopt is returned.
        changed_.wait_for(lock, std::chrono::seconds(1), [&] {
            for (const auto& [stamp, at] : arrivals_) {
                if (stamp == timestamp) found = at;
            }
            return found.has_value();
        });
        return found;
    }
    std::size_t Count() {
        std::lock_guard lock(mutex_);
        return arrivals_.size();
    }

private:
    std::atomic<bool> stop_{false};
    std::mutex mutex_;
    std::condition_variable changed_;
    std::vector<std::pair<int, SteadyClock::time_point>> arrivals_;
    std::thread thread_;
};

std::string liveLine(int timestamp) {
    // Every field but the timestamp is fixed, and the line ends in a line feed, ready to write to
    // the terminal.
    std::string line = "Timestamp:" + std::to_string(timestamp) + ",System:1,USR:0,Left:0,Right:0,Reverse:0,"
                                                                      "Speed:0.000,Turn Rate:0.000";
    for (int s = 1; s <= 16; ++s) line += ",S" + std::to_string(s) + ":0";
    line += ",Pulse This Iteration:0,Raw Gyro:0,IMU gX:0,IMU gY:0,IMU gZ:0,IMU xlX:0,IMU xlY:0,IMU xlZ:1000,"
            "Status:0,BigT:0.100,LittleT:0.100,Gyro Drift:0\n";
    return line;
}

// The values are sorted in a copy, and the rank is rounded to the nearest index. With 600 values,
// p = 0.99 gives index 593, p = 0.5 gives 300, and p = 1.0 gives the maximum.
double percentile(std::vector<double> values, double p) {
    std::sort(values.begin(), values.end());
    const auto index = static_cast<std::size_t>(p * static_cast<double>(values.size() - 1) + 0.5);
    return values[std::min(index, values.size() - 1)];
}

bool measureLatency(const std::string& portsFolder, int samples) {
    std::string error;
    auto terminal = PseudoTerminal::Create(error);
    // The pseudo-terminal is linked as COM9 in the ports folder, which is the port
    // device.open(kPort) opens. This benchmark writes the lines itself, with no simulator.
    if (!terminal || !terminal->LinkAs(portsFolder + "/COM" + std::to_string(kPort), error)) {
        std::fprintf(stderr, "no pseudo-terminal: %s\n", error.c_str());
        return false;
    }
    ToolSide tool(portsFolder);
    if (!tool.device.open(kPort).opened) return false;
    tool.session.mode = MODE_IDLE;
    RecordTaker taker(tool.link.mailbox);

    // The fixed seed gives the same gaps on each run.
    std::mt19937 random(7);
    std::uniform_int_distribution<int> gapMs(30, 70);  // lines come at no fixed phase to the thread
    std::vector<double> latencies;
    for (int i = 1; i <= samples; ++i) {
        std::this_thread::sleep_for(std::chrono::milliseconds(gapMs(random)));
        const std::string line = liveLine(i);
        // A short write ends the measurement as a failure.
        if (terminal->Write(line) != line.size()) return false;
        // The time is taken after Write returns, so each latency runs from the last byte written
        // to the record's arrival.
        const auto written = SteadyClock::now();
        const auto arrived = taker.ArrivalOf(i);
        if (!arrived) {
            std::fprintf(stderr, "record %d never arrived\n", i);
            return false;
        }
        latencies.push_back(std::chrono::duration<double, std::milli>(*arrived - written).count());
    }
    std::printf("latency, last byte written to record on the test thread, %d lines:\n", samples);
    std::printf("  median %.2f ms, 99th percentile %.2f ms, max %.2f ms\n", percentile(latencies, 0.5),
                percentile(latencies, 0.99), percentile(latencies, 1.0));
    return true;
}

// The simulator streams 10 lines a second. The connection goes through the real ConnectSequence,
// with installation files on the fake file system.
bool measureCpu(const std::string& portsFolder, int seconds) {
    auto simulator = ChildProcess::Start(
        {ECU_SIM_PATH, "--ports-folder", portsFolder, "--port", std::to_string(kPort), "--rate", "10"});
    if (!simulator || !simulator->ReadLine(5000)) return false;
    ToolSide tool(portsFolder);
    SharedInstallationRecord record;
    tool.fake.files.putFolder("/bench");
    record.update([](InstallationRecord& r) { r.installationFilePath = "/bench/bench.nif"; });
    InstallationFiles files(record, tool.fake.dialogs, tool.fake.files, tool.clock, tool.fake.debug);
    EcuConnection connection(ConnectionServices{tool.link, record, files, tool.view, tool.fake.dialogs,
                                                tool.fake.sound, tool.fake.files, tool.clock, tool.fake.debug,
                                                "/bench/Audio/", "/bench/K417_FW"},
                             ConnectionActions{});
    // The taker exists before ConnectSequence, so records are drained from the mailbox from the
    // start.
    RecordTaker taker(tool.link.mailbox);
    connection.ConnectSequence();
    if (!tool.session.connected) {
        std::fprintf(stderr, "could not connect to ecu-sim\n");
        return false;
    }
    const std::size_t recordsBefore = taker.Count();
    // std::clock counts the whole process, so the simulator child is outside the figure.
    const std::clock_t cpuBefore = std::clock();
    const auto wallBefore = SteadyClock::now();
    std::this_thread::sleep_for(std::chrono::seconds(seconds));
    const double cpuSeconds = static_cast<double>(std::clock() - cpuBefore) / CLOCKS_PER_SEC;
    const double wallSeconds = std::chrono::duration<double>(SteadyClock::now() - wallBefore).count();
    const std::size_t records = taker.Count() - recordsBefore;
    // The connection is closed before the counts are printed. Boxes are all the dialog boxes the
    // fake has shown.
    connection.DisconnectButton();
    std::printf("CPU while connected and streaming 10 lines a second for %.0f s:\n", wallSeconds);
    std::printf("  %.3f s CPU = %.2f %% of one core; %zu records, %zu boxes, lost: %s\n", cpuSeconds,
                100.0 * cpuSeconds / wallSeconds, records, tool.fake.dialogs.boxes().size(),
                tool.fake.dialogs.boxes().size() > 1 ? "yes" : "no");
    return true;
}

}  // namespace

int main(int argc, char** argv) {
    int samples = 600;
    int cpuSeconds = 60;
    // Options are read in pairs, and unknown ones are skipped. Each value is at least 1.
    for (int i = 1; i + 1 < argc; i += 2) {
        const std::string option = argv[i];
        if (option == "--samples") samples = std::max(1, std::atoi(argv[i + 1]));
        if (option == "--cpu-seconds") cpuSeconds = std::max(1, std::atoi(argv[i + 1]));
    }
    const auto folder = std::filesystem::temp_directory_path() /
                        ("oriel-bench-" + std::to_string(SteadyClock::now().time_since_epoch().count()));
    std::filesystem::create_directories(folder);
    // The CPU measurement runs only if the latency measurement succeeded.
    const bool ok = measureLatency(folder.string(), samples) && measureCpu(folder.string(), cpuSeconds);
    std::error_code ignored;
    std::filesystem::remove_all(folder, ignored);
    return ok ? 0 : 1;
}
