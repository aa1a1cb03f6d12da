// Each way the ECU can fail, against each operation that talks to it: the operation ends with the
// text the fitter is meant to read within a bounded time, the installation file still loads, and
// the ECU can be connected to again once it behaves. With ORIEL_FAULT_TABLE=<file> every case
// appends its row (operation, failure, what the fitter read, seconds to the end) to that file;
// scripts/fault-table.sh turns the rows into docs/fault-table.md.
#include <gtest/gtest.h>

#include <cctype>
#include <chrono>
#include <cstdlib>
#include <fstream>
#include <functional>
#include <iomanip>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "FaultCases.h"
#include "SimulatedEcuFixture.h"
#include "installation/InstallationFileFormat.h"
#include "link/FirmwareUpload.h"
#include "support/FirmwareImages.h"
#include "session/Mode.h"

namespace oriel {
namespace {

using namespace std::chrono_literals;
using Clock = std::chrono::steady_clock;

class FaultTableTest : public SimulatedEcuFixture, public ::testing::WithParamInterface<FaultCase> {
protected:
    /// Every text the fitter has been shown so far: status messages, box captions and box texts.
    std::vector<std::string> textsShown() const {
        std::vector<std::string> texts = view.statusMessages();
        for (const auto& box : fake.dialogs.boxes()) {
            texts.push_back(box.caption);
            texts.push_back(box.text);
        }
        return texts;
    }

    bool shown(const std::string& text) const {
        for (const auto& candidate : textsShown())
            if (candidate.find(text) != std::string::npos) return true;
        return false;
    }

    void appendRow(const FaultCase& fault, double seconds) const {
        const char* file = std::getenv("ORIEL_FAULT_TABLE");
        if (file == nullptr) return;
        std::ostringstream row;
        row << "| " << fault.operation << " | " << fault.failure << " | " << fault.expectedEnd << " | " << std::fixed
            << std::setprecision(1) << seconds << " s | " << fault.limitSeconds << " s |\n";
        std::ofstream(file, std::ios::app) << row.str();
    }

    FaultTableTest() {
        fake.files.putFolder("/opt/oriel/Firmware");
        fake.files.putFile(kFirmware, test_data::firmwareImage(4096 + 100, "1.07"));
    }

    ~FaultTableTest() override {
        for (auto& helper : helpers_) helper.join();
    }

    FaultEnvironment environment() {
        FaultEnvironment env;
        env.connect = [this] { upgrading.ConnectSequence(); };
        env.disconnect = [this] { upgrading.DisconnectButton(); };
        env.control = [this](const std::string& command) { return control(command); };
        env.cutLine = [this] { simulator->Kill(); };
        env.restartSimulator = [this] { relaunchSimulator(); };
        env.meanwhile = [this](int delayMs, std::function<void()> action) {
            helpers_.emplace_back([delayMs, action = std::move(action)] {
                std::this_thread::sleep_for(std::chrono::milliseconds(delayMs));
                action();
            });
        };
        return env;
    }

    /// The simulated ECU started afresh, behaving, on the same COM link.
    void relaunchSimulator() {
        for (auto& helper : helpers_) helper.join();
        helpers_.clear();
        simulator->Kill();
        simulator = ChildProcess::Start(
            {ECU_SIM_PATH, "--ports-folder", portsFolder_.string(), "--port", std::to_string(kPort)});
        ASSERT_TRUE(simulator);
        const auto ready = simulator->ReadLine(5000);
        ASSERT_TRUE(ready.has_value());
    }

    static constexpr const char* kFirmware = "/opt/oriel/Firmware/K417_FW";
    FirmwareUpload firmware{FirmwareUploadServices{link, fake.files, fake.dialogs, view, clock, fake.debug, kFirmware}};
    EcuConnection upgrading{ConnectionServices{link, record, installationFiles, view, fake.dialogs, fake.sound,
                                               fake.files, clock, fake.debug, "/opt/oriel/Audio/", kFirmware},
                            ConnectionActions{
                                [this] { return firmware.UploadFirmware() == FirmwareUploadOutcome::Verified; },
                                nullptr, nullptr}};
    std::vector<std::thread> helpers_;
};

TEST_P(FaultTableTest, EndsWithItsMessageInBoundedTimeAndTheEcuCanBeReachedAgain) {
    const FaultCase& fault = GetParam();
    startSimulator(fault.simulatorOptions);
    FaultEnvironment env = environment();
    if (fault.prepare) fault.prepare(env);

    const auto started = Clock::now();
    fault.run(env);
    const bool ended = waitFor([&] { return shown(fault.expectedEnd); }, std::chrono::seconds(fault.limitSeconds));
    const double seconds = std::chrono::duration<double>(Clock::now() - started).count();
    std::string history;
    for (const auto& text : textsShown()) history += "\n  " + text;
    ASSERT_TRUE(ended) << "not shown within " << fault.limitSeconds << " s: \"" << fault.expectedEnd
                       << "\"; shown:" << history;
    EXPECT_LE(seconds, fault.limitSeconds);
    appendRow(fault, seconds);

    // Nothing of the fitter's work is lost: the installation file, when one was saved, loads.
    const auto saved = fake.files.file(record.snapshot().installationFilePath);
    if (saved) {
        EXPECT_TRUE(parseInstallationContent(*saved).has_value());
    }

    // Once the ECU behaves again, it can be reached again.
    for (auto& helper : helpers_) helper.join();
    helpers_.clear();
    fault.recover(env);
    (void)link.commands.DisconnectFromEcu();
    fake.dialogs.answerNextBoxes({MessageResult::Cancel});
    upgrading.ConnectSequence();
    EXPECT_TRUE(session.connected.load() || session.mode.load() == MODE_DOWNLOAD) << "shown:" << history;
}

std::string caseName(const ::testing::TestParamInfo<FaultCase>& info) {
    std::string name = info.param.operation + "_" + info.param.failure;
    for (char& c : name)
        if (!std::isalnum(static_cast<unsigned char>(c))) c = '_';
    return name;
}

INSTANTIATE_TEST_SUITE_P(EveryOperation, FaultTableTest, ::testing::ValuesIn(allFaultCases()), caseName);

}  // namespace
}  // namespace oriel
