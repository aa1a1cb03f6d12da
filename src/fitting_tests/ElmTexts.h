// The texts of the two ELM procedures: progress, failures, the result box with the positions
// per sensor, and the advice to repeat the sensor clearance test.
#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "fitting_tests/ElmReadings.h"
#include "platform/Dialogs.h"

namespace oriel {

/// The first 32 bytes of the block that answers "GETELM": the first position codes of
/// sensors 1 to 16, then their second codes; a first code of 0xFF means no data.
using EcuElmData = std::array<std::uint8_t, 32>;
inline constexpr std::uint8_t kNoEcuElmData = 0xFF;

inline constexpr const char* kElmWaitingText = "ELM Mode. Waiting for UDS Data...";
inline constexpr const char* kElmCheckRunningText = "Running ELM...\n";
inline constexpr const char* kElmCheckCompleteText = "ELM check complete.\n";
inline constexpr const char* kElmDataReceivedText = "ELM data received.\n";
inline constexpr const char* kElmNotRespondingText = "ELM failed. System not responding.";
inline constexpr const char* kElmModeEndedText = "ELM mode ended.";
inline constexpr const char* kElmCheckEndedText = "ELM check ended.";

/// "Running ELM...\n\nPercentage complete = <restart x 16>%" after `restart` restarts (0 to 5).
std::string ElmProgressText(int restart);
/// "ELM activation complete.\n" with 100 per cent.
std::string ElmCompleteText();

/// The sensors that answer now are not those that answered at the start.
std::string ElmSensorsChangedText(const SensorList& initial, const SensorList& current);
/// Sensor index `sensor` read `counter` as its activation counter after restart `restart`.
std::string ElmEnvironmentChangedText(std::uint8_t sensor, int restart, std::int32_t counter);

/// The positions of one sensor from its two codes: none, one, or two distances in cm.
std::string ElmPositionText(std::int32_t first, std::int32_t second);

enum class ElmResultForm {
    Run,    ///< ELM was activated: the positions now in force
    Check,  ///< the current state, and the state recorded on the ECU
};

/// "ELM complete": the positions of each sensor of `sensors`; the Check form adds the ECU's
/// data, the Run form how to check ELM later.
MessageBoxRequest ElmResultBox(ElmResultForm form, const SensorList& sensors, const ElmCaptures& captures,
                               const EcuElmData& ecuData);

/// After an ELM run by its button, unless the clearance test passed: the clearance test should
/// be repeated (ELM changes what the sensors see).
bool ShouldAdviseClearanceTest(std::int32_t clearanceStatus, bool startedFromMenu);
MessageBoxRequest ClearanceAdvisoryBox();

}  // namespace oriel
