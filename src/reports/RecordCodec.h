// Encodes and decodes a fixed-size ECU record from one list of its fields.
#pragma once

#include <array>
#include <cassert>
#include <cstddef>
#include <cstdint>
#include <span>

#include "reports/LittleEndianReader.h"
#include "reports/LittleEndianWriter.h"

namespace oriel {

// `Fields` is a function object whose call operator, for a record (const when encoding) and a
// stream, calls stream.field(...) on each field in its order on the wire; one list serves both
// directions, so they cannot drift apart.

/// The record's `Size` bytes, little-endian.
template <std::size_t Size, typename Record, typename Fields>
std::array<std::uint8_t, Size> encodeRecord(const Record& record, Fields fields) {
    std::array<std::uint8_t, Size> bytes{};
    LittleEndianWriter out(bytes);
    fields(record, out);
    assert(out.position() == Size && "record fields do not fill the record");
    return bytes;
}

/// The record held by the first `Size` bytes; the caller makes sure there are that many.
template <std::size_t Size, typename Record, typename Fields>
Record decodeRecord(std::span<const std::uint8_t> bytes, Fields fields) {
    assert(bytes.size() >= Size && "fewer bytes received than the record has");
    LittleEndianReader in(bytes.first(Size));
    Record record;
    fields(record, in);
    assert(in.position() == Size && "record fields do not fill the record");
    return record;
}

}  // namespace oriel
