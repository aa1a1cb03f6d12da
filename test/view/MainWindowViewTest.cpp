#include <gtest/gtest.h>

#include "ViewFixture.h"

namespace oriel {
namespace {

int firstAxleArrowsDrawn(const fakes::RecordingCanvas& canvas) {
    int arrows = 0;
    for (const auto& op : canvas.ops(fakes::CanvasOp::Kind::Image)) {
        if (op.imageId == 149 || op.imageId == 150) ++arrows;
    }
    return arrows;
}

// The editor asks for the first-axle guide while axle 1 has no distance; the repaint that
// follows every entry must keep it, and drop it once the axle has its distance.
TEST(MainWindowViewTest, TheFirstAxleGuideSurvivesRepaintsUntilTheAxleHasItsDistance) {
    ViewFixture fixture;
    fixture.putKnownVehicle(FITTING_LEFT);
    fixture.record.update([](InstallationRecord& r) { r.axleDistance[0] = 0; });
    fixture.session.mode = MODE_VEHICLE_PAGE;

    fixture.view.requestFirstAxleGuide();
    EXPECT_EQ(firstAxleArrowsDrawn(fixture.canvas), 1) << "drawn at once";

    fixture.canvas.clear();
    fixture.view.PaintWindow({kNoFile, kNoFile});
    EXPECT_EQ(firstAxleArrowsDrawn(fixture.canvas), 1) << "kept by the repaint";

    fixture.record.update([](InstallationRecord& r) { r.axleDistance[0] = 1.5; });
    fixture.canvas.clear();
    fixture.view.PaintWindow({kNoFile, kNoFile});
    EXPECT_EQ(firstAxleArrowsDrawn(fixture.canvas), 0) << "gone once the axle is entered";

    fixture.record.update([](InstallationRecord& r) { r.axleDistance[0] = 0; });
    fixture.canvas.clear();
    fixture.view.PaintWindow({kNoFile, kNoFile});
    EXPECT_EQ(firstAxleArrowsDrawn(fixture.canvas), 0) << "not back without a new request";
}

}  // namespace
}  // namespace oriel
