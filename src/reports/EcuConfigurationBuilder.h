// Builds the configuration sent to the ECU from the installation, or says why it cannot.
#pragma once

#include <string_view>

#include "installation/InstallationRecord.h"
#include "reports/EcuConfigurationRecord.h"

namespace oriel {

/// Why no configuration could be built for the export.
enum class ConfigurationRefusal {
    None,
    /// Every level axis sign is 0: the system calibration has not run, so the ECU's orientation
    /// is not known.
    NoLevelCalibration,
    /// No axle lies behind 0.4 x the vehicle length with a type other than Steering, so there is
    /// no rear pivot (its mean would divide by zero and send a not-a-number).
    NoRearPivotAxle,
};

struct ConfigurationBuild {
    ConfigurationRefusal refusal = ConfigurationRefusal::None;
    EcuConfigurationRecord record;  ///< meaningful only when `built()`
    bool built() const { return refusal == ConfigurationRefusal::None; }
};

/// Fills the configuration from a snapshot of the installation. Every value is computed from
/// the snapshot's lengths and stored in single precision once.
[[nodiscard]] ConfigurationBuild buildEcuConfigurationRecord(const InstallationRecord& installation);

/// The sentence, naming the cause and its fix, that follows "Failed to export configuration.
/// Please retry." when the export stops for `refusal`; "" for None.
std::string_view configurationRefusalAdvice(ConfigurationRefusal refusal);

}  // namespace oriel
