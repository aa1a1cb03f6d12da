// Both editors on an in-memory window, file system and dialogs, with helpers that act as the
// fitter does: type into a field, press Enter, choose from a list.
#pragma once

#include <gtest/gtest.h>

#include <initializer_list>
#include <string>
#include <vector>

#include "RecordingEditorView.h"
#include "fakes/FakePlatform.h"
#include "fakes/MemoryControls.h"
#include "fakes/RecordingStatusView.h"
#include "installation/InstallationFiles.h"
#include "platform/Controls.h"
#include "rules/NumberEntry.h"
#include "rules/SensorEditor.h"
#include "rules/VehicleEditor.h"

namespace oriel {

class EditorFixture : public ::testing::Test {
protected:
    static constexpr const char* kFolder = "/data";
    static constexpr const char* kLastVehicle = "/data/lastVehicleConfig.nvc";
    static constexpr const char* kLastSensors = "/data/lastSensorConfig.nsc";
    static constexpr const char* kInstallationFile = "/data/job.nif";

    EditorFixture() {
        platform.files.putFolder(kFolder);
        record.update([](InstallationRecord& r) { r.installationFilePath = kInstallationFile; });
        session.mode = MODE_VEHICLE_PAGE;
    }

    /// Each change of a field's text is reported as the fitter types it.
    void typeInto(int id, const std::string& text) {
        controls.setText(id, text);
        notify(NOTIFY_UPDATE, id);
    }
    /// The text typed whole (without a notification per character), then Enter.
    void enter(int id, const std::string& text) {
        controls.setText(id, text);
        pressEnter(id);
    }
    void pressEnter(int id) {
        vehicle.onVehicleEnter(id);
        sensors.onSensorEnter(id);
    }
    /// An item chosen from a list that then closes.
    void choose(int id, int item) {
        controls.selectItem(id, item);
        notify(NOTIFY_CLOSE_UP, id);
    }
    void notify(int notification, int id) {
        vehicle.onVehicleNotify(notification, id);
        sensors.onSensorNotify(notification, id);
    }

    /// A 12 m vehicle on the right side with 1 m tyres and two axles at 1.5 m and 7.5 m,
    /// accepted.
    void putVehicle(double length = 12, std::vector<double> axles = {1.5, 7.5}) {
        record.update([&](InstallationRecord& r) {
            r.vehicleLength = length;
            r.cabWidth = 2.5;
            r.tyreDiameter = 1.0;
            r.axleCount = static_cast<int>(axles.size());
            for (std::size_t k = 0; k < axles.size(); ++k) {
                r.axleDistance[k] = axles[k];
                r.axleType[k] = k == 0 ? AXLE_STEERING : AXLE_FIXED;
            }
            r.vehicleDataStatus = TEST_SUCCESS;
        });
    }
    /// Sensor distances and heights straight into the record; the count is their number.
    void putSensors(std::initializer_list<double> distances, std::initializer_list<double> heights = {}) {
        record.update([&](InstallationRecord& r) {
            r.sensorCount = static_cast<int>(distances.size());
            int k = 0;
            for (const double d : distances) r.sensorDistance[k++] = d;
            k = 0;
            for (const double h : heights) r.sensorHeight[k++] = h;
        });
    }

    InstallationRecord snapshot() const { return record.snapshot(); }
    std::string lastMessage() const {
        const auto messages = status.statusMessages();
        return messages.empty() ? std::string("<none>") : messages.back();
    }
    std::string lastCall() const {
        const auto calls = status.calls();
        return calls.empty() ? std::string("<none>") : calls.back();
    }

    fakes::FakePlatform platform;
    SharedInstallationRecord record;
    InstallationFiles files{record, platform.dialogs, platform.files, platform.clock, platform.debug};
    fakes::MemoryControls controls;
    fakes::RecordingStatusView status;
    RecordingEditorView view{controls, record};
    SessionState session;
    EditorContext context{record, files, controls, status, view, session, platform.dialogs, platform.debug};
    VehicleEditor vehicle{context, kLastVehicle};
    SensorEditor sensors{context, kLastSensors};
};

}  // namespace oriel
