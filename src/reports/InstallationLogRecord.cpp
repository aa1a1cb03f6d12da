/*
 * Gives the installation log record its byte layout. One Fields list names the seventeen members
 * in wire order and serves both encodeRecord and decodeRecord, so the two directions cannot
 * disagree. Together the fields take 228 bytes, 164 of them outside clearanceResult. The codec
 * asserts that the list fills exactly that size.
 */
#include "reports/InstallationLogRecord.h"

#include "reports/RecordCodec.h"

namespace oriel {

namespace {

/// The fields in their order on the wire.
struct Fields {
    // Templated on the record so that one operator takes a const record with the writer and a
    // mutable one with the reader.
    template <typename Record, typename Stream>
    void operator()(Record& record, Stream& stream) const {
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
};

}  // namespace

// The result is the record alone; blockWithCheckValue appends the check value before sending.
std::array<std::uint8_t, kInstallationLogRecordSize> encodeInstallationLogRecord(const InstallationLogRecord& record) {
    return encodeRecord<kInstallationLogRecordSize>(record, Fields{});
}

// Only the first 228 bytes are read, and the assert in decodeRecord needs at least that many,
// which formatInstallationLogReport checks first.
InstallationLogRecord decodeInstallationLogRecord(std::span<const std::uint8_t> bytes) {
    return decodeRecord<kInstallationLogRecordSize, InstallationLogRecord>(bytes, Fields{});
}

}  // namespace oriel
