/*
 * Decodes one 40-byte error log entry through the shared record codec, using one Fields list in
 * wire order. The scalars take 24 bytes (4+4+4+4+2+1+1+4), and with 16 sensor slots of one byte
 * each the entry comes to 40.
 */
#include "reports/ErrorLogEntry.h"

#include "reports/RecordCodec.h"

namespace oriel {

namespace {

/// The fields in their order on the wire.
struct Fields {
    template <typename Entry, typename Stream>
    void operator()(Entry& entry, Stream& stream) const {
        // Every member is read, spare included, so the later fields keep their offsets.
        stream.field(entry.sysTime);
        stream.field(entry.iteration);
        stream.field(entry.boots);
        stream.field(entry.speed);
        stream.field(entry.lev1);
        stream.field(entry.triggers);
        stream.field(entry.spare);
        stream.field(entry.errorCode);
        stream.field(entry.sensorValue);
    }
};

}  // namespace

ErrorLogEntry decodeErrorLogEntry(std::span<const std::uint8_t> bytes) {
    return decodeRecord<kErrorLogEntrySize, ErrorLogEntry>(bytes, Fields{});
}

}  // namespace oriel
