/*
 * Computes the nine status strips. For each index k, statusStripStatus picks a status,
 * statusStripImage maps it to a strip image and statusStripRect places it, and statusStrips
 * combines the three into one array. Strips 0 and 1 show the data statuses, 2 to 7 show the tests
 * in kStripTests order, and 8 shows the export.
 */
#include "view/StatusStrips.h"

#include "view/DiagramStyle.h"

namespace oriel {

namespace {

// The strip settings are single precision, as the layout of the strips was tuned with them.
constexpr float kLeftFraction = 0.08f;
// Sets the pixel gap between strips: areaWidth / 2000, truncated.
constexpr float kDivisor = 2000.0f;
constexpr float kWidthFraction = 0.08f;
// Adds half a step after the two data strips and a whole step before the export strip.
constexpr float kGroupGap = 0.5f;

// Tests in the order of their buttons, strips 2 to 7.
constexpr std::array<int, 6> kStripTests = {TEST_INDEX_WALKTHROUGH, TEST_INDEX_TRIGGERS, TEST_INDEX_CALIBRATION,
                                            TEST_INDEX_CLEARANCE,   TEST_INDEX_ELM,      TEST_INDEX_SPEED_AND_TURN};

std::int32_t recordedStatus(const InstallationRecord& r, int k) {
    if (k == 0) return r.vehicleDataStatus;
    if (k == 1) return r.sensorDataStatus;
    if (k <= 7) return r.testStatus[static_cast<std::size_t>(kStripTests[static_cast<std::size_t>(k - 2)])];
    // Strip 8 is achieved only when strips 0 to 7 are all TEST_SUCCESS and the configuration was
    // exported, so a skipped test keeps it not done.
    for (int strip = 0; strip <= 7; ++strip) {
        if (recordedStatus(r, strip) != TEST_SUCCESS) return TEST_NOT_DONE;
    }
    return r.configurationExported ? TEST_SUCCESS : TEST_NOT_DONE;
}

}  // namespace

std::int32_t statusStripStatus(const InstallationRecord& record, bool connected, int k) {
    // While disconnected, only the two data strips show their recorded status.
    if (k >= 2 && !connected) return TEST_NOT_DONE;
    return recordedStatus(record, k);
}

int statusStripImage(std::int32_t status) {
    if (status == TEST_IN_PROGRESS) return image::StripInProgress;
    if (status == TEST_SUCCESS) return image::StripAchieved;
    // Any other status, skipped included, gets the not-achieved image.
    return image::StripNotAchieved;
}

RectF statusStripRect(const ScreenMetrics& m, int k) {
    const float W = static_cast<float>(m.areaWidth);
    const int width = static_cast<int>(W * kWidthFraction);
    const int height = static_cast<int>(m.screenHeight * 0.0065);
    const int y = static_cast<int>(m.screenHeight * 0.0797);
    const float gap = k < 2 ? 0.0f : (k < 8 ? kGroupGap : 2 * kGroupGap);
    const int step = static_cast<int>(W / kDivisor) + width;
    const int left = static_cast<int>(W * kLeftFraction + static_cast<float>(kPageWidth));
    // For example, with areaWidth 1492: width 119, step 119 and left 547, which puts strip 0 at x
    // 547, strip 2 at 844 and strip 8 at 1618.
    const int x = static_cast<int>((static_cast<float>(k) + gap) * static_cast<float>(step) + static_cast<float>(left));
    return toRectF({x, y, width, height});
}

std::array<PlacedImage, kStatusStripCount> statusStrips(const ScreenMetrics& metrics, const InstallationRecord& record,
                                                        bool connected) {
    std::array<PlacedImage, kStatusStripCount> strips;
    for (int k = 0; k < kStatusStripCount; ++k) {
        strips[static_cast<std::size_t>(k)] = {statusStripImage(statusStripStatus(record, connected, k)),
                                               statusStripRect(metrics, k)};
    }
    return strips;
}

}  // namespace oriel
