#include "reports/EcuConfigurationRecord.h"

#include <cassert>

#include "reports/LittleEndianReader.h"
#include "reports/LittleEndianWriter.h"

namespace oriel {

namespace {

/// The fields in their order on the wire; `Record` is const when writing.
template <typename Record, typename Stream>
void eachField(Record& record, Stream& stream) {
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

}  // namespace

std::array<std::uint8_t, kEcuConfigurationRecordSize> encodeEcuConfigurationRecord(
    const EcuConfigurationRecord& record) {
    std::array<std::uint8_t, kEcuConfigurationRecordSize> bytes{};
    LittleEndianWriter out(bytes);
    eachField(record, out);
    assert(out.position() == kEcuConfigurationRecordSize);
    return bytes;
}

EcuConfigurationRecord decodeEcuConfigurationRecord(std::span<const std::uint8_t> bytes) {
    assert(bytes.size() >= kEcuConfigurationRecordSize && "configuration record shorter than 520 bytes");
    LittleEndianReader in(bytes);
    EcuConfigurationRecord record;
    eachField(record, in);
    return record;
}

}  // namespace oriel
