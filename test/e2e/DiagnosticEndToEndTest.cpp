// Diagnostic mode against ecu-sim: a fast stream shown and logged through the real link and
// test thread, the rows checked by the system time that counts up by one per record.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "SimulatedEcuFixture.h"
#include "session/Mode.h"

namespace oriel {
namespace {

using namespace std::chrono_literals;

constexpr const char* kDataFolder = "/home/fitter/Documents/Oriel Vantage/Diagnostic Data";

class DiagnosticEndToEndTest : public SimulatedEcuFixture {
protected:
    /// The SysTime of every record shown, in order (the last line of each screen text).
    std::vector<long> shownSysTimes() const {
        std::vector<long> values;
        for (const std::string& text : diagnosticScreen.texts()) {
            if (text.rfind("Diagnostic Mode:", 0) != 0) continue;
            values.push_back(std::stol(text.substr(text.rfind('\n') + 1, 8)));
        }
        return values;
    }

    /// The SysTime of every row of a data file, in order.
    std::vector<long> rowSysTimes(const std::string& name, char separator) const {
        const std::string file = fake.files.file(std::string(kDataFolder) + "/" + name).value_or("");
        std::vector<long> values;
        for (std::size_t at = 0; at < file.size();) {
            const std::size_t end = std::min(file.find("\r\n", at), file.size());
            const std::string line = file.substr(at, end - at);
            at = end + 2;
            if (line.size() > 9 && line[8] == separator && line[0] >= '0' && line[0] <= '9') {
                values.push_back(std::stol(line.substr(0, 8)));
            }
        }
        return values;
    }
};

// A few thousand records at 25 times the ECU's rate (a rate the tool keeps up with while other
// tests load the machine, so that the heartbeats are never held up behind a backlog of lines),
// stopped by the fitter: the first record only opens
// the run, and every later one is in both files exactly once and in order, the last ones
// (taken since the last write) included.
TEST_F(DiagnosticEndToEndTest, AFastRunStoppedByTheFitterKeepsEveryRecordAfterTheFirstOnce) {
    fake.files.putFolder(kDataFolder);
    startSimulator({"--rate", "250", "--scenario", "diagnostic"});
    connection.ConnectSequence();
    ASSERT_TRUE(session.connected.load());

    diagnostic.Start();
    ASSERT_EQ(session.mode.load(), MODE_DIAGNOSTIC);
    ASSERT_TRUE(waitFor([&] { return diagnostic.sampleCount() >= 2505; }, 60s))
        << diagnostic.sampleCount() << " records; boxes: " << ::testing::PrintToString(boxCaptions());
    diagnostic.Stop();
    diagnosticWriter.WaitUntilWritten();

    const std::vector<long> shown = shownSysTimes();
    ASSERT_GE(shown.size(), 2505u);
    for (std::size_t i = 1; i < shown.size(); ++i) ASSERT_EQ(shown[i], shown[i - 1] + 1) << "no record lost on the link";
    std::vector<long> expected(shown.begin() + 1, shown.end());
    EXPECT_EQ(rowSysTimes("OrielDiagnosticData.csv", ','), expected);
    EXPECT_EQ(rowSysTimes("OrielDiagnosticData.txt", '\t'), expected);
    EXPECT_EQ(diagnosticScreen.count("Unable to save Diagnostic Data."), 0);
    EXPECT_EQ(diagnosticScreen.lastText(), "Diagnostic mode ended.");
}

}  // namespace
}  // namespace oriel
