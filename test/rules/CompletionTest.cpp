/*
 * Parameterised tests run the same completion rules on the vehicle page and on the sensor page.
 * The constructor stores a complete 10 m vehicle and a six-sensor layout, resets the vehicle
 * status to not done, and picks the session mode for the page under test. The helpers then choose
 * the editor, the status field, the first field and the saved path for that page. Each test drives
 * the editor through saveToFile, refresh and unlockForEditing. It reads the results back from the
 * shared record, the recording view, the in-memory controls and the fake file system.
 */
#include <gtest/gtest.h>

#include <string>

#include "EditorFixture.h"
#include "resources/ControlIds.h"
#include "resources/ControlRows.h"

namespace oriel {
namespace {

/// Completing, accepting, locking and releasing a page, the same on both pages.
class CompletionTest : public EditorFixture, public ::testing::WithParamInterface<DataPage> {
protected:
    CompletionTest() {
        putVehicle(10, {1.5, 7.0});
        putSensors({0.5, 2.0, 3.5, 5.0, 6.5, 8.0}, {1.2, 1.2, 0.8, 1.2, 1.0, 0.8});
        // putVehicle marks the vehicle data accepted, so it is reset here to let the vehicle-page
        // cases start from a page that is not yet accepted.
        record.update([](InstallationRecord& r) { r.vehicleDataStatus = TEST_NOT_DONE; });
        // SensorEditorTest shows that refreshing a page the mode does not select posts no status
        // message, so the mode must match the page under test.
        session.mode = vehiclePage() ? MODE_VEHICLE_PAGE : MODE_SENSOR_PAGE;
    }

    bool vehiclePage() const { return GetParam() == DataPage::Vehicle; }
    // The two editors have different types, so one is cast to DataPageEditor& to give the
    // conditional a common reference type.
    DataPageEditor& editor() { return vehiclePage() ? static_cast<DataPageEditor&>(vehicle) : sensors; }
    void refresh() {
        if (vehiclePage()) {
            vehicle.refreshVehicleEditor();
        } else {
            sensors.refreshSensorEditor();
        }
    }
    std::int32_t pageStatus() const {
        const InstallationRecord r = snapshot();
        return vehiclePage() ? r.vehicleDataStatus : r.sensorDataStatus;
    }
    // This sets the status of the page not under test straight in the record, so a case can treat
    // both pages as accepted without filling in the other page.
    void setOtherPageStatus(std::int32_t value) {
        record.update([&](InstallationRecord& r) {
            (vehiclePage() ? r.sensorDataStatus : r.vehicleDataStatus) = value;
        });
    }
    /// The page's first field and the value stored for it.
    int firstField() const { return vehiclePage() ? control::LengthEdit : kSensorRows[0].distanceEdit; }
    double firstValue() const {
        const InstallationRecord r = snapshot();
        return vehiclePage() ? r.vehicleLength : r.sensorDistance[0];
    }
    // saveToFile("/data/truck") adds the page's extension to give this path, while the record
    // keeps only the bare name "truck".
    std::string savedPath() const { return vehiclePage() ? "/data/truck.nvc" : "/data/truck.nsc"; }
    // This reads the last enable call the view recorded; before any call the fields count as
    // enabled.
    bool fieldsEnabled() const {
        const auto& calls = vehiclePage() ? view.vehicleFieldsEnabled : view.sensorFieldsEnabled;
        return calls.empty() || calls.back();
    }
};

// The fixture data make the page complete, but with no file name refresh only moves it to in
// progress. The panel warns with kNoFile, Save As is offered, the page stays unlocked and no
// installation file is written.
TEST_P(CompletionTest, WithoutAFileACompletePageIsOfferedForSaving) {
    refresh();
    EXPECT_EQ(view.filePanels.back(), std::make_pair(true, std::string(kNoFile)));
    EXPECT_EQ(pageStatus(), TEST_IN_PROGRESS);
    EXPECT_TRUE(controls.menuItemEnabled(menu_item::SaveAs));
    EXPECT_FALSE(editor().locked());
    EXPECT_FALSE(platform.files.file(kInstallationFile));
}

// The saved page file is removed before refresh, so its presence afterwards shows that acceptance
// wrote it again. Acceptance also locks the fields, enables Edit Data and adds a "truck#" entry to
// the installation file.
TEST_P(CompletionTest, WithAFileACompletePageIsAcceptedLockedAndWritten) {
    ASSERT_TRUE(editor().saveToFile("/data/truck"));
    EXPECT_EQ(editor().fileName(), savedPath());
    EXPECT_EQ(vehiclePage() ? snapshot().vehicleFilePath : snapshot().sensorFilePath, "truck");
    ASSERT_TRUE(platform.files.removeFile(savedPath()));

    refresh();
    EXPECT_EQ(pageStatus(), TEST_SUCCESS);
    EXPECT_TRUE(editor().locked());
    EXPECT_FALSE(fieldsEnabled());
    EXPECT_FALSE(controls.isEnabled(firstField()));
    EXPECT_TRUE(controls.menuItemEnabled(menu_item::EditData));
    EXPECT_NE(platform.files.file(kInstallationFile).value_or("").find("truck#"), std::string::npos);
    EXPECT_TRUE(platform.files.file(savedPath()));  // written again with the accepted data

    // A locked page keeps its data.
    const double before = firstValue();
    // A locked page ignores Enter, so the stored value stays as it was.
    enter(firstField(), "0.4");
    EXPECT_EQ(firstValue(), before);

    // Unlocking drops the file name and returns the page to in progress. It re-enables the fields
    // and disables Edit Data.
    editor().unlockForEditing();
    EXPECT_FALSE(editor().locked());
    EXPECT_EQ(editor().fileName(), kNoFile);
    EXPECT_EQ(pageStatus(), TEST_IN_PROGRESS);
    EXPECT_TRUE(fieldsEnabled());
    EXPECT_TRUE(controls.isEnabled(firstField()));
    EXPECT_FALSE(controls.menuItemEnabled(menu_item::EditData));
}

// The connect prompt appears only when both pages are accepted and the session is not connected.
// The first pass leaves the other page at its fixture status, the second sets it to success, and
// the third marks the session connected.
TEST_P(CompletionTest, OnceBothPagesAreAcceptedTheFitterIsAskedToConnect) {
    constexpr const char* kPrompt = "status blue: Please select a COM port and connect to the ECU to proceed.";
    ASSERT_TRUE(editor().saveToFile("/data/truck"));
    refresh();
    EXPECT_NE(lastCall(), kPrompt);

    // Each repeat unlocks first, so the following save and refresh accept the page again.
    editor().unlockForEditing();
    setOtherPageStatus(TEST_SUCCESS);
    ASSERT_TRUE(editor().saveToFile("/data/truck"));
    refresh();
    EXPECT_EQ(lastCall(), kPrompt);

    editor().unlockForEditing();
    session.connected = true;
    ASSERT_TRUE(editor().saveToFile("/data/truck"));
    refresh();
    EXPECT_NE(lastCall(), kPrompt);
}

// With writes failing, refresh reports the installation file in red, yet the page stays locked. A
// later save under a new name fails and keeps the earlier file name.
TEST_P(CompletionTest, AFailedSaveIsReportedAndTheDataStayAccepted) {
    setOtherPageStatus(TEST_SUCCESS);
    ASSERT_TRUE(editor().saveToFile("/data/truck"));
    platform.files.failWrites(true);
    refresh();
    EXPECT_EQ(lastCall(), "status red: Installation file could not be saved.");
    EXPECT_TRUE(editor().locked());

    // A page that cannot be written to a new file keeps the file it has.
    EXPECT_FALSE(editor().saveToFile("/data/other"));
    EXPECT_EQ(editor().fileName(), savedPath());
}

// The name generator gives the two instantiations the readable suffixes "Vehicle" and "Sensor".
INSTANTIATE_TEST_SUITE_P(BothPages, CompletionTest, ::testing::Values(DataPage::Vehicle, DataPage::Sensor),
                         [](const auto& info) { return info.param == DataPage::Vehicle ? "Vehicle" : "Sensor"; });

}  // namespace
}  // namespace oriel
