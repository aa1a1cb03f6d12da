/*
 * Converts the ECU configuration record to and from its 520-byte form on the wire. One Fields
 * functor lists the members in wire order and is passed to both encodeRecord and decodeRecord, so
 * both directions follow the same list. Reordering, adding or removing a field changes the layout
 * in both directions at once. With kMaxSensors at 16, the fields add up to exactly 520 bytes: ten
 * floats (40), seven arrays of 16 floats (448) and eight 4-byte values (32).
 */
#include "reports/EcuConfigurationRecord.h"

#include "reports/RecordCodec.h"

namespace oriel {

namespace {

/// The fields in their order on the wire.
struct Fields {
    template <typename Record, typename Stream>
    void operator()(Record& record, Stream& stream) const {
        stream.field(record.vehicleLength);
        stream.field(record.vehicleWidth);
        stream.field(record.frontPivot);
        stream.field(record.rearPivot);
        stream.field(record.wheelbase);
        stream.field(record.sensorRange);
        stream.field(record.sensorMinRange);
        stream.field(record.sensorOutOfRange);
        stream.field(record.sensorFrequency);
        stream.field(record.dataPeriod);
        stream.field(record.sensorXRaw);
        stream.field(record.sensorX);
        stream.field(record.sensorY);
        stream.field(record.alarmThresholdMin);
        stream.field(record.alarmThreshold1);
        stream.field(record.alarmThreshold2);
        stream.field(record.alarmThreshold3);
        stream.field(record.csIndicator);
        stream.field(record.csMode);
        stream.field(record.csTurnRate);
        stream.field(record.sensorCount);
        stream.field(record.lev1CalX);
        stream.field(record.lev1CalY);
        stream.field(record.lev1CalZ);
        stream.field(record.installationSide);
    }
};

}  // namespace

// The template argument fixes the array at 520 bytes.
std::array<std::uint8_t, kEcuConfigurationRecordSize> encodeEcuConfigurationRecord(
    const EcuConfigurationRecord& record) {
    return encodeRecord<kEcuConfigurationRecordSize>(record, Fields{});
}

// Only the first 520 bytes are read; fewer is a broken precondition that
// formatEcuConfigurationReport checks before calling.
EcuConfigurationRecord decodeEcuConfigurationRecord(std::span<const std::uint8_t> bytes) {
    return decodeRecord<kEcuConfigurationRecordSize, EcuConfigurationRecord>(bytes, Fields{});
}

}  // namespace oriel
