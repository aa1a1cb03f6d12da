/*
 * Works out the main dialog's control rectangles as fractions of the area width and screen height,
 * truncated to whole pixels. Controls to the right of the page column are offset by kPageWidth.
 * controlLayout appends in a fixed order: top row, connection row, vehicle page, hidden buttons,
 * sensor page. That vector order is the order in which the controls are moved. The page layouts
 * and hidden buttons use fixed pixel positions, except combo drop heights, which follow the screen
 * height. topButtonRect and connectionStateBoxRect are public so the same rectangles can be found
 * without building the whole list.
 */
#include "view/ControlLayout.h"

#include <algorithm>

#include "resources/ControlIds.h"
#include "resources/ControlRows.h"

namespace oriel {

namespace {

// static_cast truncates toward zero. All values here are positive, so this matches rounding down.
int trunc(double value) { return static_cast<int>(value); }

/// Clear pixels between a label and the control it names.
constexpr int kLabelGap = 3;

/// Gap, in button steps, before button k of the top row.
double topButtonGap(int k) {
    // k=0 and 1 are the page buttons (no gap), k=2 to 7 the six tests (half a step) and k=8 Export
    // to ECU (a full step).
    if (k < 2) return 0.0;
    if (k < 8) return 0.5;
    return 1.0;
}

void placeTopRow(const ScreenMetrics& m, std::vector<ControlPlacement>& out) {
    for (int k = 0; k < static_cast<int>(kTopButtons.size()); ++k) {
        out.push_back({kTopButtons[static_cast<std::size_t>(k)], topButtonRect(m, k)});
    }
}

void placeConnectionRow(const ScreenMetrics& m, std::vector<ControlPlacement>& out) {
    using namespace control;
    const int W = m.areaWidth;
    const int H = m.screenHeight;
    // The connection-row buttons share one width, height and top, so they line up on one band.
    const int w = trunc(W * 0.1);
    const int h = trunc(H * 0.05186);
    const int y = trunc(H * 0.82778);
    const int x1 = trunc(W * 0.37 + kPageWidth);
    out.push_back({Connect, {x1, y, w, h}});
    // Disconnect starts 1.33 button widths right of Connect, so there is a gap of a third of a
    // button between them. With W=1000 that is 133 px.
    out.push_back({Disconnect, {trunc(w * 1.33 + x1), y, w, h}});
    // This uses the same helper the drawing code can call, so the box it places and the box it
    // draws agree.
    out.push_back({ConnectionStateBox, connectionStateBoxRect(m)});
    out.push_back({CommandEdit, {trunc(W * 0.03083 + kPageWidth), y, w, h}});
    out.push_back({SendButton, {trunc(W * 0.14477 + kPageWidth), y, w, h}});
    out.push_back({SendWithoutNewlineButton, {trunc(W * 0.22 + kPageWidth), y, w / 2, h}});

    const int comboHeight = trunc(H * 0.1);
    // The label ends a few pixels before the list, which it would touch on small screens.
    const int labelX = trunc(W * 0.21 + kPageWidth);
    const int comboX = trunc(W * 0.24 + kPageWidth);
    // With W=1000: labelX=210+P and comboX=240+P, so the width is min(30, 240-3-210)=min(30,
    // 27)=27. The label then ends 3 px before the list.
    const int labelWidth = std::min(trunc(W * 0.03), comboX - kLabelGap - labelX);
    out.push_back({ComPortLabel, {labelX, trunc(H * 0.843), labelWidth, trunc(H * 0.04)}});
    out.push_back({ComPortCombo, {comboX, trunc(H * 0.843), trunc(W * 0.052), comboHeight}});
    // Its width is 2.5 times the truncated combo width, and its height is a third of the combo
    // drop height.
    out.push_back({RefreshComPorts,
                   {trunc(W * 0.07 + kPageWidth), trunc(H * 0.839), trunc(trunc(W * 0.052) * 2.5), comboHeight / 3}});
}

void placeVehiclePage(const ScreenMetrics& m, std::vector<ControlPlacement>& out) {
    using namespace control;
    // For a combo box this height is the dropped-down list height, not the visible field height,
    // so it scales with the screen.
    const int comboHeight = trunc(m.screenHeight * 0.1);
    const std::vector<ControlPlacement> fixed = {
        {VehicleEnterHint, {54, 92, 350, 15}},
        {VehicleDimensionsGroup, {34, 115, 360, 150}},
        {LengthLabel, {78, 150, 36, 15}},
        {LengthEdit, {120, 146, 42, 21}},
        {LengthUnit, {167, 150, 10, 15}},
        {CabWidthLabel, {203, 150, 55, 15}},
        {CabWidthEdit, {265, 146, 42, 21}},
        {CabWidthUnit, {312, 150, 10, 15}},
        {TyreDiameterLabel, {78, 188, 152, 15}},
        {TyreDiameterEdit, {235, 184, 42, 21}},
        {TyreDiameterUnit, {281, 188, 42, 21}},
        {AxlesGroup, {34, 276, 360, 360}},
        {AxleCountLabel, {135, 300, 60, 15}},
        {AxleCountCombo, {202, 296, 62, comboHeight}},
        {AxleHeading, {95, 344, 24, 15}},
        {AxleDistanceHeading, {150, 344, 60, 15}},
        {AxleTypeHeading, {264, 344, 60, 15}},
    };
    out.insert(out.end(), fixed.begin(), fixed.end());
    for (int r = 0; r < static_cast<int>(kAxleRows.size()); ++r) {
        const AxleRowControls& row = kAxleRows[static_cast<std::size_t>(r)];
        // Rows are 28 px apart. The edit and combo sit 3 px higher than the label so their text
        // lines up with it.
        out.push_back({row.label, {102, 372 + 28 * r, 8, 15}});
        out.push_back({row.distanceEdit, {156, 369 + 28 * r, 45, 21}});
        out.push_back({row.typeCombo, {248, 369 + 28 * r, 72, comboHeight}});
    }
}

void placeHiddenButtons(std::vector<ControlPlacement>& out) {
    using namespace control;
    // These positions are fixed pixels, independent of the screen metrics.
    out.push_back({LastConfigurationButton, {60, 760, 120, 40}});
    out.push_back({ResetFormButton, {240, 760, 120, 40}});
    out.push_back({OpenButton, {60, 830, 120, 40}});
    out.push_back({SaveAsButton, {240, 830, 120, 40}});
    out.push_back({EditDefaultButton, {150, 795, 120, 40}});
}

void placeSensorPage(std::vector<ControlPlacement>& out) {
    using namespace control;
    const std::vector<ControlPlacement> fixed = {
        {SensorEnterHint, {54, 92, 350, 15}},
        {SensorDataGroup, {34, 115, 360, 515}},
        {SensorCountLabel, {110, 150, 140, 15}},
        {SensorCountCombo, {250, 147, 50, 240}},
        {SensorHeading, {60, 196, 40, 15}},
        {SensorDistanceHeading, {110, 196, 60, 15}},
        {SensorHeightHeading, {180, 196, 60, 15}},
        {SensorSleeveHeading, {240, 188, 70, 150}},
        {SensorTypeHeading, {325, 196, 40, 15}},
    };
    out.insert(out.end(), fixed.begin(), fixed.end());
    // n counts rows from 1 so that n/10 gives the digit shift, and k is the 0-based row used for
    // the 24 px pitch.
    for (int n = 1; n <= static_cast<int>(kSensorRows.size()); ++n) {
        const SensorRowControls& row = kSensorRows[static_cast<std::size_t>(n - 1)];
        const int k = n - 1;
        // Two-digit row numbers start 3 pixels further left.
        out.push_back({row.label, {3 * (24 - n / 10), 220 + 24 * k, 40, 15}});
        out.push_back({row.distanceEdit, {115, 217 + 24 * k, 42, 21}});
        out.push_back({row.heightEdit, {180, 217 + 24 * k, 42, 21}});
        out.push_back({row.sleeveText, {256, 220 + 24 * k, 42, 21}});
        out.push_back({row.typeText, {325, 220 + 24 * k, 42, 21}});
    }
}

}  // namespace

Rect topButtonRect(const ScreenMetrics& m, int k) {
    const int W = m.areaWidth;
    const int H = m.screenHeight;
    const int width = trunc(W * 0.08);
    const int height = trunc(H * 0.07038);
    const int y = trunc(H * 0.00926);
    const int x0 = trunc(W * 0.08 + kPageWidth);
    // W/2000 is integer division, so any width under 2000 adds no spacing and the step equals the
    // button width. For example, W=1600 gives width=128, step=128, and k=2 lands at x0 + 2.5*128 =
    // x0 + 320.
    const int step = W / 2000 + width;
    return {trunc((k + topButtonGap(k)) * step + x0), y, width, height};
}

Rect connectionStateBoxRect(const ScreenMetrics& m) {
    const int w = trunc(m.areaWidth * 0.1);
    const int x1 = trunc(m.areaWidth * 0.37 + kPageWidth);
    // The box starts three button widths right of Connect, which is clear of Disconnect's end at
    // 2.33 widths. It is 10% wider than a button and shares the row's top and height.
    return {x1 + 3 * w, trunc(m.screenHeight * 0.82778), trunc(w * 1.1), trunc(m.screenHeight * 0.05186)};
}

std::vector<ControlPlacement> controlLayout(const ScreenMetrics& metrics) {
    std::vector<ControlPlacement> out;
    placeTopRow(metrics, out);
    placeConnectionRow(metrics, out);
    placeVehiclePage(metrics, out);
    placeHiddenButtons(out);
    placeSensorPage(out);
    return out;
}

}  // namespace oriel
