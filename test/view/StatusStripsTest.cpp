/*
 * Tests the free functions behind the nine status strips, namely each strip's rectangle, its image
 * for a status and its status from the record and the connection, and then the view's DiagramStyle
 * drawing of them through the recording canvas.
 */
#include "view/StatusStrips.h"

#include <gtest/gtest.h>

#include "ViewFixture.h"
#include "view/DiagramStyle.h"

namespace oriel {
namespace {

// At full HD every strip is 119 by 7 at y 86; only the x changes with the strip index.
TEST(StatusStripsTest, StripsAreAsWideAsTheButtonsAtFullHd) {
    const ScreenMetrics metrics = ScreenMetrics::forScreen(1920, 1080);
    EXPECT_EQ(statusStripRect(metrics, 0), (RectF{547, 86, 119, 7}));
    EXPECT_EQ(statusStripRect(metrics, 2), (RectF{844, 86, 119, 7}));
    EXPECT_EQ(statusStripRect(metrics, 8), (RectF{1618, 86, 119, 7}));
}

// Only TEST_SUCCESS maps to the achieved image and TEST_IN_PROGRESS to its own; every other
// status, skipped included, maps to not achieved.
TEST(StatusStripsTest, ColourByStatus) {
    struct Case {
        std::int32_t status;
        int image;
    };
    for (const Case& c : {Case{TEST_NOT_DONE, image::StripNotAchieved}, Case{TEST_IN_PROGRESS, image::StripInProgress},
                          Case{TEST_TIMED_OUT, image::StripNotAchieved}, Case{TEST_FAILED, image::StripNotAchieved},
                          Case{TEST_SUCCESS, image::StripAchieved}, Case{TEST_SKIPPED, image::StripNotAchieved}}) {
        EXPECT_EQ(statusStripImage(c.status), c.image) << c.status;
    }
}

// The expected array follows button order: strips 0 and 1 are vehicle and sensor data, then
// walkthrough, triggers, calibration, clearance (record index 4, in progress), ELM (record index
// 3, failed), turn, and export. Without the ECU, strips from 2 on report TEST_NOT_DONE.
TEST(StatusStripsTest, WhatEachStripShowsWithAndWithoutTheEcu) {
    InstallationRecord record;
    record.vehicleDataStatus = TEST_SUCCESS;
    record.sensorDataStatus = TEST_IN_PROGRESS;
    // Walkthrough, triggers, calibration passed; ELM failed; clearance in progress; turn passed.
    record.testStatus = {TEST_SUCCESS, TEST_SUCCESS, TEST_SUCCESS, TEST_FAILED, TEST_IN_PROGRESS, TEST_SUCCESS};
    record.configurationExported = true;
    // Strip 8 stays not done although the configuration was exported, because the other statuses
    // have not all passed.
    const std::array<std::int32_t, 9> connected = {TEST_SUCCESS, TEST_IN_PROGRESS, TEST_SUCCESS,
                                                   TEST_SUCCESS, TEST_SUCCESS,     TEST_IN_PROGRESS,
                                                   TEST_FAILED,  TEST_SUCCESS,     TEST_NOT_DONE};
    for (int k = 0; k < kStatusStripCount; ++k) {
        EXPECT_EQ(statusStripStatus(record, true, k), connected[static_cast<std::size_t>(k)]) << "strip " << k;
        EXPECT_EQ(statusStripStatus(record, false, k), k < 2 ? connected[static_cast<std::size_t>(k)] : TEST_NOT_DONE)
            << "strip " << k << " without the ECU";
    }

    // Strip 8 reaches TEST_SUCCESS only with every status passed and the export flag set; clearing
    // the flag alone drops it back.
    record.sensorDataStatus = TEST_SUCCESS;
    record.testStatus.fill(TEST_SUCCESS);
    EXPECT_EQ(statusStripStatus(record, true, 8), TEST_SUCCESS) << "everything passed and exported";
    record.configurationExported = false;
    EXPECT_EQ(statusStripStatus(record, true, 8), TEST_NOT_DONE);
}

// The fixture is not connected, so with every test passed strip 2 is still drawn red, and strip 1
// is red because sensor data was never accepted.
TEST(StatusStripsTest, DrawnWholeImagesIntoTheStripRectangles) {
    ViewFixture fixture;
    fixture.record.update([](InstallationRecord& r) { r.testStatus.fill(TEST_SUCCESS); r.vehicleDataStatus = TEST_SUCCESS; });
    fixture.view.diagram().DrawStatusStrips();
    const auto images = fixture.canvas.ops(fakes::CanvasOp::Kind::Image);
    ASSERT_EQ(images.size(), 9u);
    EXPECT_EQ(images[0].imageId, image::StripAchieved);
    EXPECT_EQ(images[1].imageId, image::StripNotAchieved);
    EXPECT_EQ(images[2].imageId, image::StripNotAchieved) << "disconnected: red from the third strip on";
    EXPECT_EQ(images[2].rect, statusStripRect(fixture.metrics, 2));

    fixture.canvas.clear();
    // With the fake's surface switched off nothing is drawn and the debug output's last line
    // reports it.
    fixture.canvas.setSurface(false, false);
    fixture.view.diagram().DrawStatusStrips();
    EXPECT_TRUE(fixture.canvas.ops(fakes::CanvasOp::Kind::Image).empty());
    EXPECT_EQ(fixture.debug.lines().back(), "Drawing dialog not found.");
}

}  // namespace
}  // namespace oriel
