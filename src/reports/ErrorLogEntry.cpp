#include "reports/ErrorLogEntry.h"

#include <cassert>

#include "reports/LittleEndianReader.h"

namespace oriel {

ErrorLogEntry decodeErrorLogEntry(std::span<const std::uint8_t> bytes) {
    assert(bytes.size() >= kErrorLogEntrySize && "error log entry shorter than 40 bytes");
    LittleEndianReader in(bytes);
    ErrorLogEntry entry;
    in.field(entry.sysTime);
    in.field(entry.iteration);
    in.field(entry.boots);
    in.field(entry.speed);
    in.field(entry.lev1);
    in.field(entry.triggers);
    in.field(entry.spare);
    in.field(entry.errorCode);
    in.field(entry.sensorValue);
    return entry;
}

}  // namespace oriel
