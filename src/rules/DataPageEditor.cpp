/*
 * Implements what the vehicle and sensor pages share. The DataPage given at construction picks the
 * reader, the writer, the status field and the file-name field of the record that each step uses.
 * A subclass's refreshPage is framed by beginRefresh and completeRefresh, and each field entry
 * passes through takeNumber and then refuseEntry or acceptEntry. The page's file name starts as
 * kNoFile. Once complete data belong to a file, completeRefresh accepts, saves, locks and writes
 * them, and unlockForEditing undoes that acceptance.
 */
#include "rules/DataPageEditor.h"

#include "resources/ControlIds.h"
#include "rules/NumberEntry.h"
#include "rules/RefusalText.h"
#include "installation/FileNames.h"

namespace oriel {

namespace {

constexpr const char* kConnectPrompt = "Please select a COM port and connect to the ECU to proceed.";

}  // namespace

DataPageEditor::DataPageEditor(const EditorContext& context, DataPage page, std::string lastConfigurationPath)
    : ctx_(context), page_(page), lastConfigurationPath_(std::move(lastConfigurationPath)) {}

bool DataPageEditor::loadFile(const std::string& path) {
    // adopt runs only after a successful read, so a failed load leaves the page's file name and
    // the record's file name unchanged.
    if (!readFile(path, false)) return false;
    adopt(path);
    afterLoad();
    return true;
}

bool DataPageEditor::loadLastConfiguration() {
    // This path is not adopted, so the page's data keep belonging to their own file rather than to
    // the convenience copy.
    if (!readFile(lastConfigurationPath_, true)) return false;
    afterLoad();
    return true;
}

FileResult DataPageEditor::saveToFile(const std::string& path) {
    // The file is written under the name with its extension; adopt derives that same name again
    // from `path`.
    FileResult written = writeFile(withExtension(path));
    if (written) adopt(path);
    return written;
}

void DataPageEditor::lock() {
    locked_ = true;
    enableFields(false);
}

void DataPageEditor::unlockForEditing() {
    // The file name is cleared before the refresh: with a file still named, a complete page would
    // be accepted and locked again at once by completeRefresh.
    fileName_ = kNoFile;
    ctx_.record.update([&](InstallationRecord& record) { dataStatus(record) = TEST_IN_PROGRESS; });
    refreshPage();
    enableFields(true);
    locked_ = false;
}

std::optional<DataPageEditor::TakenNumber> DataPageEditor::takeNumber(int notification, int id,
                                                                      const FieldValue& field) {
    // A copy of the record taken now, so the stored value cannot change under the comparison
    // below.
    InstallationRecord record = ctx_.record.snapshot();
    const double stored = field(record);
    std::string text = ctx_.controls.text(id);
    const EntryDecision decision = decideNumberEntry(notification, text, stored);
    // The page's mode marks the entry being checked. While the program starts, or while a test
    // or an exchange with the ECU runs, the fields are hidden and a notification can only come
    // from the program rewriting a field: the mode then belongs to that operation and stays.
    const std::int32_t mode = ctx_.session.mode;
    // Outside the range from MODE_IDLE to MODE_SENSOR_PAGE, the session's mode is left as it is.
    if ((notification == NOTIFY_UPDATE || notification == kEnterCode) && mode >= MODE_IDLE &&
        mode <= MODE_SENSOR_PAGE) {
        ctx_.session.mode = page_ == DataPage::Vehicle ? MODE_VEHICLE_PAGE : MODE_SENSOR_PAGE;
    }
    switch (decision.outcome) {
        case EntryOutcome::Ignored:
            return std::nullopt;
        case EntryOutcome::RewriteField:
            // The stored value is written back: 12.5 shows as "12.50", and a value below
            // kChangeThreshold shows as an empty field.
            ctx_.controls.setText(id, fieldText(stored));
            return std::nullopt;
        case EntryOutcome::NotANumber:
            showRefusal(text, kNotANumberSuffix);
            return std::nullopt;
        case EntryOutcome::Taken:
            break;
    }
    // The typed text is kept so that a later refusal can quote it exactly.
    return TakenNumber{decision.value, std::move(text)};
}

void DataPageEditor::refuseEntry(int id, const TakenNumber& taken, const std::string& suffix, const FieldValue& field) {
    // A refused value is replaced by 0, not by the value stored before it.
    ctx_.record.update([&](InstallationRecord& record) { field(record) = 0; });
    // The diagram first: redrawing it may clear the message area.
    ctx_.view.RedrawDiagram();
    showRefusal(taken.typed, suffix);
    refreshPage();
    ctx_.controls.setFocus(id);
}

void DataPageEditor::acceptEntry(const TakenNumber& taken, const FieldValue& field) {
    ctx_.record.update([&](InstallationRecord& record) { field(record) = taken.value; });
    ctx_.view.RedrawDiagram();
    ctx_.status.ShowStatusMessage(false, "");
}

void DataPageEditor::beginRefresh() {
    // Every refresh first marks the page in progress; only completeRefresh can mark it accepted
    // again.
    ctx_.record.update([&](InstallationRecord& record) { dataStatus(record) = TEST_IN_PROGRESS; });
    ctx_.controls.setMenuItemEnabled(menu_item::SaveAs, false);
    ctx_.status.RefreshControls();
}

void DataPageEditor::writeLastConfiguration() {
    if (!writeFile(lastConfigurationPath_)) {
        // Only a convenience copy: the fitter's data are still in the record and their own file.
        ctx_.debug.debugText("Could not write the last configuration to " + lastConfigurationPath_);
    }
}

void DataPageEditor::enableUpTo(const std::vector<std::vector<int>>& groups, std::optional<std::size_t> missing) {
    for (std::size_t k = 0; k < groups.size(); ++k) {
        // With three groups and `missing` at 1, groups 0 and 1 are enabled and group 2 is
        // disabled; with nothing missing, every group is enabled.
        const bool enable = !missing || k <= *missing;
        for (const int id : groups[k]) ctx_.controls.enable(id, enable);
    }
}

void DataPageEditor::completeRefresh(bool complete) {
    std::string saveFailure;
    if (complete) {
        ctx_.controls.setMenuItemEnabled(menu_item::SaveAs, true);
        if (fileName_ == kNoFile) {
            // A complete page without a file is not accepted: the file panel asks, in red, for the
            // data to be saved or a file loaded.
            ctx_.view.ShowFilePanel(true, fileName_);
        } else {
            // The status is set before the save so that the installation file written next carries
            // the acceptance.
            ctx_.record.update([&](InstallationRecord& record) { dataStatus(record) = TEST_SUCCESS; });
            ctx_.status.RefreshControls();
            const FileResult saved = ctx_.files.saveInstallationFile();
            if (!saved) saveFailure = installationSaveText(saved);
            // The page is locked even when either save fails, so its fields are greyed with the
            // data as they are.
            lock();
            // The installation file holds the acceptance: its failure is the one to report.
            if (!writeFile(fileName_) && saveFailure.empty()) {
                saveFailure = page_ == DataPage::Vehicle ? "The vehicle file could not be saved."
                                                         : "The sensor file could not be saved.";
            }
        }
    }
    // Both statuses are read together, so the prompt to connect appears only once the other page
    // is accepted too.
    const bool bothAccepted = ctx_.record.read([](const InstallationRecord& record) {
        return record.vehicleDataStatus == TEST_SUCCESS && record.sensorDataStatus == TEST_SUCCESS;
    });
    if (!ctx_.session.connected && bothAccepted) ctx_.status.ShowStatusMessage(false, kConnectPrompt);
    // Shown last so that the prompt to connect does not hide that the data are not on disk.
    if (!saveFailure.empty()) ctx_.status.ShowStatusMessage(true, saveFailure);
}

void DataPageEditor::showRefusal(const std::string& typed, const std::string& suffix) {
    ctx_.status.ShowStatusMessage(true, refusalMessage(typed, suffix));
}

bool DataPageEditor::readFile(const std::string& path, bool quiet) {
    return page_ == DataPage::Vehicle ? ctx_.files.readVehicleFile(path, quiet) : ctx_.files.readSensorFile(path, quiet);
}

FileResult DataPageEditor::writeFile(const std::string& path) {
    return page_ == DataPage::Vehicle ? ctx_.files.writeVehicleFile(path) : ctx_.files.writeSensorFile(path);
}

void DataPageEditor::enableFields(bool enable) {
    if (page_ == DataPage::Vehicle) {
        ctx_.view.EnableVehicleFields(enable);
    } else {
        ctx_.view.EnableSensorFields(enable);
    }
}

// Returns a reference into the record passed in; it is only used inside the record's update
// callbacks.
std::int32_t& DataPageEditor::dataStatus(InstallationRecord& record) const {
    return page_ == DataPage::Vehicle ? record.vehicleDataStatus : record.sensorDataStatus;
}

std::string& DataPageEditor::recordFileName(InstallationRecord& record) const {
    return page_ == DataPage::Vehicle ? record.vehicleFilePath : record.sensorFilePath;
}

void DataPageEditor::adopt(const std::string& path) {
    // The page keeps the full path with its extension, while the record keeps only the bare file
    // name.
    fileName_ = withExtension(path);
    const std::string name = bareFileName(fileName_);
    ctx_.record.update([&](InstallationRecord& record) { recordFileName(record) = name; });
}

std::string DataPageEditor::withExtension(const std::string& path) const {
    // The readers add the extension to a name without a dot; the page must then name the same file.
    return withDefaultExtension(path, page_ == DataPage::Vehicle ? FileType::Vehicle : FileType::Sensor);
}

}  // namespace oriel
