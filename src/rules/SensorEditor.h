// The editor behind the sensor page: takes the number of sensors and each sensor's distance and
// height, checks them against the sensor rules, recommends the sleeves, warns about steering
// wheels and an uncovered rear, and accepts the page.
#pragma once

#include <array>
#include <optional>
#include <string>

#include "rules/DataPageEditor.h"
#include "rules/SensorRules.h"
#include "rules/SleeveRecommender.h"

namespace oriel {

class SensorEditor final : public DataPageEditor {
public:
    /// `lastConfigurationPath` is where the copy of the layout being edited is kept.
    SensorEditor(const EditorContext& context, std::string lastConfigurationPath);

    /// The fitter pressed Enter in control `id` (a combo box's own identifier when the focus is
    /// in its edit part). False when `id` is not a field of the sensor page.
    bool onSensorEnter(int id);
    /// A notification of control `id`. False when `id` is not a field of the sensor page.
    bool onSensorNotify(int notification, int id);
    /// Re-evaluates what is missing, enables the rows up to it, recommends the sleeves of the
    /// complete sensors before it and puts the focus there; a complete page is offered for
    /// saving or, with a file, accepted and locked.
    void refreshSensorEditor();
    /// The sleeve of sensor `index` (0-based), written into its sleeve text and returned. Run
    /// in order from sensor 1: it moves the running mean of the cone heights on.
    std::string recommendSleeve(int index);

    void setUpControls() override;
    /// Clears the sensor count, distances and heights.
    void clearData() override;

    double coneHeight() const { return sleeves_.coneHeight(); }
    double coneSum() const { return sleeves_.coneSum(); }
    /// The vehicle length less the last sensor's distance, from the last check of the last sensor.
    double lastSensorToBack() const { return lastSensorToBack_; }
    /// The last distance entry was refused by a gap rule; `refusedGap` says which pair.
    bool gapRefused() const { return refusedGap_.has_value(); }
    const std::optional<GapRefusal>& refusedGap() const { return refusedGap_; }
    /// The last distance entry put the first sensor too far from the front.
    bool firstSensorRefused() const { return firstSensorRefused_; }
    /// Set by the last height check of sensor `index`.
    bool nearSteeringWheel(int index) const { return nearSteeringWheel_[index]; }

private:
    bool handle(int notification, int id);
    void chooseSensorCount();
    void enterDistance(int notification, int index);
    void enterHeight(int notification, int index);
    void showCoverageWarning();

    void refreshPage() override { refreshSensorEditor(); }

    SleeveRecommender sleeves_;
    double lastSensorToBack_ = 0;
    std::optional<GapRefusal> refusedGap_;
    bool firstSensorRefused_ = false;
    std::array<bool, kMaxSensors> nearSteeringWheel_{};
};

}  // namespace oriel
