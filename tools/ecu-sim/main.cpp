// ecu-sim: the simulated algorithm ECU on a pseudo-terminal linked as COM<n>.
#include <atomic>
#include <chrono>
#include <csignal>
#include <deque>
#include <iostream>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "EcuSimulator.h"
#include "SimulatorOptions.h"
#include "platform/posix/BackgroundInput.h"
#include "platform/posix/PosixFolders.h"
#include "platform/posix/PseudoTerminal.h"
#include "platform/posix/SerialPortNames.h"

namespace {

std::atomic<bool> stopSignal{false};

void onSignal(int) { stopSignal = true; }

/// Control lines typed by an operator or written by a test, read on a thread of their own so
/// that the line to the tool never waits for them.
class ControlChannel {
public:
    ControlChannel() {
        std::thread([this] {
            std::string line;
            while (std::getline(std::cin, line)) {
                std::lock_guard lock(mutex_);
                lines_.push_back(line);
            }
        }).detach();
    }
    std::vector<std::string> Take() {
        std::lock_guard lock(mutex_);
        std::vector<std::string> taken(lines_.begin(), lines_.end());
        lines_.clear();
        return taken;
    }

private:
    std::mutex mutex_;
    std::deque<std::string> lines_;
};

/// How long a dropped line stays down.
constexpr std::int64_t kLineDownMs = 3000;

/// A new pseudo-terminal linked as `link`; nullptr with `error` set.
std::unique_ptr<oriel::PseudoTerminal> openLinkedTerminal(const std::string& link, std::string& error) {
    auto terminal = oriel::PseudoTerminal::Create(error);
    if (terminal && !terminal->LinkAs(link, error)) terminal.reset();
    return terminal;
}

std::int64_t nowMs() {
    using namespace std::chrono;
    return duration_cast<milliseconds>(steady_clock::now().time_since_epoch()).count();
}

}  // namespace

int main(int argc, char** argv) {
    using namespace oriel;
    std::string error;
    const auto options = sim::ParseOptions(std::vector<std::string>(argv + 1, argv + argc), error);
    if (!options) {
        if (error.empty()) {
            std::cout << sim::HelpText();
            return 0;
        }
        std::cerr << "ecu-sim: " << error << "\n";
        return 2;
    }

    const std::string portsFolder =
        options->portsFolder.empty() ? PortsFolderIn(PosixFolders().documentsFolder()) : options->portsFolder;
    const std::string link = portsFolder + "/COM" + std::to_string(options->port);
    auto terminal = openLinkedTerminal(link, error);
    if (!terminal) {
        std::cerr << "ecu-sim: " << error << "\n";
        return 1;
    }
    keepRunningWhenInBackground();
    std::signal(SIGINT, onSignal);
    std::signal(SIGTERM, onSignal);
    std::cout << "ready COM" << options->port << " " << terminal->DevicePath() << " (" << link << ")"
              << std::endl;

    sim::EcuSimulator simulator(*options);
    ControlChannel control;
    // Bytes the tool has not taken yet stay queued, as in a UART's buffer, so that a long block
    // is never cut short; a tool that stops reading for good stops the queue growing.
    constexpr std::size_t kMaxUnsent = 4 * 1024 * 1024;
    std::string unsent;
    std::int64_t lineBackAt = 0;
    while (!stopSignal && !simulator.QuitRequested()) {
        std::string received;
        if (terminal) {
            terminal->Read(received, 2);
        } else {
            std::this_thread::sleep_for(std::chrono::milliseconds(2));
        }
        const std::int64_t now = nowMs();
        if (!received.empty()) simulator.Receive(received, now);
        for (const auto& line : control.Take()) std::cout << simulator.Control(line) << std::endl;
        simulator.Tick(now);

        if (simulator.TakeLinkDrop()) {
            // The tool sees the line hang up, as when a cable is pulled; the ECU is back on the
            // same COM link a little later, on a new device.
            terminal.reset();
            unsent.clear();
            lineBackAt = now + kLineDownMs;
            std::cout << "ecu-sim: line dropped" << std::endl;
        }
        if (!terminal && now >= lineBackAt) {
            terminal = openLinkedTerminal(link, error);
            if (!terminal) {
                std::cerr << "ecu-sim: " << error << "\n";
                return 1;
            }
            std::cout << "ecu-sim: line back COM" << options->port << " " << terminal->DevicePath() << std::endl;
        }
        const std::string out = simulator.TakeOutput(now);
        if (!terminal) continue;
        if (unsent.size() < kMaxUnsent) unsent += out;
        if (!unsent.empty()) unsent.erase(0, terminal->Write(unsent, 0));
    }
    std::cout << "ecu-sim: ended" << std::endl;
    return 0;
}
