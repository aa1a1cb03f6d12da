// The main window and its dialog procedure on the fakes: in-memory files, scripted dialogs, a
// virtual clock, a serial device fed by the test, the controls and drawing surface in memory.
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "fakes/FakeDialogWindow.h"
#include "fakes/FakePlatform.h"
#include "fakes/FakeSerialDevice.h"
#include "fakes/MemoryControls.h"
#include "fakes/RecordingCanvas.h"
#include "program/DataFiles.h"
#include "ui/InstallationSession.h"
#include "ui/MainDialog.h"

namespace oriel {

class WorkflowFixture : public ::testing::Test {
protected:
    static constexpr const char* kDocuments = "/home/fitter/Documents";

    /// The installation-files folder, with its trailing separator.
    std::string folder() const { return paths.GetDataPath(PATH_INSTALLATION_FILES); }

    /// A command of a button or menu item, as the fitter gives it.
    void command(int id) { controls.command(id, NOTIFY_CLICKED); }

    /// Starts with a new installation named `name` in the installation-files folder.
    void startNewInstallation(const std::string& name = "job") {
        fake.dialogs.answerNextFileDialogs({folder() + name});
        main.workflow().newInstallation = true;
        ASSERT_TRUE(dialog.Initialise());
    }

    /// A complete vehicle (12 m, two axles) straight into the record.
    void putVehicle() {
        main.record().update([](InstallationRecord& r) {
            r.vehicleLength = 12;
            r.cabWidth = 2.5;
            r.tyreDiameter = 1.0;
            r.axleCount = 2;
            r.axleDistance[0] = 1.5;
            r.axleDistance[1] = 7.5;
            r.axleType[1] = AXLE_FIXED;
        });
    }
    /// A complete layout of six sensors straight into the record.
    void putSensors() {
        main.record().update([](InstallationRecord& r) {
            r.sensorCount = 6;
            for (std::size_t k = 0; k < 6; ++k) {
                r.sensorDistance[k] = 0.4 + 1.4 * static_cast<double>(k);
                r.sensorHeight[k] = 0.8;
            }
        });
    }

    /// The status messages shown, in order.
    std::vector<std::string> statusMessages() const {
        const std::string prefix = "[trace] status: ";
        std::vector<std::string> messages;
        for (const std::string& line : fake.debug.lines()) {
            if (line.rfind(prefix, 0) == 0) messages.push_back(line.substr(prefix.size()));
        }
        return messages;
    }
    std::string lastStatus() const {
        const auto messages = statusMessages();
        return messages.empty() ? std::string("<none>") : messages.back();
    }
    bool statusShown(const std::string& text) const {
        for (const std::string& message : statusMessages()) {
            if (message == text) return true;
        }
        return false;
    }
    std::vector<std::string> boxCaptions() const { return fake.dialogs.boxCaptions(); }
    InstallationRecord record() { return main.record().snapshot(); }

    fakes::FakePlatform fake;
    fakes::FakeSerialDevice serial;
    fakes::MemoryControls controls;
    fakes::RecordingCanvas canvas;
    fakes::FakeDialogWindow window;
    DataPaths paths{kDocuments, "/opt/oriel"};
    // Documents exists before the main window reads the COM port configuration in it.
    bool foldersMade = [this] {
        fake.files.putFolder(kDocuments);
        CreateDataFolders(paths, fake.files);
        return true;
    }();
    InstallationSession main{{fake.platform, paths, serial, controls, canvas, window}};
    MainDialog dialog{main};
};

}  // namespace oriel
