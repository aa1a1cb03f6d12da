/*
 * Checks the control positions computed for a screen size. It covers the top row of nine test
 * buttons, the sensor and axle rows, and a rule that each dialog template control is placed
 * exactly once unless it has its own rectangle. It also checks that the rows do not overlap at
 * 1920x1080 and 1200x960, and that LayoutControls moves the controls and requests one repaint. The
 * expected rectangles are pixel values at full HD, where the area is 1492 pixels wide.
 */
#include "view/ControlLayout.h"

#include <gtest/gtest.h>

#include <set>

#include "ViewFixture.h"
#include "resources/ControlIds.h"
#include "resources/ControlRows.h"
#include "resources/MainDialogTemplate.h"
#include "view/StatusStrips.h"

namespace oriel {
namespace {

// Treats edges as open: rectangles that only touch do not overlap, e.g. a.x 0 with width 10 and
// b.x 10 gives 10 < 10, which is false.
bool overlap(const Rect& a, const Rect& b) {
    return a.x < b.x + b.width && b.x < a.x + a.width && a.y < b.y + b.height && b.y < a.y + a.height;
}

Rect placed(const std::vector<ControlPlacement>& layout, int id) {
    for (const auto& placement : layout) {
        if (placement.id == id) return placement.rect;
    }
    // A missing id records a failure but returns an empty Rect, so the rest of the test still
    // runs.
    ADD_FAILURE() << "control " << id << " is not placed";
    return {};
}

TEST(ControlLayoutTest, TopRowAtFullHd) {
    const ScreenMetrics metrics = ScreenMetrics::forScreen(1920, 1080);
    EXPECT_EQ(metrics.areaWidth, 1492);
    EXPECT_EQ(topButtonRect(metrics, 0), (Rect{547, 10, 119, 76}));
    EXPECT_EQ(topButtonRect(metrics, 1), (Rect{666, 10, 119, 76}));
    // Button 2 is offset by two and a half widths rather than two: 2.5 × 119 = 297.5 is cut to
    // 297, and 547 + 297 = 844.
    EXPECT_EQ(topButtonRect(metrics, 2).x, 844) << "547 + int(2.5 x 119)";
    EXPECT_EQ(topButtonRect(metrics, 8).x, 547 + 9 * 119);
}

TEST(ControlLayoutTest, SensorRowLabelsMoveLeftForTwoDigits) {
    const auto layout = controlLayout(ScreenMetrics::forScreen(1920, 1080));
    EXPECT_EQ(placed(layout, kSensorRows[8].label), (Rect{72, 412, 40, 15}));
    // The tenth row's two-digit label sits 3 pixels further left (69 against 72) than the ninth
    // row's.
    EXPECT_EQ(placed(layout, kSensorRows[9].label), (Rect{69, 436, 40, 15}));
    EXPECT_EQ(placed(layout, kAxleRows[6].typeCombo), (Rect{248, 537, 72, 108}));
}

TEST(ControlLayoutTest, EveryControlOfTheTemplateIsPlacedOnceOrHasItsOwnPlace) {
    const auto layout = controlLayout(ScreenMetrics::forScreen(1920, 1080));
    std::set<int> ids;
    for (const auto& placement : layout) {
        EXPECT_TRUE(ids.insert(placement.id).second) << placement.id << " placed twice";
        EXPECT_NE(findMainDialogControl(placement.id), nullptr) << placement.id << " is not in the dialog";
    }
    for (const ControlDefinition& control : mainDialogControls()) {
        const bool hasOwnPlace = control.rect.width > 0 && control.rect.height > 0;
        // Exactly one of the two must hold for each control: it is placed once by the layout, or
        // the template gives it a positive size, never both and never neither.
        EXPECT_NE(ids.count(control.id) == 1, hasOwnPlace) << control.id;
    }
}

// The rows of controls that are on screen together must not run into each other on the
// largest and on the smallest screen the program accepts.
TEST(ControlLayoutTest, RowsDoNotOverlapOnLargeAndSmallScreens) {
    using namespace control;
    for (const auto& [width, height] : {std::pair{1920, 1080}, std::pair{1200, 960}}) {
        SCOPED_TRACE(std::to_string(width) + "x" + std::to_string(height));
        const ScreenMetrics metrics = ScreenMetrics::forScreen(width, height);
        const auto layout = controlLayout(metrics);
        // Compares the eight neighbouring pairs of the nine top buttons, and checks that each
        // status strip starts at its button's x.
        for (int k = 0; k + 1 < 9; ++k) {
            EXPECT_FALSE(overlap(topButtonRect(metrics, k), topButtonRect(metrics, k + 1))) << k;
            EXPECT_EQ(statusStripRect(metrics, k).x, topButtonRect(metrics, k).x) << "strip under button " << k;
        }
        EXPECT_LE(topButtonRect(metrics, 8).x + topButtonRect(metrics, 8).width, width);
        // The combo's own height is its drop-down list; its closed box is one line.
        Rect combo = placed(layout, ComPortCombo);
        // Only the closed box of the combo counts here, so its height is cut to one 24-pixel line
        // before the overlap checks.
        combo.height = 24;
        const Rect label = placed(layout, ComPortLabel);
        EXPECT_GE(combo.x - (label.x + label.width), 3) << "the label keeps clear of its list";
        const std::vector<Rect> connectionRow = {placed(layout, RefreshComPorts), placed(layout, ComPortLabel), combo,
                                                 placed(layout, Connect), placed(layout, Disconnect),
                                                 placed(layout, ConnectionStateBox)};
        for (std::size_t a = 0; a < connectionRow.size(); ++a) {
            for (std::size_t b = a + 1; b < connectionRow.size(); ++b) {
                EXPECT_FALSE(overlap(connectionRow[a], connectionRow[b])) << a << " and " << b;
            }
            // The bottom limit is 95% of the screen height less 25, e.g. 960 × 0.95 = 912, minus
            // 25 gives 887.
            EXPECT_LE(connectionRow[a].y + connectionRow[a].height, static_cast<int>(height * 0.95) - 25)
                << "under the menu bar, inside the window";
        }
    }
}

TEST(ControlLayoutTest, LayoutControlsMovesEveryControlAndAsksForAPaint) {
    ViewFixture fixture;
    fixture.view.LayoutControls();
    EXPECT_EQ(fixture.controls.control(control::TriggersTest).rect, (Rect{963, 10, 119, 76}));
    EXPECT_EQ(fixture.controls.control(control::Connect).rect, (Rect{980, 894, 149, 56}));
    EXPECT_EQ(fixture.canvas.ops(fakes::CanvasOp::Kind::Invalidate).size(), 1u);
}

}  // namespace
}  // namespace oriel
