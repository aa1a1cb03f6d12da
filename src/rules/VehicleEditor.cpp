/*
 * Drives the vehicle page: three dimensions, the fitting side, the axle count, and each axle's
 * distance and type. handle claims a control by looking it up in the dimension table, the axle
 * rows, the side radios or the count list, then routes it. A numeric entry passes through
 * takeNumber and dimensionRefusal or axleRefusal, ends in refuseEntry or acceptEntry, and is
 * followed by a refresh, a focus move and the field rewritten. refreshVehicleEditor enables the
 * groups up to the first missing field and writes the last configuration once a length exists. The
 * view's scale follows the length on entry, load and clear.
 */
#include "rules/VehicleEditor.h"

#include <algorithm>
#include <array>
#include <optional>

#include "resources/ControlIds.h"
#include "resources/ControlRows.h"
#include "rules/AccessCodes.h"
#include "rules/NumberEntry.h"
#include "view/DiagramGeometry.h"

namespace oriel {

namespace {

constexpr const char* kAxleDistanceHint =
    "The axle distance is measured from the front of the vehicle to the centre of each axle.";

// Binds an edit to its dimension and to the record member it fills, so one path serves all three.
struct DimensionField {
    int id;
    VehicleDimension dimension;
    double InstallationRecord::*value;
};

constexpr DimensionField kDimensionFields[] = {
    {control::LengthEdit, VehicleDimension::Length, &InstallationRecord::vehicleLength},
    {control::CabWidthEdit, VehicleDimension::CabWidth, &InstallationRecord::cabWidth},
    {control::TyreDiameterEdit, VehicleDimension::TyreDiameter, &InstallationRecord::tyreDiameter},
};

// Returns null for an identifier that is not a dimension edit.
const DimensionField* dimensionFieldOf(int id) {
    for (const auto& field : kDimensionFields) {
        if (field.id == id) return &field;
    }
    return nullptr;
}


/// The 0-based axle whose distance edit or type combo `id` is, with which of the two; -1 for none.
int axleRowOf(int id, bool typeCombo) {
    // Scans every row, not only those in use; the enter and choose methods drop axles beyond the
    // count.
    for (int axle = 0; axle < kMaxAxles; ++axle) {
        const auto& row = kAxleRows[axle];
        if ((typeCombo ? row.typeCombo : row.distanceEdit) == id) return axle;
    }
    return -1;
}

/// The label, distance edit and type combo of axle row `axle` (0-based).
std::array<int, 3> axleRowControls(int axle) {
    const auto& row = kAxleRows[axle];
    return {row.label, row.distanceEdit, row.typeCombo};
}

/// The first field the fitter has still to fill: its place among the page's groups of
/// controls (length, cab width, tyre diameter, axle count, then each axle row) and the control
/// that takes the focus.
struct MissingField {
    std::size_t group = 0;
    int focus = 0;
};

std::optional<MissingField> firstMissing(const InstallationRecord& record) {
    // Checks in the order of refreshVehicleEditor's groups: groups 0 to 3 are fixed, and axle k is
    // group 4+k. For example, axle 2 lacking a type gives group 5 and focuses its type list.
    if (record.vehicleLength == 0) return MissingField{0, control::LengthEdit};
    if (record.cabWidth == 0) return MissingField{1, control::CabWidthEdit};
    if (record.tyreDiameter == 0) return MissingField{2, control::TyreDiameterEdit};
    if (record.axleCount == 0) return MissingField{3, control::AxleCountCombo};
    for (int axle = 0; axle < record.axlesInUse(); ++axle) {
        const std::size_t group = 4 + static_cast<std::size_t>(axle);
        if (record.axleDistance[axle] == 0) return MissingField{group, kAxleRows[axle].distanceEdit};
        if (record.axleType[axle] == AXLE_NOT_SET) return MissingField{group, kAxleRows[axle].typeCombo};
    }
    return std::nullopt;
}

}  // namespace

VehicleEditor::VehicleEditor(const EditorContext& context, std::string lastConfigurationPath)
    : DataPageEditor(context, DataPage::Vehicle, std::move(lastConfigurationPath)) {}

bool VehicleEditor::onVehicleEnter(int id) {
    // On an unlocked page, the length edit's text goes to applyAccessCode before it is handled as
    // a length.
    if (id == control::LengthEdit && !locked()) {
        applyAccessCode(ctx_.controls.text(id), ctx_.status, ctx_.view, ctx_.controls);
    }
    return handle(kEnterCode, id);
}

bool VehicleEditor::onVehicleNotify(int notification, int id) { return handle(notification, id); }

bool VehicleEditor::handle(int notification, int id) {
    const bool fromEnter = notification == kEnterCode;
    // Lists act when they close or on Enter, not while the fitter scrolls through them.
    const bool listChosen = fromEnter || notification == NOTIFY_CLOSE_UP;
    const DimensionField* dimension = dimensionFieldOf(id);
    const int distanceAxle = axleRowOf(id, false);
    const int typeAxle = axleRowOf(id, true);
    const bool side = id == control::LeftSideRadio || id == control::RightSideRadio;
    const bool ours = dimension || distanceAxle >= 0 || typeAxle >= 0 || side || id == control::AxleCountCombo;
    // An accepted page keeps its data until the fitter asks to edit it.
    if (!ours || locked()) return ours;

    if (dimension) {
        enterDimension(notification, id, dimension->dimension);
    } else if (side) {
        // A radio acts on Enter or a click; only Enter moves the focus on.
        if (fromEnter || notification == NOTIFY_CLICKED) chooseSide(id, fromEnter);
    } else if (id == control::AxleCountCombo) {
        if (listChosen) chooseAxleCount();
    } else if (distanceAxle >= 0) {
        enterAxleDistance(notification, distanceAxle);
    } else if (listChosen) {
        chooseAxleType(typeAxle);
    }
    return true;
}

void VehicleEditor::enterDimension(int notification, int id, VehicleDimension dimension) {
    // This is never null here, because handle routes only identifiers that are found in the table.
    const auto member = dimensionFieldOf(id)->value;
    const FieldValue field = [member](InstallationRecord& record) -> double& { return record.*member; };
    const auto taken = takeNumber(notification, id, field);
    if (!taken) return;

    const double value = taken->value;
    if (const auto refusal = dimensionRefusal(dimension, value)) {
        refuseEntry(id, *taken, *refusal, field);
        return;
    }

    // The scale follows the new length before the entry is accepted.
    if (dimension == VehicleDimension::Length) ctx_.view.SetScaleLength(scaleLengthFor(value));
    acceptEntry(*taken, field);
    refreshVehicleEditor();
    switch (dimension) {
        case VehicleDimension::Length:
            ctx_.controls.setFocus(control::CabWidthEdit);
            break;
        case VehicleDimension::CabWidth:
            ctx_.controls.setFocus(control::TyreDiameterEdit);
            break;
        case VehicleDimension::TyreDiameter:
            // The focus goes to whichever side radio is checked, and to left when right is not
            // checked.
            ctx_.controls.setFocus(ctx_.controls.isChecked(control::RightSideRadio) ? control::RightSideRadio
                                                                                     : control::LeftSideRadio);
            break;
    }
    ctx_.controls.setText(id, twoDecimals(value));
}

void VehicleEditor::chooseSide(int id, bool fromEnter) {
    // Any identifier other than the right radio means left.
    const std::int32_t side = id == control::RightSideRadio ? FITTING_RIGHT : FITTING_LEFT;
    ctx_.record.update([&](InstallationRecord& record) { record.fittingSide = side; });
    ctx_.controls.setChecked(control::LeftSideRadio, side == FITTING_LEFT);
    ctx_.controls.setChecked(control::RightSideRadio, side == FITTING_RIGHT);
    ctx_.view.RedrawDiagram();
    if (fromEnter) ctx_.controls.setFocus(control::AxleCountCombo);
}

void VehicleEditor::chooseAxleCount() {
    const int item = ctx_.controls.selectedItem(control::AxleCountCombo);
    if (item < 0) return;
    // List item 0 means two axles, so item 2 gives 4; the result is capped at kMaxAxles.
    const int count = std::min(item + 2, kMaxAxles);
    // The lambda returns the changed record, so the steps below work on a copy taken right after
    // the change.
    const InstallationRecord record = ctx_.record.update([&](InstallationRecord& r) {
        r.axleCount = count;
        return r;
    });
    // The rows now in use need their type lists.
    ctx_.view.FillAxleTypeLists(record);
    showAxleRows(count);
    ctx_.view.RedrawDiagram();
    refreshVehicleEditor();
    ctx_.controls.setFocus(kAxleRows[0].distanceEdit);
    // When the first axle's distance is below kChangeThreshold, the hint and the first-axle guide
    // are shown.
    if (record.axleDistance[0] < kChangeThreshold) {
        ctx_.status.ShowStatusMessage(false, kAxleDistanceHint);
        ctx_.view.DrawFirstAxleGuide();
    }
}

void VehicleEditor::chooseAxleType(int axle) {
    const int count = ctx_.record.read([](const InstallationRecord& record) { return record.axlesInUse(); });
    if (axle >= count) return;
    const int item = ctx_.controls.selectedItem(kAxleRows[axle].typeCombo);
    // The first axle steers whatever its list reports.
    const std::int32_t type = axle == 0 ? AXLE_STEERING : std::clamp(item, 0, static_cast<int>(AXLE_FIXED));
    ctx_.record.update([&](InstallationRecord& record) { record.axleType[axle] = type; });
    ctx_.view.RedrawDiagram();
    refreshVehicleEditor();
    // For the last axle in use, the focus stays on its own type list.
    ctx_.controls.setFocus(axle + 1 < count ? kAxleRows[axle + 1].distanceEdit : kAxleRows[axle].typeCombo);
}

void VehicleEditor::enterAxleDistance(int notification, int axle) {
    // An axle at or beyond the count is a row not in use, and its entry is ignored.
    if (axle >= ctx_.record.read([](const InstallationRecord& record) { return record.axlesInUse(); })) return;
    const int id = kAxleRows[axle].distanceEdit;
    const FieldValue field = [axle](InstallationRecord& record) -> double& { return record.axleDistance[axle]; };
    const auto taken = takeNumber(notification, id, field);
    if (!taken) return;

    const double value = taken->value;
    const auto refusal =
        ctx_.record.read([&](const InstallationRecord& record) { return axleRefusal(record, axle, value); });
    if (refusal) {
        refuseEntry(id, *taken, *refusal, field);
        // A refused first axle gets its guide drawn again.
        if (axle == 0) ctx_.view.DrawFirstAxleGuide();
        return;
    }

    acceptEntry(*taken, field);
    refreshVehicleEditor();
    ctx_.controls.setFocus(kAxleRows[axle].typeCombo);
    ctx_.controls.setText(id, twoDecimals(value));
}

void VehicleEditor::refreshVehicleEditor() {
    beginRefresh();
    const InstallationRecord record = ctx_.record.snapshot();
    const int count = record.axlesInUse();

    // The fields in the order the fitter fills them; each axle row travels with its label.
    std::vector<std::vector<int>> groups = {
        {control::LengthEdit}, {control::CabWidthEdit}, {control::TyreDiameterEdit}, {control::AxleCountCombo}};
    for (int axle = 0; axle < count; ++axle) {
        const auto row = axleRowControls(axle);
        groups.emplace_back(row.begin(), row.end());
    }

    const auto missing = firstMissing(record);
    // The missing field's group number indexes these groups directly.
    enableUpTo(groups, missing ? std::optional(missing->group) : std::nullopt);
    // Rows beyond the count stay disabled whatever enableUpTo did.
    for (int axle = count; axle < kMaxAxles; ++axle) {
        for (const int id : axleRowControls(axle)) ctx_.controls.enable(id, false);
    }
    if (missing) ctx_.controls.setFocus(missing->focus);

    // The last configuration is written only once a length exists, but completeRefresh runs in
    // every case.
    if (record.vehicleLength != 0) writeLastConfiguration();
    completeRefresh(!missing);
}

void VehicleEditor::setUpControls() {
    const InstallationRecord record = ctx_.record.snapshot();
    ctx_.controls.setText(control::LengthEdit, fieldText(record.vehicleLength));
    ctx_.controls.setText(control::CabWidthEdit, fieldText(record.cabWidth));
    ctx_.controls.setText(control::TyreDiameterEdit, fieldText(record.tyreDiameter));
    ctx_.controls.setChecked(control::LeftSideRadio, record.fittingSide == FITTING_LEFT);
    // Any side other than left checks the right radio.
    ctx_.controls.setChecked(control::RightSideRadio, record.fittingSide != FITTING_LEFT);
    // Item count-2 is the inverse of chooseAxleCount's item+2.
    ctx_.controls.selectItem(control::AxleCountCombo, record.axleCount - 2);
    ctx_.view.FillAxleTypeLists(record);
    for (int axle = 0; axle < kMaxAxles; ++axle) {
        // The distance texts of all rows are set, including those not in use.
        ctx_.controls.setText(kAxleRows[axle].distanceEdit, fieldText(record.axleDistance[axle]));
    }
    // Rows in use are shown with the page; the rest must not appear with it.
    const int count = record.axlesInUse();
    for (int axle = count; axle < kMaxAxles; ++axle) {
        for (const int id : axleRowControls(axle)) ctx_.controls.show(id, false);
    }
}

void VehicleEditor::showAxleRows(int count) {
    for (int axle = 0; axle < kMaxAxles; ++axle) {
        // Shows the rows below the count and hides the rest.
        for (const int id : axleRowControls(axle)) ctx_.controls.show(id, axle < count);
    }
}

void VehicleEditor::clearData() {
    ctx_.record.update([](InstallationRecord& record) { record.clearVehicleData(); });
    // The scale goes back to its default along with the cleared data.
    ctx_.view.SetScaleLength(kDefaultScaleLength);
}

void VehicleEditor::afterLoad() {
    const double length = ctx_.record.read([](const InstallationRecord& record) { return record.vehicleLength; });
    // A loaded record sets the scale from its stored length, as entering a length does.
    ctx_.view.SetScaleLength(scaleLengthFor(length));
}

}  // namespace oriel
