// What the vehicle and sensor editors ask of the main window's view beyond the status area and
// the controls: the diagram, its scale and guides, the file panel, the page fields as a whole
// and the lists the view fills.
#pragma once

#include <string>

#include "installation/InstallationRecord.h"

namespace oriel {

/// The guides the sensor editor asks the diagram to draw beside the sensors. When several are
/// requested the height band wins over the spacing, and the spacing over the first sensor.
struct SensorGuideRequest {
    bool heightBand = false;   ///< the band between lowHeight and highHeight
    bool spacing = false;      ///< the refused gap between sensorIndex and its neighbour
    bool firstSensor = false;  ///< the distance allowed from the front to the first sensor
    double lowHeight = 0;
    double highHeight = 0;
    int sensorIndex = 0;        ///< 0-based
    int neighbourOffset = 0;    ///< +1, -1, +4 or -4
    double enteredDistance = 0; ///< the distance typed for sensorIndex
    bool fiveSensorSpan = false;
    friend bool operator==(const SensorGuideRequest&, const SensorGuideRequest&) = default;
};

/// Implemented by the main window's view. Called on the user-interface thread.
class EditorView {
public:
    virtual ~EditorView() = default;

    /// Draws the vehicle, its wheels, the distance scale and the sensors again from the record;
    /// on the sensor page the requested guide with them.
    virtual void RedrawDiagram() = 0;
    /// The length in metres that the diagram's width represents.
    virtual void SetScaleLength(double metres) = 0;
    /// The arrow from the front of the vehicle to the first axle, while its distance is entered.
    virtual void DrawFirstAxleGuide() = 0;
    /// Replaces the guides drawn with the sensors; a request with no flag set removes them.
    virtual void RequestSensorGuide(const SensorGuideRequest& request) = 0;
    /// The file line of the current page; `warn` asks the fitter (in red) to save the data or
    /// load a previous file.
    virtual void ShowFilePanel(bool warn, const std::string& fileName) = 0;
    /// Every field of the page with its menu items: a locked page is shown greyed.
    virtual void EnableVehicleFields(bool enable) = 0;
    virtual void EnableSensorFields(bool enable) = 0;
    /// The seven axle type lists, for the axles in use, with the stored types selected.
    virtual void FillAxleTypeLists(const InstallationRecord& record) = 0;
    /// The number-of-sensors list, with the stored count selected.
    virtual void FillSensorCountList(const InstallationRecord& record) = 0;
    /// The engineering-mode flag, shown in the installation line.
    virtual void SetEngineeringMode(bool on) = 0;
};

}  // namespace oriel
