// Lays out a fixed-size record of the ECU field by field, little-endian, whatever the host.
#pragma once

#include <array>
#include <bit>
#include <cassert>
#include <cstddef>
#include <cstdint>
#include <span>

namespace oriel {

/// Writes fields one after the other into a caller's buffer, with no gaps. Its `field`
/// overloads mirror LittleEndianReader's, so that one list of a record's fields serves both.
class LittleEndianWriter {
public:
    explicit LittleEndianWriter(std::span<std::uint8_t> out) : out_(out) {}

    void field(std::uint8_t value) {
        assert(position_ < out_.size() && "record field written past the record's end");
        out_[position_++] = value;
    }
    void field(char value) { field(static_cast<std::uint8_t>(value)); }
    void field(std::uint16_t value) {
        field(static_cast<std::uint8_t>(value));
        field(static_cast<std::uint8_t>(value >> 8));
    }
    void field(std::uint32_t value) {
        for (int shift = 0; shift < 32; shift += 8) field(static_cast<std::uint8_t>(value >> shift));
    }
    void field(std::int32_t value) { field(static_cast<std::uint32_t>(value)); }
    /// An IEEE single-precision value, bit for bit.
    void field(float value) { field(std::bit_cast<std::uint32_t>(value)); }
    template <typename T, std::size_t N>
    void field(const std::array<T, N>& values) {
        for (const T& value : values) field(value);
    }

    /// The bytes written so far; a record's encoder checks that it filled its buffer.
    std::size_t position() const { return position_; }

private:
    std::span<std::uint8_t> out_;
    std::size_t position_ = 0;
};

}  // namespace oriel
