// Diagnostic mode against ecu-sim on a pseudo-terminal, with the data files on the real disk:
//  1. the tool's CPU use while diagnostic mode runs at 10 records a second;
//  2. a soak: a whole run (36001 records) at a fast rate, then the files checked for missing
//     and repeated rows, and the process's memory at the start and the end of the run.
// Usage: diagnostic_mode_bench [--cpu-seconds S] [--soak-rate N]
#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdio>
#include <ctime>
#include <filesystem>
#include <fstream>
#include <map>
#include <string>
#include <thread>
#include <vector>

#include "fakes/FakePlatform.h"
#include "fakes/RecordingStatusView.h"
#include "fakes/RecordingTestScreen.h"
#include "fitting_tests/DiagnosticMode.h"
#include "fitting_tests/DiagnosticModeStep.h"
#include "fitting_tests/TestRunner.h"
#include "installation/InstallationFiles.h"
#include "link/EcuConnection.h"
#include "link/EcuLink.h"
#include "platform/posix/ChildProcess.h"
#include "platform/posix/PosixFileSystem.h"
#include "platform/posix/SystemClock.h"
#include "platform/posix/TermiosSerialDevice.h"
#include "program/DataFiles.h"
#include "session/Mode.h"

namespace {

using namespace oriel;
using SteadyClock = std::chrono::steady_clock;

// Both the simulator's --port argument and the link's comPort take this number, so the two meet on
// the same port under the ports folder.
constexpr int kPort = 9;

/// Counts what diagnostic mode shows; the drawing itself is the window's.
class CountingScreen final : public DiagnosticScreen {
public:
    // Called once for each text diagnostic mode shows. A save failure is counted only on an exact
    // match of that one message, and the first SysTime is taken once: from the first text that
    // begins with "Diagnostic Mode:".
    void ShowText(const std::string& text) override {
        ++texts;
        if (text == "Unable to save Diagnostic Data.") ++saveFailures;
        if (firstSysTime < 0 && text.rfind("Diagnostic Mode:", 0) == 0) {
            // The SysTime is the eight characters after the text's last line feed, so a text
            // ending "\n00012345" gives 12345.
            firstSysTime = std::stol(text.substr(text.rfind('\n') + 1, 8));
        }
    }
    void ShowTriggerInputs(bool, bool, bool) override {}
    // The last state is kept so that soak can report whether the menu item is still ticked once
    // the run has ended.
    void TickMenuItem(bool on) override { ticked = on; }
    void RefreshControls() override {}
    // These are atomic because soak reads them from the main thread while diagnostic mode runs.
    std::atomic<long> texts{0};
    std::atomic<long> saveFailures{0};
    std::atomic<bool> ticked{false};
    /// The SysTime of the first record shown (on the test thread), -1 before it.
    std::atomic<long> firstSysTime{-1};
};

/// The resident memory of this process in kilobytes.
long residentKilobytes() {
    std::ifstream status("/proc/self/status");
    std::string key;
    // The status file is read one word at a time. Any word other than "VmRSS:" has the rest of its
    // line skipped, up to 4096 characters. A line "VmRSS:   20480 kB" gives 20480. If the file
    // cannot be opened or has no such line, the loop ends and -1 is returned.
    while (status >> key) {
        if (key == "VmRSS:") {
            long kilobytes = 0;
            status >> kilobytes;
            return kilobytes;
        }
        status.ignore(4096, '\n');
    }
    return -1;
}

/// The tool's side: the link, the test thread with diagnostic mode among its steps, real data
/// files.
struct ToolSide {
    // Diagnostic data folders are created on the real disk under the documents folder.
    // Installation files live on the fake file system at /bench/bench.nif. The port is set before
    // link.Start, and the test runner starts last.
    ToolSide(const std::string& portsFolder, const std::string& documents)
        : device(SerialPortFolders{portsFolder}), paths(documents, documents) {
        CreateDataFolders(paths, disk);
        fake.files.putFolder("/bench");
        record.update([](InstallationRecord& r) { r.installationFilePath = "/bench/bench.nif"; });
        link.state.comPort = kPort;
        link.Start();
        testRunner.Start();
    }
    // The link is stopped with no time limit and its result is dropped. The test runner is stopped
    // after it.
    ~ToolSide() {
        (void)link.Stop(kStopWaitForeverMs);
        testRunner.Stop();
    }

    // The connection object lives only for this call. Success is read from session.connected after
    // ConnectSequence, not from a return value.
    bool connect() {
        EcuConnection connection(ConnectionServices{link, record, installationFiles, view, fake.dialogs, fake.sound,
                                                    fake.files,
                                                    clock, fake.debug, "/bench/Audio/", "/bench/K417_FW"},
                                 ConnectionActions{});
        connection.ConnectSequence();
        return session.connected;
    }

    // Members are built in the order written, and many take references to earlier ones in their
    // services. Moving one above a member it uses would hand it an unbuilt object.
    fakes::FakePlatform fake;
    fakes::RecordingStatusView view;
    SystemClock clock;
    TermiosSerialDevice device;
    PosixFileSystem disk;
    DataPaths paths;
    SessionState session;
    EcuLink link{EcuLinkServices{device, session, fake.dialogs, view, clock, fake.debug}};
    SharedInstallationRecord record;
    InstallationFiles installationFiles{record, fake.dialogs, fake.files, clock, fake.debug};
    CountingScreen screen;
    // The writer puts diagnostic rows under paths on the real disk. soak reads them back from
    // there.
    DiagnosticDataWriter writer{paths, disk, fake.debug};
    DiagnosticMode diagnostic{DiagnosticModeServices{session, clock, writer, screen}};
    fakes::RecordingTestScreen testScreen;
    TestStepServices testServices{record, session, installationFiles, testScreen, fake.sound, paths, clock, link.commands};
    // withDiagnosticMode adds diagnostic onto the usual test step list. Records from link.mailbox
    // therefore reach it on the test runner's thread.
    TestRunner testRunner{link.mailbox, testServices, withDiagnosticMode(MakeTestSteps(testServices), diagnostic)};
};

// The simulator runs the "diagnostic" scenario at the given number of records a second. It counts
// as ready once it has printed one line within the 5000 limit passed to ReadLine. Otherwise
// nullptr is returned.
std::unique_ptr<ChildProcess> startSimulator(const std::string& portsFolder, int rate) {
    auto simulator = ChildProcess::Start({ECU_SIM_PATH, "--ports-folder", portsFolder, "--port",
                                          std::to_string(kPort), "--rate", std::to_string(rate), "--scenario",
                                          "diagnostic"});
    if (!simulator || !simulator->ReadLine(5000)) return nullptr;
    return simulator;
}

/// The SysTime of every row of a data file.
std::vector<long> rowSysTimes(const std::string& path, char separator) {
    std::ifstream file(path, std::ios::binary);
    std::vector<long> values;
    std::string line;
    while (std::getline(file, line)) {
        // Only lines longer than nine characters whose first character is a digit and whose ninth
        // is the separator count as rows. Header lines are skipped this way. "00012345,..." gives
        // 12345.
        if (line.size() > 9 && line[8] == separator && line[0] >= '0' && line[0] <= '9') {
            values.push_back(std::stol(line.substr(0, 8)));
        }
    }
    return values;
}

/// "rows, first..last, missing, repeated" of one file.
void reportRows(const char* name, const std::vector<long>& rows, long first, long last) {
    std::map<long, int> seen;
    // Each SysTime is counted by how often it appears. Every value from first to last is then
    // either missing (never seen) or adds its extra copies to repeated. Rows 5, 6, 6, 8 over 5..8
    // give 1 missing (7) and 1 repeated. Rows outside the range count only in the row total. "In
    // order" allows equal neighbours.
    for (long value : rows) ++seen[value];
    long missing = 0, repeated = 0;
    for (long value = first; value <= last; ++value) {
        const auto found = seen.find(value);
        if (found == seen.end()) ++missing;
        else if (found->second > 1) repeated += found->second - 1;
    }
    std::printf("  %s: %zu rows, SysTime %ld..%ld expected, %ld missing, %ld repeated, rows in order: %s\n", name,
                rows.size(), first, last, missing, repeated, std::is_sorted(rows.begin(), rows.end()) ? "yes" : "no");
}

// The simulator is declared before the tool side, so the tool side is destroyed first and its link
// stops while the simulator is still running.
bool measureCpu(const std::string& portsFolder, const std::string& documents, int seconds) {
    auto simulator = startSimulator(portsFolder, 10);
    if (!simulator) return false;
    ToolSide tool(portsFolder, documents);
    if (!tool.connect()) {
        std::fprintf(stderr, "could not connect to ecu-sim\n");
        return false;
    }
    tool.diagnostic.Start();
    // The two-second wait keeps the run's start-up outside the measured span. Records are counted
    // as the difference in sampleCount across that span.
    std::this_thread::sleep_for(std::chrono::seconds(2));  // the run's header written
    const std::uint32_t samplesBefore = tool.diagnostic.sampleCount();
    const std::clock_t cpuBefore = std::clock();
    const auto wallBefore = SteadyClock::now();
    std::this_thread::sleep_for(std::chrono::seconds(seconds));
    // std::clock counts the CPU time of the whole process, all threads included. For example, 0.6
    // s of CPU over 60 s of wall time prints 1.00 %.
    const double cpuSeconds = static_cast<double>(std::clock() - cpuBefore) / CLOCKS_PER_SEC;
    const double wallSeconds = std::chrono::duration<double>(SteadyClock::now() - wallBefore).count();
    const std::uint32_t samples = tool.diagnostic.sampleCount() - samplesBefore;
    tool.diagnostic.Stop();
    std::printf("CPU in diagnostic mode at 10 records a second for %.0f s (link, test thread, file writes):\n",
                wallSeconds);
    std::printf("  %.3f s CPU = %.2f %% of one core; %u records\n", cpuSeconds, 100.0 * cpuSeconds / wallSeconds,
                samples);
    return true;
}

bool soak(const std::string& portsFolder, const std::string& documents, int rate) {
    auto simulator = startSimulator(portsFolder, rate);
    if (!simulator) return false;
    ToolSide tool(portsFolder, documents);
    if (!tool.connect()) {
        std::fprintf(stderr, "could not connect to ecu-sim\n");
        return false;
    }
    // The baseline memory is read after connecting but before the mode starts.
    const long memoryBefore = residentKilobytes();
    const auto wallBefore = SteadyClock::now();
    tool.diagnostic.Start();
    // Resident memory after 1000, 10000, 20000 and 30000 records.
    std::vector<std::pair<std::uint32_t, long>> memory;
    // The loop polls every 200 ms until the mode stops by itself. A run still going after 30
    // minutes ends the soak as a failure.
    while (tool.diagnostic.running()) {
        std::this_thread::sleep_for(std::chrono::milliseconds(200));
        const std::uint32_t samples = tool.diagnostic.sampleCount();
        for (std::uint32_t mark : {1000u, 10000u, 20000u, 30000u}) {
            // A mark is recorded only if it is above the last recorded one, so each mark is
            // recorded at most once. If one poll passes several marks, they all get the same
            // reading. With none recorded and 10500 samples, both 1000 and 10000 are added.
            if (samples >= mark && (memory.empty() ? 0u : memory.back().first) < mark) {
                memory.emplace_back(mark, residentKilobytes());
            }
        }
        if (SteadyClock::now() - wallBefore > std::chrono::minutes(30)) {
            std::fprintf(stderr, "the run did not end within 30 minutes\n");
            return false;
        }
    }
    const double wallSeconds = std::chrono::duration<double>(SteadyClock::now() - wallBefore).count();
    const long memoryAtEnd = residentKilobytes();
    // End memory is taken first. The files are read only after WaitUntilWritten returns, once the
    // writer has finished.
    tool.writer.WaitUntilWritten();
    const DataPaths& paths = tool.paths;
    const auto csv = rowSysTimes(paths.GetDataPath(PATH_DIAGNOSTIC_CSV), ',');
    const auto txt = rowSysTimes(paths.GetDataPath(PATH_DIAGNOSTIC_TXT), '\t');
    // The rate divides the fixed count of 36001 records by the wall time, not the samples counted.
    std::printf("Soak: one whole run at %d records a second, ended by itself after %.1f s (%.0f records/s)\n", rate,
                wallSeconds, 36001.0 / wallSeconds);
    std::printf("  mode after the run: %d, menu item ticked: %s, save failures shown: %ld\n", tool.session.mode.load(),
                tool.screen.ticked ? "yes" : "no", tool.screen.saveFailures.load());
    // An empty CSV ends the soak as a failure before any rows are checked.
    if (csv.empty()) return false;
    // The run's first record writes no row: the rows run from its SysTime + 1 for 36000 records.
    const long first = tool.screen.firstSysTime + 1;
    // first through first + 35999 is exactly 36000 SysTimes, inclusive.
    reportRows("CSV", csv, first, first + 35999);
    reportRows("TXT", txt, first, first + 35999);
    const DiagnosticWriterCounts counts = tool.writer.counts();
    std::printf("  writer: %llu rows written, %llu dropped, %llu failed blocks\n",
                static_cast<unsigned long long>(counts.rowsWritten), static_cast<unsigned long long>(counts.rowsDropped),
                static_cast<unsigned long long>(counts.failedBlocks));
    std::printf("  resident memory: %ld kB before the run", memoryBefore);
    for (const auto& [mark, kilobytes] : memory) std::printf(", %ld kB after %u records", kilobytes, mark);
    std::printf(", %ld kB at its end\n", memoryAtEnd);
    return true;
}

}  // namespace

// Options are read in pairs, and unknown ones are skipped. A lone last argument is ignored. A
// value atoi cannot read gives 0, so it becomes 1. The soak rate is kept within 1..1000.
int main(int argc, char** argv) {
    int cpuSeconds = 60;
    int soakRate = 1000;
    for (int i = 1; i + 1 < argc; i += 2) {
        const std::string option = argv[i];
        if (option == "--cpu-seconds") cpuSeconds = std::max(1, std::atoi(argv[i + 1]));
        if (option == "--soak-rate") soakRate = std::clamp(std::atoi(argv[i + 1]), 1, 1000);
    }
    // The steady clock's count makes the folder name differ from run to run.
    const auto folder = std::filesystem::temp_directory_path() /
                        ("oriel-bench-" + std::to_string(SteadyClock::now().time_since_epoch().count()));
    const auto ports = folder / "Ports";
    const auto documents = folder / "Documents";
    std::filesystem::create_directories(ports);
    // The soak writes under its own documents folder, so its files do not mix with those of the
    // CPU run.
    std::filesystem::create_directories(documents / "soak");
    // The soak runs only if the CPU measurement succeeded. The folder is removed either way, and
    // errors in removing it are ignored.
    const bool ok = measureCpu(ports.string(), documents.string(), cpuSeconds) &&
                    soak(ports.string(), (documents / "soak").string(), soakRate);
    std::error_code ignored;
    std::filesystem::remove_all(folder, ignored);
    return ok ? 0 : 1;
}
