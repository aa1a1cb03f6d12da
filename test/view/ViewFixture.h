// The main window's view wired to the fakes, at a chosen screen size.
#pragma once

#include "fakes/FakePlatform.h"
#include "fakes/MemoryControls.h"
#include "fakes/RecordingCanvas.h"
#include "installation/SharedInstallationRecord.h"
#include "session/SessionState.h"
#include "view/MainWindowView.h"

namespace oriel {

struct ViewFixture {
    explicit ViewFixture(int width = 1920, int height = 1080)
        : metrics(ScreenMetrics::forScreen(width, height)),
          view(metrics, controls, canvas, debug, record, session) {}

    /// A 10 m vehicle, tyres of 1 m, axles at 1.5 m (steering) and 8 m; sensors 1 and 2 at
    /// 0.5 m and 2 m, 0.8 m high.
    void putKnownVehicle(int fittingSide) {
        record.update([fittingSide](InstallationRecord& r) {
            r.vehicleLength = 10;
            r.tyreDiameter = 1;
            r.axleCount = 2;
            r.axleDistance[0] = 1.5;
            r.axleDistance[1] = 8;
            r.axleType[1] = AXLE_FIXED;
            r.fittingSide = fittingSide;
            r.sensorCount = 2;
            r.sensorDistance[0] = 0.5;
            r.sensorDistance[1] = 2;
            r.sensorHeight[0] = 0.8;
            r.sensorHeight[1] = 0.8;
        });
    }

    ScreenMetrics metrics;
    fakes::MemoryControls controls;
    fakes::RecordingCanvas canvas;
    fakes::FakeDebugOutput debug;
    SharedInstallationRecord record;
    SessionState session;
    MainWindowView view;
};

}  // namespace oriel
