// The ELM scenario against a run of ELM as the tool makes it: six UDS restarts, the sensors'
// captures after each, the checks of the answering sensors and the activation counters.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "EcuSimulator.h"
#include "ElmScenario.h"
#include "link/RecordDecoding.h"

namespace oriel::sim {
namespace {

/// Runs ELM on `ecu`, which streams at 10 records a second, with the scenario restarted at
/// the run's first record; "complete" or the failure the tool would show.
std::string runElm(EcuSimulator& ecu, const std::string& scenario) {
    std::int64_t now = 0;
    ecu.Receive("HBON\nUDSON\n", now);
    EXPECT_EQ(ecu.Control("scenario " + scenario), "ok: scenario " + scenario);

    const int window[] = {140, 182};
    const int thresholds[] = {60, 35, 35, 35, 35, 60};
    int phase = 0, recordCount = 0, captures = 0;
    std::vector<int> initialSensors;
    std::array<int, 16> counter{};
    std::int64_t udsOnAt = -1;   // a restart under way: when UDSON goes out
    bool waitingForAck = false;
    std::string text;
    for (; now < 120000; ++now) {
        if (udsOnAt == now) {
            ecu.Receive("UDSON\n", now);
            waitingForAck = true;
        }
        if (waitingForAck && now > udsOnAt + 110) return "system not responding";
        ecu.Tick(now);
        text += ecu.TakeOutput(now);
        for (auto end = text.find('\n'); end != std::string::npos; end = text.find('\n')) {
            UdsDataRecord r;
            r.rawLine = text.substr(0, end);
            text.erase(0, end + 1);
            if (r.rawLine == "ACK" && waitingForAck) {
                waitingForAck = false;
                udsOnAt = -1;
                ++phase, recordCount = 0, captures = 0;
                continue;
            }
            if (udsOnAt >= 0 || !ParseUdsRecord(r)) continue;  // records are not taken during a restart

            bool inWindow = captures < 3;
            for (int k : initialSensors) inWindow = inWindow && r.sensor[k] >= window[0] && r.sensor[k] <= window[1];
            if (phase > 0 && inWindow && ++captures == 3) {
                for (int k : initialSensors) counter[k] = r.sensor[k];
            }
            if (recordCount == 0) {
                std::vector<int> current;
                for (int k = 0; k < 16; ++k) {
                    if (r.sensor[k] != 253) current.push_back(k);
                }
                if (phase == 0) initialSensors = current;
                if (phase > 0 && captures == 3 && current != initialSensors) return "sensors changed";
                for (int k : initialSensors) {
                    if (captures == 3 && phase <= 5 && counter[k] - 140 + 1 != phase) return "environment changed";
                }
            }
            if (captures == 3 || phase == 0) ++recordCount;
            if (phase > 0 && captures < 3) continue;
            if (phase == 6) return "complete";
            if (recordCount > thresholds[phase]) {
                ecu.Receive("UDSOFF\n", now);
                udsOnAt = now + 3000;
            }
        }
    }
    return "unfinished";
}

SimulatorOptions elmOptions(int sensors = 6) {
    SimulatorOptions options;
    options.sensorCount = sensors;
    return options;
}

TEST(EcuSimulatorElmTest, ARunCompletesAndLeavesThePositionsForGetElm) {
    EcuSimulator ecu{elmOptions(5)};
    ecu.Receive("GETELM\n", 0);
    EXPECT_EQ(ecu.TakeOutput(0), "32\n" + std::string(32, '\xff'));
    EXPECT_EQ(runElm(ecu, "elm"), "complete");
    EXPECT_EQ(ecu.Stream().UdsRestarts(), kElmRestarts);
    ecu.Receive("GETELM\n", 200000);
    EXPECT_EQ(ecu.TakeOutput(200000), "32\n" + ElmData(5));
    EXPECT_EQ(ElmData(5).substr(0, 6), "\xa0\xa0\xa0\xa0\xa0\xff");
    EXPECT_EQ(ElmData(5).substr(16, 6), "\xaa\xaa\xaa\xaa\xaa\xff");
}

TEST(EcuSimulatorElmTest, FailingVariantsFailForTheirReason) {
    const struct {
        const char* scenario;
        const char* outcome;
    } cases[] = {
        {"elm-late-sensor", "sensors changed"},
        {"elm-counter-off", "environment changed"},
        {"elm-no-ack", "system not responding"},
        {"idle", "unfinished"},  // sensors that never report ELM readings keep the run waiting
    };
    for (const auto& c : cases) {
        EcuSimulator ecu{elmOptions()};
        EXPECT_EQ(runElm(ecu, c.scenario), c.outcome) << c.scenario;
    }
    // The counter is off at the chosen restart, so the run gets that far.
    EcuSimulator ecu{elmOptions()};
    EXPECT_EQ(ecu.Control("elm-counter-off-at 5"), "ok: elm-counter-off-at 5");
    EXPECT_EQ(runElm(ecu, "elm-counter-off"), "environment changed");
    EXPECT_EQ(ecu.Stream().UdsRestarts(), 5);
}

}  // namespace
}  // namespace oriel::sim
