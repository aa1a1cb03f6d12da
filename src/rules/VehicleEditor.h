// The editor behind the vehicle page: takes the dimensions, fitting side and axles, checks
// them against the vehicle rules, leads the fitter from field to field and accepts the page.
#pragma once

#include <string>

#include "rules/DataPageEditor.h"
#include "rules/VehicleRules.h"

namespace oriel {

class VehicleEditor final : public DataPageEditor {
public:
    /// `lastConfigurationPath` is where the copy of the data being edited is kept.
    VehicleEditor(const EditorContext& context, std::string lastConfigurationPath);

    /// The fitter pressed Enter in control `id` (a combo box's own identifier when the focus is
    /// in its edit part). False when `id` is not a field of the vehicle page.
    bool onVehicleEnter(int id);
    /// A notification of control `id`. False when `id` is not a field of the vehicle page.
    bool onVehicleNotify(int notification, int id);
    /// Re-evaluates what is missing, enables the fields up to it and puts the focus there; a
    /// complete page is offered for saving or, with a file, accepted and locked.
    void refreshVehicleEditor();

    void setUpControls() override;
    /// Clears the vehicle data and sets the diagram back to its default scale.
    void clearData() override;

private:
    bool handle(int notification, int id);
    void enterDimension(int notification, int id, VehicleDimension dimension);
    void enterAxleDistance(int notification, int axle);
    void chooseAxleCount();
    void chooseAxleType(int axle);
    void chooseSide(int id, bool fromEnter);
    /// Axle rows within the count shown, the others hidden.
    void showAxleRows(int count);

    void refreshPage() override { refreshVehicleEditor(); }
    void afterLoad() override;
};

}  // namespace oriel
