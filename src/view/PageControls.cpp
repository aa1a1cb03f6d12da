/*
 * Shows, hides, enables and fills the two data pages' controls through Controls, reading row
 * counts from snapshots of the shared record. Each row's control ids come from kAxleRows and
 * kSensorRows, indexed by row. Showing a page records it in an atomic flag that vehiclePageShown
 * reports. Edit Data is enabled only while a page is shown whose data status is TEST_SUCCESS, and
 * the field-enabling methods set it to the opposite of the fields.
 */
#include "view/PageControls.h"

#include <algorithm>
#include <string>

#include "resources/ControlIds.h"
#include "resources/ControlRows.h"

namespace oriel {

namespace {

using namespace control;


}  // namespace

PageControls::PageControls(Controls& controls, const SharedInstallationRecord& record)
    : controls_(controls), record_(record) {}

// Applies the same visibility to each id, in list order.
void PageControls::showAll(std::initializer_list<int> ids, bool show) {
    for (int id : ids) controls_.show(id, show);
}

void PageControls::enableAll(std::initializer_list<int> ids, bool enable) {
    for (int id : ids) controls_.enable(id, enable);
}

// For example, showing a page with status TEST_SUCCESS enables Edit Data, while hiding any page
// disables it whatever the status.
void PageControls::setEditDataForPage(bool show, std::int32_t dataStatus) {
    controls_.setMenuItemEnabled(menu_item::EditData, dataStatus == TEST_SUCCESS && show);
}

// These three items always move together; Save As is handled by the callers.
void PageControls::setFileMenuItems(bool enable) {
    controls_.setMenuItemEnabled(menu_item::LastConfiguration, enable);
    controls_.setMenuItemEnabled(menu_item::ResetForm, enable);
    controls_.setMenuItemEnabled(menu_item::Open, enable);
}

void PageControls::ShowVehicleControls(bool show) {
    showAll({VehicleEnterHint, VehicleDimensionsGroup, LengthLabel, LengthEdit, LengthUnit, CabWidthLabel,
             CabWidthEdit, CabWidthUnit, TyreDiameterLabel, TyreDiameterEdit, TyreDiameterUnit, AxlesGroup,
             AxleCountLabel, AxleCountCombo, AxleHeading, AxleDistanceHeading, AxleTypeHeading, SensorEnterHint,
             LeftSideRadio, RightSideRadio},
            show);
    const InstallationRecord record = record_.snapshot();
    // Rows beyond a chosen number of axles stay hidden, as choosing the number left them;
    // before a number is chosen every row shows.
    const int rowsShown = record.axleCount >= 2 ? record.axlesInUse() : kMaxAxles;
    // Every row is visited, so rows at or past rowsShown are hidden even when the page is shown;
    // with an axle count of 0 or 1 all kMaxAxles rows show.
    for (int r = 0; r < kMaxAxles; ++r) {
        const AxleRowControls& row = kAxleRows[static_cast<std::size_t>(r)];
        const bool visible = show && r < rowsShown;
        controls_.show(row.label, visible);
        controls_.show(row.distanceEdit, visible);
        controls_.show(row.typeCombo, visible);
    }
    // Hiding leaves the flag as it was, so it names the page shown last.
    if (show) vehiclePageShown_ = true;
    setEditDataForPage(show, record.vehicleDataStatus);
}

void PageControls::ShowSensorControls(bool show) {
    showAll({SensorEnterHint, SensorDataGroup, SensorCountLabel, SensorCountCombo, SensorHeading,
             SensorDistanceHeading, SensorHeightHeading, SensorSleeveHeading, SensorTypeHeading},
            show);
    const InstallationRecord record = record_.snapshot();
    // When hiding, zero rows are kept, so every sensor row is hidden.
    const int rowsShown = show ? record.sensorsInUse() : 0;
    for (int n = 0; n < kMaxSensors; ++n) {
        const SensorRowControls& row = kSensorRows[static_cast<std::size_t>(n)];
        const bool visible = n < rowsShown;
        // Five controls per row, the sleeve and type texts included.
        for (int id : {row.label, row.distanceEdit, row.heightEdit, row.sleeveText, row.typeText}) {
            controls_.show(id, visible);
        }
    }
    // False marks the sensor page as the one shown last.
    if (show) vehiclePageShown_ = false;
    setEditDataForPage(show, record.sensorDataStatus);
}

void PageControls::EnableFileMenu(bool enable) {
    setFileMenuItems(enable);
    // Save As is only disabled here; enabling leaves it as it is.
    if (!enable) controls_.setMenuItemEnabled(menu_item::SaveAs, false);
}

void PageControls::EnableVehicleFields(bool enable) {
    enableAll({VehicleEnterHint, LengthLabel, LengthEdit, LengthUnit, CabWidthLabel, CabWidthEdit, CabWidthUnit,
               TyreDiameterLabel, TyreDiameterEdit, TyreDiameterUnit, AxleCountLabel, AxleCountCombo, AxleHeading,
               AxleDistanceHeading, AxleTypeHeading, SensorEnterHint, LeftSideRadio, RightSideRadio,
               VehicleDimensionsGroup, AxlesGroup, FilesGroup},
              enable);
    // Only rows in use are touched; rows past them keep whatever enabled state they had.
    const int axles = record_.snapshot().axlesInUse();
    for (int r = 0; r < axles; ++r) {
        const AxleRowControls& row = kAxleRows[static_cast<std::size_t>(r)];
        enableAll({row.label, row.distanceEdit, row.typeCombo}, enable);
    }
    // While the fields are editable Edit Data is off, and it turns on when they are locked.
    controls_.setMenuItemEnabled(menu_item::EditData, !enable);
    setFileMenuItems(enable);
}

void PageControls::EnableSensorFields(bool enable) {
    enableAll({SensorEnterHint, SensorDataGroup, SensorCountLabel, SensorCountCombo, SensorHeading,
               SensorDistanceHeading, SensorHeightHeading, SensorSleeveHeading, SensorTypeHeading, FilesGroup},
              enable);
    const int sensors = record_.snapshot().sensorsInUse();
    for (int n = 0; n < sensors; ++n) {
        const SensorRowControls& row = kSensorRows[static_cast<std::size_t>(n)];
        // The sleeve text is shown with the row but its enabled state is not changed here.
        enableAll({row.label, row.distanceEdit, row.heightEdit, row.typeText}, enable);
    }
    controls_.setMenuItemEnabled(menu_item::EditData, !enable);
    setFileMenuItems(enable);
    // Unlike EnableVehicleFields, disabling the sensor fields also disables Save As.
    if (!enable) controls_.setMenuItemEnabled(menu_item::SaveAs, false);
}

void PageControls::SetMenuItemEnabled(int menuItemId, bool enable) { controls_.setMenuItemEnabled(menuItemId, enable); }

void PageControls::FillAxleTypeLists(const InstallationRecord& vehicle) {
    // Every row's list is cleared, unused rows included, so items left from a larger axle count go
    // away.
    for (const AxleRowControls& row : kAxleRows) controls_.clearItems(row.typeCombo);
    const int axles = vehicle.axlesInUse();
    // With no axle in use every list stays empty.
    if (axles < 1) return;
    // Row 0 gets a single item, selected at index 0.
    controls_.addItem(kAxleRows[0].typeCombo, "Steering");
    controls_.selectItem(kAxleRows[0].typeCombo, 0);
    for (int r = 1; r < axles; ++r) {
        const int combo = kAxleRows[static_cast<std::size_t>(r)].typeCombo;
        for (const char* item : {"", "Steering", "Fixed"}) controls_.addItem(combo, item);
        // The item index is the type value; a stored value outside the list selects nothing.
        controls_.selectItem(combo, vehicle.axleType[static_cast<std::size_t>(r)]);
    }
}

void PageControls::FillSensorCountList(const InstallationRecord& sensors) {
    controls_.clearItems(SensorCountCombo);
    // The items stand at index 0 for "5" and index 1 for "6".
    for (int count : {5, 6}) controls_.addItem(SensorCountCombo, std::to_string(count));
    // The index is the count less 5: a count of 5 selects 0 and 6 selects 1, while other counts
    // give an index outside the two items.
    controls_.selectItem(SensorCountCombo, sensors.sensorCount - 5);
}

}  // namespace oriel
