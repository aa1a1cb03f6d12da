/*
 * Drives the system calibration step with made-up accelerometer records and checks what it shows,
 * plays, stores and saves. Each call to step() runs the step once per record through the shared
 * fixture, and callsContaining() filters the recording screen's calls so that level displays can
 * be counted. The first test repeats a whole run for each mounting, and the second shows how a bad
 * reading restarts the count.
 */
#include "fitting_tests/SystemCalibration.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "TestStepFixture.h"

namespace oriel {
namespace {

constexpr std::int32_t kOneG = 16384;

/// A reading of the accelerometer as the record carries it (16 bits, two's complement).
UdsDataRecord accelerometer(std::int32_t x, std::int32_t y, std::int32_t z) {
    // Negative values are wrapped into the 16-bit unsigned range: for example, -16384 becomes
    // -16384 + 65536 = 49152. Zero and positive values pass unchanged.
    const auto carried = [](std::int32_t value) { return value < 0 ? value + 65536 : value; };
    UdsDataRecord uds;
    uds.imuXlX = carried(x);
    uds.imuXlY = carried(y);
    uds.imuXlZ = carried(z);
    return uds;
}

class SystemCalibrationTest : public TestStepFixture {
protected:
    void SetUp() override {
        calibration.Reset();
        // Six sensors, the calibration test marked in progress and the mode set, so that each step
        // runs as it would under the runner.
        startTest(6, TEST_INDEX_CALIBRATION, MODE_SYSTEM_CALIBRATION);
    }
    void step(const UdsDataRecord& uds, int times = 1) {
        for (int i = 0; i < times; ++i) runStep(calibration, uds);
    }
    std::vector<std::string> callsContaining(const std::string& part) const {
        std::vector<std::string> found;
        for (const auto& call : screen.calls()) {
            if (call.find(part) != std::string::npos) found.push_back(call);
        }
        return found;
    }

    SystemCalibration calibration;
};

struct Mounting {
    const char* name;
    UdsDataRecord reading;
    std::int32_t x, y, z;
};

// The box may be fitted with any face up; 60 good readings in a row store which axis carries
// gravity, the means, the status, and end the test with the file saved.
TEST_F(SystemCalibrationTest, CompletesWithTheFactorsOfTheFaceThatIsUp) {
    const Mounting mountings[] = {
        {"on its side", accelerometer(-kOneG, 0, 0), -1, 0, 0},
        {"upside down", accelerometer(0, 0, kOneG), 0, 0, 1},
    };
    for (const auto& m : mountings) {
        SCOPED_TRACE(m.name);
        // SetUp() is called again so that each mounting starts from a reset calibration and a
        // fresh in-progress test, because gtest runs it only once for the whole test.
        SetUp();
        screen.clear();
        step(m.reading, 59);
        EXPECT_EQ(session.mode.load(), MODE_SYSTEM_CALIBRATION);
        // Each of the first 59 readings shows a level of 0.00, and the mode stays in calibration
        // until the 60th.
        EXPECT_EQ(callsContaining("level 0.00").size(), 59u) << "green, upright";
        step(m.reading);
        EXPECT_EQ(session.mode.load(), MODE_IDLE);
        EXPECT_EQ(status(TEST_INDEX_CALIBRATION), TEST_SUCCESS);
        EXPECT_EQ(storedStatus(TEST_INDEX_CALIBRATION), TEST_SUCCESS);
        const InstallationRecord r = record.snapshot();
        EXPECT_EQ(r.levelAxisSignX, m.x);
        EXPECT_EQ(r.levelAxisSignY, m.y);
        EXPECT_EQ(r.levelAxisSignZ, m.z);
        // Only one axis reads gravity, so the sum is that axis's mean. On its side the X sign is
        // -1 and the sum must be near +10; upside down the Z sign is +1 and the sum must be near
        // -10.
        EXPECT_NEAR(r.levelAccelX + r.levelAccelY + r.levelAccelZ, -10.0 * (m.x + m.y + m.z), 0.01);
        EXPECT_NE(screen.lastText().find("Consecutive good readings 60 / 60  SYSTEM INITIALISED"), std::string::npos);
        const auto calls = screen.calls();
        EXPECT_EQ(std::vector<std::string>(calls.end() - 2, calls.end()),
                  (std::vector<std::string>{"clear level image", "refresh"}))
            << "no image and no tone at the end";
        EXPECT_TRUE(installationSaved());
    }
    // The sound fake is not cleared between mountings, so the tones of both runs are counted: 59
    // each, because the 60th reading plays none.
    EXPECT_EQ(fake.sound.tones(), std::vector<std::string>(2 * 59, "tone 2400 75"));
}

// A tilted reading starts the count again with a red box and a lower tone; a reading without
// any acceleration is bad and silent.
TEST_F(SystemCalibrationTest, BadReadingsShowRedAndStartTheCountAgain) {
    step(accelerometer(0, 0, -kOneG), 3);
    step(accelerometer(4700, 0, -kOneG));  // about 16 degrees
    EXPECT_NE(screen.lastText().find("Consecutive good readings 00 / 60"), std::string::npos);
    // rfind with position 0 matches only at the start, so the last level shown must begin with 16.
    EXPECT_EQ(callsContaining("level ").back().rfind("level 16.", 0), 0u);
    EXPECT_EQ(fake.sound.tones().back(), "tone 1569 50") << "(53 - 16)^2 + 200 Hz";
    step(accelerometer(0, 0, -kOneG));
    EXPECT_NE(screen.lastText().find("Consecutive good readings 01 / 60"), std::string::npos);

    const auto tonesBefore = fake.sound.tones().size();
    step(accelerometer(0, 0, 0));
    EXPECT_NE(screen.lastText().find("Consecutive good readings 00 / 60"), std::string::npos);
    EXPECT_EQ(callsContaining("level ").back().rfind("level 45.00", 0), 0u) << "red";
    EXPECT_EQ(fake.sound.tones().size(), tonesBefore);
    EXPECT_EQ(status(TEST_INDEX_CALIBRATION), TEST_IN_PROGRESS);
}

}  // namespace
}  // namespace oriel
