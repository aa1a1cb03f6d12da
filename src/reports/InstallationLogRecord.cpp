#include "reports/InstallationLogRecord.h"

#include <cassert>

#include "reports/LittleEndianReader.h"
#include "reports/LittleEndianWriter.h"

namespace oriel {

namespace {

/// The fields in their order on the wire; `Record` is const when writing.
template <typename Record, typename Stream>
void eachField(Record& record, Stream& stream) {
    stream.field(record.installationFileName);
    stream.field(record.vehicleFileName);
    stream.field(record.sensorFileName);
    stream.field(record.ecuFirmwareVersion);
    stream.field(record.ecuBootCount);
    stream.field(record.softwareVersion);
    stream.field(record.installTimeHigh);
    stream.field(record.installTimeLow);
    stream.field(record.programMode);
    stream.field(record.elmStatus);
    stream.field(record.clearanceStatus);
    stream.field(record.speedTestStatus);
    stream.field(record.levelAccelX);
    stream.field(record.levelAccelY);
    stream.field(record.levelAccelZ);
    stream.field(record.clearanceResult);
    stream.field(record.lastSensorToBack);
}

}  // namespace

std::array<std::uint8_t, kInstallationLogRecordSize> encodeInstallationLogRecord(const InstallationLogRecord& record) {
    std::array<std::uint8_t, kInstallationLogRecordSize> bytes{};
    LittleEndianWriter out(bytes);
    eachField(record, out);
    assert(out.position() == kInstallationLogRecordSize);
    return bytes;
}

InstallationLogRecord decodeInstallationLogRecord(std::span<const std::uint8_t> bytes) {
    assert(bytes.size() >= kInstallationLogRecordSize && "installation log shorter than 228 bytes");
    LittleEndianReader in(bytes);
    InstallationLogRecord record;
    eachField(record, in);
    return record;
}

}  // namespace oriel
