// ecu-sim: the simulated algorithm ECU on a pseudo-terminal linked as COM<n>.
#include <atomic>
#include <chrono>
#include <csignal>
#include <deque>
#include <iostream>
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

    auto terminal = PseudoTerminal::Create(error);
    if (!terminal) {
        std::cerr << "ecu-sim: " << error << "\n";
        return 1;
    }
    const std::string portsFolder =
        options->portsFolder.empty() ? PortsFolderIn(PosixFolders().documentsFolder()) : options->portsFolder;
    const std::string link = portsFolder + "/COM" + std::to_string(options->port);
    if (!terminal->LinkAs(link, error)) {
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
    // A 19200-baud line carries 1920 bytes a second (10 bits a byte).
    constexpr double kBytesPerMs = 1.92;
    std::int64_t lastSend = nowMs();
    double sendAllowance = 0;
    while (!stopSignal && !simulator.QuitRequested()) {
        std::string received;
        terminal->Read(received, 2);
        const std::int64_t now = nowMs();
        if (!received.empty()) simulator.Receive(received, now);
        for (const auto& line : control.Take()) std::cout << simulator.Control(line) << std::endl;
        simulator.Tick(now);

        std::size_t budget = SIZE_MAX;
        if (options->pace) {
            sendAllowance = std::min(sendAllowance + kBytesPerMs * static_cast<double>(now - lastSend), 256.0);
            budget = static_cast<std::size_t>(sendAllowance);
        }
        lastSend = now;
        const std::string out = simulator.TakeOutput(now, budget);
        if (!out.empty()) {
            const std::size_t sent = terminal->Write(out);
            if (options->pace) sendAllowance -= static_cast<double>(sent);
        }
    }
    std::cout << "ecu-sim: ended" << std::endl;
    return 0;
}
