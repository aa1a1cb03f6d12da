// The commands of the two data pages: showing a page, loading, saving, resetting and releasing
// its data, and loading the files an installation names.
#pragma once

#include <string>
#include <utility>

#include "ui/DataPageContext.h"

namespace oriel {

class DataPageCommands {
public:
    explicit DataPageCommands(DataPageContext context) : ctx_(std::move(context)) {}

    void VehicleDetails();
    void SensorDetails();
    void Open();
    void SaveAs();
    void ResetForm();
    void LastConfiguration();
    /// Asks "Edit Data Warning"; on Yes the current page's accepted data may be changed again.
    void EditData();

    /// Loads a vehicle file into the vehicle form and shows it; false when it could not be read
    /// (the reader has said why).
    bool LoadVehicleFile(const std::string& path);
    /// Loads a sensor file into the sensor form; false when it could not be read.
    bool LoadSensorFile(const std::string& path);
    /// Shows the vehicle page again with the menu items that belong to it, after the sensor
    /// form was loaded and accepted behind it.
    void RestoreVehiclePage();

private:
    /// What differs between the two pages.
    struct DataPage {
        DataPageEditor& form;
        FileType fileType;
        std::int32_t mode;
        const char* noun;  ///< "vehicle" or "sensor", as the page's messages name it
        std::int32_t InstallationRecord::*status;
    };
    DataPage page(bool vehicle);

    /// The controls of one page shown, the other's hidden, the File menu enabled.
    void showPageControls(bool vehicle);
    /// The fields of the page, filled from the record and refreshed.
    void setUpAndRefresh(bool vehicle);
    /// An accepted page's fields greyed, with Edit Data offered.
    void greyIfLocked(bool vehicle);
    /// The fitter's words for a save of the installation file; a failure in red.
    void showInstallationSave(const FileResult& saved);
    /// Saves the installation file; only a failure is shown.
    void saveInstallationFile();

    DataPageContext ctx_;
};

}  // namespace oriel
