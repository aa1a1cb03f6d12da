// What an ELM procedure reads from the sensors in the live records: which sensors answer, and
// the three ELM state readings captured after each UDS restart.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <vector>

#include "link/UdsDataRecord.h"

namespace oriel {

/// A sensor reading this code does not answer.
inline constexpr std::int32_t kSensorNotAnswering = 253;
/// An ELM state reading lies in this window, both ends included.
inline constexpr std::int32_t kElmWindowLow = 140;
inline constexpr std::int32_t kElmWindowHigh = 182;
/// The activation counter code that the first restart leaves; one more after each further one.
inline constexpr std::int32_t kElmCounterBase = 140;
/// Readings captured per restart: first position, second position, activation counter.
inline constexpr int kElmCapturesPerPhase = 3;

/// Sensor indices 0 to 15, ascending.
using SensorList = std::vector<std::uint8_t>;

/// The readings captured since the last restart, per sensor index.
struct ElmCaptures {
    int count = 0;
    std::array<std::int32_t, kRecordSensorCount> firstPosition{};
    std::array<std::int32_t, kRecordSensorCount> secondPosition{};
    std::array<std::int32_t, kRecordSensorCount> counterReading{};
};

/// The sensors whose reading is not 253.
SensorList AnsweringSensors(const UdsDataRecord& record);

/// Takes the next of the three readings when every sensor of `sensors` reads inside the window
/// (an empty list always does); a record with any of them outside captures nothing. True when
/// the record was captured.
bool CaptureElmReading(ElmCaptures& captures, const SensorList& sensors, const UdsDataRecord& record);

/// The first sensor of `sensors` whose activation counter does not follow the restarts: after
/// restart number `restart` it must read 140 + restart - 1. Nothing when all follow.
std::optional<std::uint8_t> FirstCounterOffTrack(const ElmCaptures& captures, const SensorList& sensors,
                                                 int restart);

}  // namespace oriel
