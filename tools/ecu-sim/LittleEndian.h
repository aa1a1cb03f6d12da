// Little-endian fields in byte strings, as the ECU's records lay them out.
#pragma once

#include <cstdint>
#include <cstring>
#include <string>
#include <string_view>

namespace oriel::sim {

inline void PutU32(std::string& bytes, std::size_t offset, std::uint32_t value) {
    // Byte i takes bits 8i to 8i+7, lowest first: 0x12345678 is stored as 78 56 34 12. The caller
    // must leave four bytes of room from offset.
    for (int i = 0; i < 4; ++i) bytes[offset + i] = static_cast<char>((value >> (8 * i)) & 0xFF);
}

inline void PutI32(std::string& bytes, std::size_t offset, std::int32_t value) {
    // Conversion to unsigned is modular, so -1 is written FF FF FF FF.
    PutU32(bytes, offset, static_cast<std::uint32_t>(value));
}

inline void PutU16(std::string& bytes, std::size_t offset, std::uint16_t value) {
    bytes[offset] = static_cast<char>(value & 0xFF);
    bytes[offset + 1] = static_cast<char>(value >> 8);
}

inline void PutF32(std::string& bytes, std::size_t offset, float value) {
    std::uint32_t bits = 0;
    // memcpy copies the float's bits unchanged, with no numeric conversion.
    std::memcpy(&bits, &value, sizeof bits);
    PutU32(bytes, offset, bits);
}

/// Text zero-padded to `size` bytes (cut to `size` when longer).
inline void PutText(std::string& bytes, std::size_t offset, std::string_view text, std::size_t size) {
    // A text of size bytes or longer gets no terminating zero.
    for (std::size_t i = 0; i < size; ++i) bytes[offset + i] = i < text.size() ? text[i] : '\0';
}

inline std::uint32_t GetU32(std::string_view bytes, std::size_t offset) {
    std::uint32_t value = 0;
    // Works from the highest byte down, shifting the earlier ones up; the uint8_t cast stops
    // negative chars from sign-extending.
    for (int i = 3; i >= 0; --i) value = (value << 8) | static_cast<std::uint8_t>(bytes[offset + i]);
    return value;
}

}  // namespace oriel::sim
