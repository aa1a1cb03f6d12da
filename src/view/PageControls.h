// Showing, hiding, enabling and filling the controls of the two data pages, and the File and
// Edit menu items that follow them.
#pragma once

#include <atomic>

#include "installation/SharedInstallationRecord.h"
#include "platform/Controls.h"

namespace oriel {

class PageControls {
public:
    PageControls(Controls& controls, const SharedInstallationRecord& record);

    /// The vehicle page's controls, then Edit Data: enabled only when showing accepted data.
    void ShowVehicleControls(bool show);
    /// The sensor page's controls with the rows up to the number of sensors, then Edit Data.
    void ShowSensorControls(bool show);
    /// Open, Reset Form and Last Configuration; Save As is only ever disabled here.
    void EnableFileMenu(bool enable);
    /// The vehicle fields (the axle rows in use) for editing; Edit Data the opposite.
    void EnableVehicleFields(bool enable);
    /// The sensor fields (the rows in use) for editing; Edit Data the opposite.
    void EnableSensorFields(bool enable);
    void SetMenuItemEnabled(int menuItemId, bool enable);
    /// Axle 1 offers only "Steering"; axles 2 on offer "", "Steering", "Fixed".
    void FillAxleTypeLists(const InstallationRecord& vehicle);
    /// "5" and "6", the record's number of sensors selected.
    void FillSensorCountList(const InstallationRecord& sensors);

    /// True when the vehicle page was shown last, false for the sensor page.
    bool vehiclePageShown() const { return vehiclePageShown_; }

private:
    void showAll(std::initializer_list<int> ids, bool show);
    void enableAll(std::initializer_list<int> ids, bool enable);
    void setEditDataForPage(bool show, std::int32_t dataStatus);
    void setFileMenuItems(bool enable);

    Controls& controls_;
    const SharedInstallationRecord& record_;
    std::atomic<bool> vehiclePageShown_{true};
};

}  // namespace oriel
