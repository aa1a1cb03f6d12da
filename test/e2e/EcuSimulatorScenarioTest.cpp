// The live-data scenarios, decoded as the tool decodes them and checked against the rules of
// the installation tests that they are made to pass or fail.
#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "EcuSimulator.h"
#include "link/RecordDecoding.h"

namespace oriel::sim {
namespace {

/// The first `count` live records of a scenario, streamed at 1000 a second and decoded.
std::vector<UdsDataRecord> streamRecords(const std::string& scenario, int count, int sensors = 6,
                                         Mounting mounting = Mounting::Upright) {
    // At 1000 lines a second, each 1 ms tick yields about one record.
    SimulatorOptions options;
    options.scenario = scenario;
    options.sensorCount = sensors;
    options.mounting = mounting;
    options.linesPerSecond = 1000;
    EcuSimulator ecu{options};
    ecu.Receive("UDSON\n", 0);
    std::string lines;
    // Twenty ticks beyond `count` leave a margin so that at least `count` full lines arrive.
    for (std::int64_t t = 0; t <= count + 20; ++t) {
        ecu.Tick(t);
        lines += ecu.TakeOutput(t);
    }
    std::vector<UdsDataRecord> records;
    // The text before the first line feed is dropped, so decoding starts at the second line and
    // stops once `count` records are taken.
    for (std::size_t start = lines.find('\n') + 1; start < lines.size() && static_cast<int>(records.size()) < count;) {
        const std::size_t end = lines.find('\n', start);
        UdsDataRecord record;
        record.rawLine = lines.substr(start, end - start);
        EXPECT_TRUE(ParseUdsRecord(record)) << record.rawLine;
        records.push_back(record);
        start = end + 1;
    }
    // Fewer records than asked means the stream fell short of one line a millisecond.
    EXPECT_EQ(static_cast<int>(records.size()), count);
    return records;
}

// Reads a 16-bit two's-complement value held unsigned: 65535 gives -1, and 32768 gives -32768.
int signed16(std::int32_t value) { return value >= 32768 ? value - 65536 : value; }

// --- The tests' rules, restated as briefly as possible ------------------------------------------

/// Sensor numbers in the order of their first reading below 20.
std::vector<int> walkthroughOrder(const std::vector<UdsDataRecord>& records, int sensors) {
    std::vector<int> order;
    for (const auto& r : records) {
        for (int i = 0; i < sensors; ++i) {
            // Sensor numbers are one-based and each is added only once. Within one record, the
            // lower index comes first.
            if (r.sensor[i] < 20 && std::find(order.begin(), order.end(), i + 1) == order.end()) order.push_back(i + 1);
        }
    }
    return order;
}

/// The triggers test: "pass", or the input that failed it.
std::string triggersOutcome(const std::vector<UdsDataRecord>& records) {
    // `step` 0, 1 and 2 wait for left, right and reverse in turn, and step 3 waits for the end.
    // `count` counts consecutive records of the awaited input.
    int step = 0, count = 0;
    for (const auto& r : records) {
        const int active = r.left + r.right + r.reverse + r.usr;
        const std::array<int, 3> inputs{r.left, r.right, r.reverse};
        if (step == 3) {
            if (++count > 2) return "pass";
            continue;
        }
        const bool only = inputs[step] && active == inputs[step];
        if (only) {
            // The third consecutive record with only the awaited input active moves to the next
            // input, because the count goes 1, 2, 3 and 3 > 2.
            if (++count > 2) step++, count = 0;
        } else if (step == 0 ? active >= 1 : active > 0 && inputs[step - 1] == 0) {
            // The failing input is named in the order right, reverse, left, user, so right and
            // left together report "right".
            return r.right ? "right" : r.reverse ? "reverse" : r.left ? "left" : "user";
        } else {
            // Any other record, an all-off one included, restarts the count.
            count = 0;
        }
    }
    return "unfinished";
}

struct Calibration {
    // Stays -1, with all factors 0, when 60 good readings in a row never occur.
    int completedAt = -1;  ///< record of the 60th consecutive good reading
    std::array<int, 3> factors{};
};

Calibration calibrate(const std::vector<UdsDataRecord>& records) {
    int consecutive = 0;
    for (std::size_t i = 0; i < records.size(); ++i) {
        const float x = signed16(records[i].imuXlX), y = signed16(records[i].imuXlY), z = signed16(records[i].imuXlZ);
        const float a = std::sqrt(x * x + y * y + z * z);
        // p and q are the x and y axes' angles from horizontal, folded so that above 45 degrees
        // counts as 90 - p. A reading with x close to the full magnitude gives p near 90 and so
        // near 0, which lets a sensor lying on its side count as level as well.
        float p = std::fabs(std::asin(x / a) * 180 / 3.14159265359f);
        float q = std::fabs(std::asin(y / a) * 180 / 3.14159265359f);
        if (p > 45) p = 90 - p;
        if (q > 45) q = 90 - q;
        // Both folded angles must be at most 10 degrees, and one worse reading starts the count
        // again.
        consecutive = std::max(p, q) > 10.0f ? 0 : consecutive + 1;
        // A stream that is good from its first record completes at index 59.
        if (consecutive < 60) continue;
        // After scaling, a raw -16384 becomes 10. Above 9 marks the axis that carries gravity with
        // factor -1, and below -9 gives factor +1.
        const std::array<float, 3> g{x / -1638.4f, y / -1638.4f, z / -1638.4f};
        Calibration result{static_cast<int>(i), {}};
        // Both loops stop once a factor is set, so at most one axis is nonzero, and a positive
        // axis is preferred over a negative one.
        for (int axis = 0; axis < 3 && result.factors == std::array<int, 3>{}; ++axis) {
            if (g[axis] > 9.0f) result.factors[axis] = -1;
        }
        for (int axis = 0; axis < 3 && result.factors == std::array<int, 3>{}; ++axis) {
            if (g[axis] < -9.0f) result.factors[axis] = 1;
        }
        // The factors come only from the record that completes the calibration.
        return result;
    }
    return {};
}

/// The record at which a sensor's 13th detection ends the clearance test, or nothing when all
/// 400 records pass.
std::optional<int> clearanceFailsAt(const std::vector<UdsDataRecord>& records, int sensors) {
    // `records` needs at least 400 entries. Any reading other than 254 counts as a detection, and
    // the 13th detection on any one sensor returns that record's index.
    std::array<int, 16> detections{};
    for (int i = 0; i < 400; ++i) {
        for (int s = 0; s < sensors; ++s) {
            if (records[i].sensor[s] != 254 && ++detections[s] > 12) return i;
        }
    }
    return std::nullopt;
}

/// The speed and turn test with the calibration's axis factors: "pass", or why it failed.
std::string speedAndTurnOutcome(const std::vector<UdsDataRecord>& records, std::array<int, 3> factors) {
    // The turn axis is the first one with a nonzero factor from the calibration.
    int axis = 0;
    while (factors[axis] == 0) ++axis;
    auto gyro = [&](const UdsDataRecord& r) {
        return static_cast<float>(signed16(axis == 0 ? r.imuGx : axis == 1 ? r.imuGy : r.imuGz));
    };
    float sum = 0;
    for (int i = 0; i < 50; ++i) sum += gyro(records[i]);
    // The mean gyro reading over the first 50 records is the zero offset, and the checks start
    // after them.
    const float offset = sum / 50;
    int step = 0, stepCount = 0;
    // 999 marks that no pulse speed has been seen yet. A record with bigT 0 sets it to 0, so the
    // next pulse must read within 1.5 of 0.
    double previousPulseSpeed = 999.0;
    for (std::size_t i = 50; i < records.size(); ++i) {
        const UdsDataRecord& r = records[i];
        double pulseSpeed = 0;
        if (r.bigT != 0) {
            // For example, littleT 96000 and bigT 200000 give 96000 * 225 / 720000 = 30.
            pulseSpeed = r.littleT * 225 / (r.bigT * 3.6);
            if (r.littleT >= r.bigT || r.littleT < 48000 || r.littleT > 480000) return "B7";
            if (previousPulseSpeed != 999.0 && std::fabs(pulseSpeed - previousPulseSpeed) > 1.5) return "B7";
        }
        previousPulseSpeed = pulseSpeed;
        // The cast truncates toward zero. A deviation of 1000 gives 1000 * 490 / 65536, about
        // 7.48, before the factor sets the sign.
        const double rate = factors[axis] * static_cast<int>(gyro(r) - offset) * 490.0 / 65536.0;
        if (std::fabs(rate) > 90) return "turn rate too high";
        const bool moving = r.speed > 0.1;
        switch (step) {
            case 0:
                // Post-increment: the seventh moving record advances to step 1, and stops in
                // between do not reset the count.
                if (moving && stepCount++ >= 6) step = 1, stepCount = 0;
                break;
            case 1:
                // Left and right turns share one counter and cancel out: a net 11 left-turn
                // records advance, and a net 11 right-turn records fail.
                if (rate > 1.5 && ++stepCount > 10) step = 2, stepCount = 0;
                if (rate < -1.5 && --stepCount < -10) return "turned right";
                break;
            case 2:
            case 3:
                if (step == 2 && rate > 1.5) stepCount = 0;
                // The first clearly right-turning record moves straight to step 3, and the break
                // keeps that record from being counted.
                if (step == 2 && rate < -0.5) {
                    step = 3, stepCount = 0;
                    break;
                }
                // A net 11 right-turn records move on to reversing, and a net 11 left-turn records
                // fail.
                if (rate < -1.5 && ++stepCount > 10) step = 4, stepCount = 0;
                if (rate > 1.5 && --stepCount < -10) return "turned left";
                break;
            case 4:
                // Six consecutive moving records in reverse pass, and anything else restarts the
                // count.
                stepCount = moving && r.reverse ? stepCount + 1 : 0;
                if (stepCount > 5) return "pass";
                break;
        }
    }
    return "unfinished";
}

// --- The scenarios ------------------------------------------------------------------------------

TEST(EcuSimulatorScenarioTest, IdleShowsNothingDetectedOnFittedSensorsAndCountsSystemTime) {
    const auto records = streamRecords("idle", 20, 5);
    for (int i = 0; i < 20; ++i) {
        // The system time counts up by one per record from 0. With five sensors fitted, the fifth
        // reads 254 and the unfitted sixth reads 253.
        EXPECT_EQ(records[i].system, i);
        EXPECT_EQ(records[i].sensor[4], 254);
        EXPECT_EQ(records[i].sensor[5], 253);
        EXPECT_EQ(records[i].left + records[i].right + records[i].reverse + records[i].usr, 0);
        EXPECT_EQ(records[i].bigT, 0.0);
    }
    // Idle lies upright, so gravity on z gives factor -1 there.
    EXPECT_EQ(calibrate(streamRecords("idle", 100)).factors, (std::array<int, 3>{0, 0, -1}));
}

TEST(EcuSimulatorScenarioTest, WalkthroughPassesInOrderAndFailsWithTwoSensorsSwapped) {
    EXPECT_EQ(walkthroughOrder(streamRecords("walkthrough", 100, 6), 6), (std::vector<int>{1, 2, 3, 4, 5, 6}));
    EXPECT_EQ(walkthroughOrder(streamRecords("walkthrough-wrong-order", 100, 6), 6),
              (std::vector<int>{1, 2, 4, 3, 5, 6}));
    EXPECT_EQ(walkthroughOrder(streamRecords("walkthrough-wrong-order", 100, 3), 3), (std::vector<int>{1, 3, 2}));
    EXPECT_EQ(walkthroughOrder(streamRecords("walkthrough", 200, 16), 16).size(), 16u);
}

TEST(EcuSimulatorScenarioTest, TriggersPassLeftRightReverseAndFailOnTheRightFirst) {
    EXPECT_EQ(triggersOutcome(streamRecords("triggers", 80)), "pass");
    EXPECT_EQ(triggersOutcome(streamRecords("triggers-wrong-order", 80)), "right");
}

TEST(EcuSimulatorScenarioTest, CalibrationCompletesOnEveryFaceButNotTilted) {
    const struct {
        const char* scenario;
        int completedAt;
        std::array<int, 3> factors;
    } cases[] = {
        {"calibration-upright", 59, {0, 0, -1}},
        {"calibration-side", 59, {-1, 0, 0}},
        {"calibration-upside-down", 59, {0, 0, 1}},
        {"calibration-tilted", -1, {}},
        // 30 tipped records, then easing by 1.5 degrees a record: 9 degrees at record 34 is the
        // first good reading.
        {"calibration-settling", 34 + 59, {0, 0, -1}},
    };
    for (const auto& c : cases) {
        // 300 records leave room for the settling case, which completes at index 93.
        const Calibration result = calibrate(streamRecords(c.scenario, 300));
        EXPECT_EQ(result.completedAt, c.completedAt) << c.scenario;
        EXPECT_EQ(result.factors, c.factors) << c.scenario;
    }
}

TEST(EcuSimulatorScenarioTest, ClearancePassesWithAWheelSeenBrieflyAndFailsOnTheGround) {
    const auto clear = streamRecords("clearance", 400);
    EXPECT_EQ(clearanceFailsAt(clear, 6), std::nullopt);
    int wheel = 0;
    for (const auto& r : clear) wheel += r.sensor[2] != 254;
    // The third sensor detects in 8 records, under the 13 that would fail the test.
    EXPECT_EQ(wheel, 8);
    // The detecting variant fails at record index 62.
    EXPECT_EQ(clearanceFailsAt(streamRecords("clearance-detecting", 400), 6), 62);
}

TEST(EcuSimulatorScenarioTest, SpeedAndTurnFollowsTheCalibratedMounting) {
    const struct {
        const char* scenario;
        Mounting mounting;
        std::array<int, 3> factors;
        const char* outcome;
    } cases[] = {
        {"speed-turn", Mounting::Upright, {0, 0, -1}, "pass"},
        {"speed-turn", Mounting::OnSide, {-1, 0, 0}, "pass"},
        {"speed-turn", Mounting::UpsideDown, {0, 0, 1}, "pass"},
        {"speed-turn-wrong-way", Mounting::Upright, {0, 0, -1}, "turned right"},
        {"speed-turn-b7-fault", Mounting::Upright, {0, 0, -1}, "B7"},
    };
    for (const auto& c : cases) {
        // The same speed-turn stream passes in every mounting when its matching factors are used.
        EXPECT_EQ(speedAndTurnOutcome(streamRecords(c.scenario, 200, 6, c.mounting), c.factors), c.outcome)
            << c.scenario << " " << MountingName(c.mounting);
    }
}

TEST(EcuSimulatorScenarioTest, TheDiagnosticStreamCountsEveryRecordAtRatesUpToAHundredAndMore) {
    for (const int rate : {10, 100, 250}) {
        SimulatorOptions options;
        options.scenario = "diagnostic";
        options.linesPerSecond = rate;
        EcuSimulator ecu{options};
        ecu.Receive("UDSON\n", 0);
        std::string lines;
        for (std::int64_t t = 0; t < 4000; ++t) {
            // A pause holds the stream back without losing or repeating a record.
            if (t == 1500) ecu.Receive("DAQPAUSE\n", t);
            if (t == 2000) ecu.Receive("DAQUNPAUSE\n", t);
            ecu.Tick(t);
            lines += ecu.TakeOutput(t);
        }
        int expected = 0;
        // The System: values must run 0, 1, 2 and so on with no gap or repeat, across the pause as
        // well.
        for (std::size_t at = lines.find("System:"); at != std::string::npos; at = lines.find("System:", at + 1)) {
            ASSERT_EQ(std::stoi(lines.substr(at + 7)), expected) << rate << " a second";
            ++expected;
        }
        // 3.5 s of streaming less the first period.
        EXPECT_NEAR(expected, 3.5 * rate, 2) << rate << " a second";
    }
}

TEST(EcuSimulatorScenarioTest, TheDiagnosticScenarioMovesEveryField) {
    const auto records = streamRecords("diagnostic", 200);
    std::set<double> speeds, turns, bigTs;
    std::array<std::set<int>, 4> inputs;
    std::set<int> readings;
    for (const auto& r : records) {
        speeds.insert(r.speed), turns.insert(r.turnRate), bigTs.insert(r.bigT);
        inputs[0].insert(r.usr), inputs[1].insert(r.left), inputs[2].insert(r.right), inputs[3].insert(r.reverse);
        readings.insert(r.sensor.begin(), r.sensor.begin() + 6);
    }
    // The sets hold distinct values, so each check shows that a field varies rather than what it
    // reads.
    EXPECT_GT(speeds.size(), 50u);
    EXPECT_GT(turns.size(), 50u);
    EXPECT_GT(*bigTs.rbegin(), 99999999.0);  // beyond what the screen shows
    for (const auto& input : inputs) EXPECT_EQ(input, (std::set<int>{0, 1}));
    EXPECT_TRUE(readings.count(253) && readings.count(254));
    EXPECT_GT(readings.size(), 20u);
}

TEST(EcuSimulatorScenarioTest, AScenarioChosenOnTheControlChannelStartsWithTheNextRecord) {
    SimulatorOptions options;
    options.linesPerSecond = 1000;
    EcuSimulator ecu{options};
    ecu.Receive("UDSON\n", 0);
    for (std::int64_t t = 0; t <= 50; ++t) ecu.Tick(t);
    EXPECT_EQ(ecu.Control("scenario calibration-side"), "ok: scenario calibration-side");
    EXPECT_EQ(ecu.Stream().CurrentMounting(), Mounting::OnSide);
    EXPECT_EQ(ecu.Control("scenario nothing"), "error: unknown scenario \"nothing\"");
    EXPECT_EQ(ecu.Control("scenario triggers"), "ok: scenario triggers");
    for (std::int64_t t = 51; t <= 65; ++t) ecu.Tick(t);
    // The triggers scenario began at the next record after the switch, so 15 ticks later it is at
    // record 15, and an unknown name was rejected without changing anything.
    EXPECT_EQ(ecu.Stream().ScenarioRecord(), 15);
    EXPECT_EQ(ecu.Control("restart"), "ok: restart triggers");
    // After a restart, the first triggers record has the left input off.
    EXPECT_EQ(ecu.Stream().NextRecord().left, 0);
    EXPECT_NE(ecu.Control("status").find("scenario triggers at record 0"), std::string::npos);
    // The mounting stays as the calibration left it.
    EXPECT_EQ(ecu.Stream().CurrentMounting(), Mounting::OnSide);
}

}  // namespace
}  // namespace oriel::sim
