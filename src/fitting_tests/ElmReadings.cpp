/*
 * Reads what the ELM procedure needs from each live record: which sensor indices answer, and the
 * next of three readings after a restart. A record is captured only when every tracked sensor
 * reads inside the window. FirstCounterOffTrack then checks each sensor's third reading against
 * the restart number.
 */
#include "fitting_tests/ElmReadings.h"

#include <cstddef>

namespace oriel {

SensorList AnsweringSensors(const UdsDataRecord& record) {
    SensorList answering;
    for (std::size_t k = 0; k < record.sensor.size(); ++k) {
        if (record.sensor[k] != kSensorNotAnswering) answering.push_back(static_cast<std::uint8_t>(k));
    }
    return answering;
}

bool CaptureElmReading(ElmCaptures& captures, const SensorList& sensors, const UdsDataRecord& record) {
    // After the third reading, later records are ignored until restartAfter sets count back to 0.
    if (captures.count >= kElmCapturesPerPhase) return false;
    for (std::uint8_t k : sensors) {
        const std::int32_t reading = record.sensor[k];
        // One sensor outside the window rejects the whole record, so each of the three captures
        // comes from a single record in which all listed sensors were in range.
        if (reading < kElmWindowLow || reading > kElmWindowHigh) return false;
    }
    auto& into = captures.count == 0   ? captures.firstPosition
                 : captures.count == 1 ? captures.secondPosition
                                       : captures.counterReading;
    for (std::uint8_t k : sensors) into[k] = record.sensor[k];
    ++captures.count;
    return true;
}

std::optional<std::uint8_t> FirstCounterOffTrack(const ElmCaptures& captures, const SensorList& sensors,
                                                 int restart) {
    for (std::uint8_t k : sensors) {
        // Example: after restart 3 a counter of 142 passes, since 142 - 140 + 1 = 3.
        if (captures.counterReading[k] - kElmCounterBase + 1 != restart) return k;
    }
    return std::nullopt;
}

}  // namespace oriel
