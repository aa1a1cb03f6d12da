/*
 * Builds, once, the full list of control definitions for the main dialog, in the order the
 * controls are created. The fixed entries come first: group boxes, logo, title, page buttons and
 * vehicle fields. Then come three controls for each row of kAxleRows, the sensor page headings,
 * five controls for each row of kSensorRows, and finally the connection and file controls. The
 * fourth field of each entry gives its visibility at start: the vehicle, axle and connection
 * controls are shown, while the sensor page, command edit and file buttons start hidden.
 * mainDialogControls keeps the result in a function-local static, and findMainDialogControl
 * searches that one vector.
 */
#include "resources/MainDialogTemplate.h"

#include <algorithm>
#include <string>

#include "resources/ControlIds.h"
#include "resources/ControlRows.h"

namespace oriel {

namespace {

using K = ControlKind;

/// Sensors are "White" and "Black" in pairs: 1-2 White, 3-4 Black, 5-6 White, ...
std::string sensorTypeName(int index) { return (index / 2) % 2 == 0 ? "White" : "Black"; }

// The vector's order is the creation order the header promises, so new entries must be inserted
// where their stacking over the group boxes stays right. Entries with an empty rectangle get their
// place from the layout.
std::vector<ControlDefinition> buildControls() {
    using namespace control;
    // Group boxes first: widgets made later lie above them.
    std::vector<ControlDefinition> c = {
        {VehicleDimensionsGroup, K::GroupBox, "Vehicle Dimensions", true, {}, {}, 0},
        {AxlesGroup, K::GroupBox, "Axles", true, {}, {}, 0},
        {SensorDataGroup, K::GroupBox, "Sensor Data", false, {}, {}, 0},
        {FilesGroup, K::GroupBox, "Files", false, {34, 646, 360, 86}, {}, 0},

        {Logo, K::Picture, "", true, {229, 32, 162, 47}, {}, 131},
        {TitleText, K::StaticText, "", true, {34, 52, 190, 16}, {}, 0},

        {VehicleDetails, K::PushButton, "Vehicle Details", true, {}, {}, 0},
        {SensorDetails, K::PushButton, "Sensor Details", true, {}, {}, 0},
        {SensorWalkthrough, K::PushButton, "Sensor\nWalkthrough", true, {}, {}, 0},
        {TriggersTest, K::PushButton, "Triggers\nTest", true, {}, {}, 0},
        {CalibrateSystem, K::PushButton, "Calibrate\nSystem", true, {}, {}, 0},
        {SensorClearance, K::PushButton, "Sensor\nClearance", true, {}, {}, 0},
        {Elm, K::PushButton, "ELM", true, {}, {}, 0},
        {TurnTest, K::PushButton, "Turn\nTest", true, {}, {}, 0},
        {ExportToEcu, K::PushButton, "Export to ECU", true, {}, {}, 0},

        {VehicleEnterHint, K::StaticText, "Press ENTER to input measurements", true, {}, {}, 0},
        {LengthLabel, K::StaticText, "Length:", true, {}, {}, 0},
        {LengthEdit, K::Edit, "", true, {}, {}, 0},
        {LengthUnit, K::StaticText, "m", true, {}, {}, 0},
        {CabWidthLabel, K::StaticText, "Cab width:", true, {}, {}, 0},
        {CabWidthEdit, K::Edit, "", true, {}, {}, 0},
        {CabWidthUnit, K::StaticText, "m", true, {}, {}, 0},
        {TyreDiameterLabel, K::StaticText, "Outer tyre diameter (steering):", true, {}, {}, 0},
        {TyreDiameterEdit, K::Edit, "", true, {}, {}, 0},
        {TyreDiameterUnit, K::StaticText, "m", true, {}, {}, 0},
        {LeftSideRadio, K::RadioButton, "Left Side Installation", true, {60, 229, 160, 17}, {}, 0},
        {RightSideRadio, K::RadioButton, "Right Side Installation", true, {222, 229, 166, 17}, {}, 0},
        {AxleCountLabel, K::StaticText, "No of Axles:", true, {}, {}, 0},
        {AxleCountCombo, K::DropDownList, "", true, {}, {"2", "3", "4", "5", "6", "7"}, 0},
        {AxleHeading, K::StaticText, "Axle", true, {}, {}, 0},
        {AxleDistanceHeading, K::StaticText, "Distance, m", true, {}, {}, 0},
        {AxleTypeHeading, K::StaticText, "Type", true, {}, {}, 0},
    };
    // Every axle row adds the same three kinds of control, so all seven rows exist from the start;
    // the header of the main dialog says rows beyond the axle count are hidden later rather than
    // left out here.
    for (std::size_t r = 0; r < kAxleRows.size(); ++r) {
        const AxleRowControls& row = kAxleRows[r];
        // The label shows the 1-based row number: row index 0 gets "1" and index 6 gets "7".
        c.push_back({row.label, K::StaticText, std::to_string(r + 1), true, {}, {}, 0});
        c.push_back({row.distanceEdit, K::Edit, "", true, {}, {}, 0});
        // The type list is created with no items; unlike the axle count list, its entries are not
        // part of the template.
        c.push_back({row.typeCombo, K::DropDownList, "", true, {}, {}, 0});
    }

    // Every control of the sensor page is created hidden, so the dialog opens on the vehicle page.
    const std::vector<ControlDefinition> sensorPage = {
        {SensorEnterHint, K::StaticText, "Press ENTER to input measurements", false, {}, {}, 0},
        {SensorCountLabel, K::StaticText, "Actual Number of Sensors:", false, {}, {}, 0},
        {SensorCountCombo, K::DropDownList, "", false, {}, {}, 0},
        {SensorHeading, K::StaticText, "Sensor", false, {}, {}, 0},
        {SensorDistanceHeading, K::StaticText, "Distance, m", false, {}, {}, 0},
        {SensorHeightHeading, K::StaticText, "Height, m", false, {}, {}, 0},
        {SensorSleeveHeading, K::StaticText, "Recommended Sleeve", false, {}, {}, 0},
        {SensorTypeHeading, K::StaticText, "Type", false, {}, {}, 0},
    };
    // Appended after all axle rows, so the sensor headings follow the axle controls in creation
    // order.
    c.insert(c.end(), sensorPage.begin(), sensorPage.end());
    for (std::size_t n = 0; n < kSensorRows.size(); ++n) {
        const SensorRowControls& row = kSensorRows[n];
        c.push_back({row.label, K::StaticText, std::to_string(n + 1), false, {}, {}, 0});
        c.push_back({row.distanceEdit, K::Edit, "", false, {}, {}, 0});
        c.push_back({row.heightEdit, K::Edit, "", false, {}, {}, 0});
        // Every sleeve text starts with the same caption, whatever the row.
        c.push_back({row.sleeveText, K::StaticText, "+5 deg", false, {}, {}, 0});
        // sensorTypeName pairs rows: indexes 0 and 1 give (0/2)%2 = 0, "White"; indexes 2 and 3
        // give 1, "Black"; index 4 gives 2%2 = 0, "White" again.
        c.push_back({row.typeText, K::StaticText, sensorTypeName(static_cast<int>(n)), false, {}, {}, 0});
    }

    // The connection controls stay visible on both pages, while the command edit and the file
    // buttons start hidden.
    const std::vector<ControlDefinition> rest = {
        {Connect, K::PushButton, "Connect", true, {}, {}, 0},
        {Disconnect, K::PushButton, "Disconnect", true, {}, {}, 0},
        {ConnectionStateBox, K::BorderedStaticText, "", true, {}, {}, 0},
        {ComPortLabel, K::StaticText, "COM\nPort:", true, {}, {}, 0},
        {ComPortCombo, K::DropDownList, "", true, {}, {}, 0},
        {RefreshComPorts, K::PushButton, "Refresh COM Ports", true, {}, {}, 0},

        {CommandEdit, K::Edit, "", false, {}, {}, 0},
        {SendButton, K::PushButton, "Send", false, {}, {}, 0},
        {SendWithoutNewlineButton, K::PushButton, "Send No /n", false, {}, {}, 0},
        {OpenButton, K::PushButton, "Open...", false, {}, {}, 0},
        {ResetFormButton, K::PushButton, "Reset Form", false, {}, {}, 0},
        {SaveAsButton, K::PushButton, "Save As...", false, {}, {}, 0},
        {LastConfigurationButton, K::PushButton, "Last Configuration", false, {}, {}, 0},
        {EditDefaultButton, K::DefaultPushButton, "Edit", false, {}, {}, 0},
    };
    c.insert(c.end(), rest.begin(), rest.end());
    return c;
}

}  // namespace

const std::vector<ControlDefinition>& mainDialogControls() {
    // The local static is built on the first call only, and the language makes that initialisation
    // thread-safe; later calls return the same vector.
    static const std::vector<ControlDefinition> controls = buildControls();
    return controls;
}

// The returned pointer points into the static vector and stays valid for the rest of the program.
// The search is linear, and with a repeated identifier the first definition wins.
const ControlDefinition* findMainDialogControl(int id) {
    const auto& controls = mainDialogControls();
    const auto it = std::find_if(controls.begin(), controls.end(),
                                 [id](const ControlDefinition& c) { return c.id == id; });
    return it == controls.end() ? nullptr : &*it;
}

}  // namespace oriel
