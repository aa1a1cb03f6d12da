// Reads a fixed-size record of the ECU field by field, little-endian, whatever the host.
#pragma once

#include <array>
#include <bit>
#include <cassert>
#include <cstddef>
#include <cstdint>
#include <span>

namespace oriel {

/// Takes fields one after the other from a buffer that the caller has checked is long enough:
/// reading past its end is a caller's bug. Its `field` overloads mirror LittleEndianWriter's.
class LittleEndianReader {
public:
    explicit LittleEndianReader(std::span<const std::uint8_t> in) : in_(in) {}

    void field(std::uint8_t& value) {
        assert(position_ < in_.size() && "record field read past the end of the received bytes");
        value = in_[position_++];
    }
    void field(char& value) {
        std::uint8_t byte = 0;
        field(byte);
        value = static_cast<char>(byte);
    }
    void field(std::uint16_t& value) {
        std::uint8_t low = 0, high = 0;
        field(low);
        field(high);
        value = static_cast<std::uint16_t>(low | (high << 8));
    }
    void field(std::uint32_t& value) {
        value = 0;
        for (int shift = 0; shift < 32; shift += 8) {
            std::uint8_t byte = 0;
            field(byte);
            value |= std::uint32_t{byte} << shift;
        }
    }
    void field(std::int32_t& value) {
        std::uint32_t bits = 0;
        field(bits);
        value = static_cast<std::int32_t>(bits);
    }
    /// An IEEE single-precision value, bit for bit (a not-a-number included).
    void field(float& value) {
        std::uint32_t bits = 0;
        field(bits);
        value = std::bit_cast<float>(bits);
    }
    template <typename T, std::size_t N>
    void field(std::array<T, N>& values) {
        for (T& value : values) field(value);
    }

    std::size_t position() const { return position_; }

private:
    std::span<const std::uint8_t> in_;
    std::size_t position_ = 0;
};

}  // namespace oriel
