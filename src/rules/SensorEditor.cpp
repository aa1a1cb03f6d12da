/*
 * Drives the sensor page. handle routes each notification to the count list, a distance edit or a
 * height edit. Each entry goes through takeNumber, then the SensorRules check, then a guide
 * request to the view, and ends in refuseEntry or acceptEntry. The check results are kept in
 * refusedGap_, firstSensorRefused_, nearSteeringWheel_ and lastSensorToBack_ for the getters.
 * refreshSensorEditor enables rows up to the first incomplete sensor. It then recommends sleeves
 * from sensor 1 onwards in order, because the recommender carries a running mean from one call to
 * the next.
 */
#include "rules/SensorEditor.h"

#include <algorithm>

#include "resources/ControlIds.h"
#include "resources/ControlRows.h"
#include "rules/NumberEntry.h"
#include "view/DiagramGeometry.h"

namespace oriel {

namespace {

constexpr const char* kSelectSensorCount = "Please select the number of sensors.";
constexpr const char* kInitialSleeveText = "+5 deg";


/// The label, distance, height, sleeve and type of sensor row `index` (0-based).
std::array<int, 5> sensorRowControls(int index) {
    // `index` indexes kSensorRows directly, so it must lie in 0..kMaxSensors-1.
    const auto& row = kSensorRows[index];
    return {row.label, row.distanceEdit, row.heightEdit, row.sleeveText, row.typeText};
}

/// The 0-based sensor whose distance edit (or height edit) `id` is; -1 for none.
int sensorRowOf(int id, bool heightEdit) {
    // Scans every row, not only those in use, so a hidden row's edit is still claimed; the enter
    // methods then drop indices at or beyond the count.
    for (int index = 0; index < kMaxSensors; ++index) {
        const auto& row = kSensorRows[index];
        if ((heightEdit ? row.heightEdit : row.distanceEdit) == id) return index;
    }
    return -1;
}

/// The first sensor the fitter has still to complete, and the field that takes the focus.
struct MissingSensor {
    int index = 0;
    int focus = 0;
};

// Checks the distance before the height, so a sensor with neither focuses its distance edit. No
// sensor after the first incomplete one is examined.
std::optional<MissingSensor> firstMissing(const InstallationRecord& record) {
    for (int index = 0; index < record.sensorsInUse(); ++index) {
        if (record.sensorDistance[index] == 0) return MissingSensor{index, kSensorRows[index].distanceEdit};
        if (record.sensorHeight[index] == 0) return MissingSensor{index, kSensorRows[index].heightEdit};
    }
    return std::nullopt;
}

}  // namespace

SensorEditor::SensorEditor(const EditorContext& context, std::string lastConfigurationPath)
    : DataPageEditor(context, DataPage::Sensor, std::move(lastConfigurationPath)) {}

bool SensorEditor::onSensorEnter(int id) { return handle(kEnterCode, id); }

bool SensorEditor::onSensorNotify(int notification, int id) { return handle(notification, id); }

bool SensorEditor::handle(int notification, int id) {
    const int distanceIndex = sensorRowOf(id, false);
    const int heightIndex = sensorRowOf(id, true);
    // The count list is matched by its own identifier, since it belongs to no sensor row.
    const bool ours = distanceIndex >= 0 || heightIndex >= 0 || id == control::SensorCountCombo;
    // An accepted page keeps its data until the fitter asks to edit it.
    if (!ours || locked()) return ours;

    if (id == control::SensorCountCombo) {
        // The list acts when it closes or on Enter, not while the fitter scrolls through it.
        if (notification == kEnterCode || notification == NOTIFY_CLOSE_UP) chooseSensorCount();
    } else if (distanceIndex >= 0) {
        enterDistance(notification, distanceIndex);
    } else {
        enterHeight(notification, heightIndex);
    }
    return true;
}

void SensorEditor::chooseSensorCount() {
    // A negative item means nothing is selected, and then nothing changes.
    const int item = ctx_.controls.selectedItem(control::SensorCountCombo);
    if (item < 0) return;
    // List item 0 means five sensors, so item 3 gives 8; the result is capped at kMaxSensors.
    const int count = std::min(item + 5, kMaxSensors);
    ctx_.record.update([&](InstallationRecord& record) { record.sensorCount = count; });
    for (int index = 0; index < kMaxSensors; ++index) {
        // Shows the rows below the new count and hides the rest.
        for (const int id : sensorRowControls(index)) ctx_.controls.show(id, index < count);
    }
    ctx_.view.RedrawDiagram();
    refreshSensorEditor();
    // The focus is set after the refresh, so it lands on sensor 1's distance even when the refresh
    // focused another missing field.
    ctx_.controls.setFocus(kSensorRows[0].distanceEdit);
}

void SensorEditor::enterDistance(int notification, int index) {
    // The count and the length come from one read of the record, so they belong to the same state.
    const auto [count, vehicleLength] = ctx_.record.read([](const InstallationRecord& record) {
        return std::pair{record.sensorsInUse(), record.vehicleLength};
    });
    // An index at or beyond the count is a row not in use, and its entry is ignored.
    if (index >= count) return;
    const int id = kSensorRows[index].distanceEdit;
    // Binds this sensor's stored distance so that takeNumber, refuseEntry and acceptEntry can
    // reach it.
    const FieldValue field = [index](InstallationRecord& record) -> double& { return record.sensorDistance[index]; };
    const auto taken = takeNumber(notification, id, field);
    // An empty result from takeNumber ends the entry here, before any check.
    if (!taken) return;

    const double distance = taken->value;
    const SensorDistanceCheck check =
        ctx_.record.read([&](const InstallationRecord& record) { return checkSensorDistance(record, index, distance); });
    // Both are overwritten on every checked entry, so an accepted distance resets them to no gap
    // and false.
    refusedGap_ = check.gap;
    firstSensorRefused_ = check.firstSensorRefused;
    // A guide request goes to the view for every checked entry; spacing stays unset unless a gap
    // rule refused.
    SensorGuideRequest guide;
    if (check.gap) {
        guide.spacing = true;
        guide.sensorIndex = check.gap->sensorIndex;
        guide.neighbourOffset = check.gap->neighbourOffset;
        guide.enteredDistance = check.gap->typedDistance;
        guide.fiveSensorSpan = check.gap->fiveSensorSpan;
    }
    guide.firstSensor = check.firstSensorRefused;
    ctx_.view.RequestSensorGuide(guide);
    if (check.refusal) {
        refuseEntry(id, *taken, *check.refusal, field);
        return;
    }

    acceptEntry(*taken, field);
    // Only the last sensor in use sets lastSensorToBack_. For example, a length of 12 and a
    // distance of 9.5 give 2.5, which is over 2.05, so the warning appears.
    if (index == count - 1) {
        lastSensorToBack_ = vehicleLength - distance;
        // A warning, not a refusal: the distance stays.
        if (lastSensorToBack_ > kCoverageWarningDistance) showCoverageWarning();
    }
    refreshSensorEditor();
    ctx_.controls.setFocus(kSensorRows[index].heightEdit);
    // The field is rewritten in the twoDecimals form of the accepted value after the refresh and
    // the focus move.
    ctx_.controls.setText(id, twoDecimals(distance));
}

void SensorEditor::enterHeight(int notification, int index) {
    const int count = ctx_.record.read([](const InstallationRecord& record) { return record.sensorsInUse(); });
    if (index >= count) return;
    const int id = kSensorRows[index].heightEdit;
    const FieldValue field = [index](InstallationRecord& record) -> double& { return record.sensorHeight[index]; };
    const auto taken = takeNumber(notification, id, field);
    if (!taken) return;

    const double height = taken->value;
    // The check and the band are read together, so the band shown matches the state the check saw.
    const auto [check, band] = ctx_.record.read([&](const InstallationRecord& record) {
        return std::pair{checkSensorHeight(record, index, height), heightBandFor(record, index)};
    });
    // Stored even on a refusal; every refused result leaves the flag false.
    nearSteeringWheel_[index] = check.nearSteeringWheel;
    SensorGuideRequest guide;
    // The band goes to the diagram only when the height was refused for its own limits or against
    // the other heights.
    if (check.outsideBand) {
        guide.heightBand = true;
        guide.lowHeight = band.low;
        guide.highHeight = band.high;
    }
    ctx_.view.RequestSensorGuide(guide);
    if (check.refusal) {
        refuseEntry(id, *taken, *check.refusal, field);
        return;
    }

    acceptEntry(*taken, field);
    // A warning, not a refusal: the height stays.
    if (check.nearSteeringWheel) ctx_.status.ShowStatusMessage(true, steeringWheelMessage(index));
    refreshSensorEditor();
    // For the last sensor in use, the focus is left where the refresh put it.
    if (index + 1 < count) ctx_.controls.setFocus(kSensorRows[index + 1].distanceEdit);
    ctx_.controls.setText(id, twoDecimals(height));
}

void SensorEditor::showCoverageWarning() {
    MessageBoxRequest box;
    box.caption = "Vehicle Coverage Warning";
    box.text = "The last sensor is " + twoDecimals(lastSensorToBack_) +
               " metres from the back of the vehicle.\n\nThe whole of the vehicle will not be covered by the current "
               "sensor setup. This setup is permitted but not recommended.";
    box.buttons = MessageButtons::Ok;
    box.icon = MessageIcon::Information;
    ctx_.dialogs.showMessageBox(box);
}

void SensorEditor::refreshSensorEditor() {
    beginRefresh();
    const InstallationRecord record = ctx_.record.snapshot();
    const int count = record.sensorsInUse();
    // With no count chosen, only the count list is enabled. The status prompt appears only in
    // MODE_SENSOR_PAGE, and the method returns without writing the last configuration.
    if (count == 0) {
        ctx_.controls.enable(control::SensorCountCombo, true);
        for (int index = 0; index < kMaxSensors; ++index) {
            for (const int id : sensorRowControls(index)) ctx_.controls.enable(id, false);
        }
        ctx_.controls.setFocus(control::SensorCountCombo);
        if (ctx_.session.mode == MODE_SENSOR_PAGE) ctx_.status.ShowStatusMessage(false, kSelectSensorCount);
        return;
    }

    writeLastConfiguration();
    // The count first, then each sensor row in order.
    std::vector<std::vector<int>> groups = {{control::SensorCountCombo}};
    for (int index = 0; index < count; ++index) {
        const auto row = sensorRowControls(index);
        groups.emplace_back(row.begin(), row.end());
    }
    const auto missing = firstMissing(record);
    enableUpTo(groups, missing ? std::optional<std::size_t>(missing->index + 1) : std::nullopt);
    // Rows beyond the count stay disabled whatever enableUpTo did.
    for (int index = count; index < kMaxSensors; ++index) {
        for (const int id : sensorRowControls(index)) ctx_.controls.enable(id, false);
    }
    if (missing) ctx_.controls.setFocus(missing->focus);
    // Sleeves are recommended only for the sensors before the first incomplete one, or for all of
    // them on a complete page. They are taken in order from index 0, because each recommendation
    // moves the running mean on.
    const int complete = missing ? missing->index : count;
    for (int index = 0; index < complete; ++index) recommendSleeve(index);

    // The argument says whether no sensor is left incomplete.
    completeRefresh(!missing);
}

std::string SensorEditor::recommendSleeve(int index) {
    const double height = ctx_.record.read([&](const InstallationRecord& record) { return record.sensorHeight[index]; });
    // recommend returns the sleeve in degrees, and sleeveText turns it into the text shown.
    std::string text = sleeveText(sleeves_.recommend(index, height, ctx_.debug));
    ctx_.controls.setText(kSensorRows[index].sleeveText, text);
    return text;
}

void SensorEditor::setUpControls() {
    const InstallationRecord record = ctx_.record.snapshot();
    ctx_.view.FillSensorCountList(record);
    const int count = record.sensorsInUse();
    for (int index = 0; index < kMaxSensors; ++index) {
        const auto& row = kSensorRows[index];
        ctx_.controls.setText(row.distanceEdit, fieldText(record.sensorDistance[index]));
        ctx_.controls.setText(row.heightEdit, fieldText(record.sensorHeight[index]));
        // Each row starts with this sleeve text until a refresh recommends one.
        ctx_.controls.setText(row.sleeveText, kInitialSleeveText);
        ctx_.controls.setText(row.typeText, isWhiteSensor(index) ? "White" : "Black");
        // Rows in use are shown with the page; the rest must not appear with it.
        if (index >= count) {
            for (const int id : sensorRowControls(index)) ctx_.controls.show(id, false);
        }
    }
}

void SensorEditor::clearData() {
    // The reset itself is done by the record's clearSensorData.
    ctx_.record.update([](InstallationRecord& record) { record.clearSensorData(); });
}

}  // namespace oriel
