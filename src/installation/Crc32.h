// The check value of the installation file and of the records exported to the ECU.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string_view>

namespace oriel {

/// CRC-32/MPEG-2, the published parameter set:
///   width 32, polynomial 0x04C11DB7 (most significant bit first), initial value 0xFFFFFFFF,
///   no reflection of input or output, final XOR 0.
///   Check value: crc32Mpeg2("123456789") == 0x0376E6E7.
/// Table-driven, one lookup per byte: crc = (crc << 8) ^ table[(crc >> 24) ^ byte].
std::uint32_t crc32Mpeg2(const void* data, std::size_t size);
std::uint32_t crc32Mpeg2(std::string_view bytes);

/// Continues a check value over more bytes; start from kCrc32Mpeg2Initial. Feeding a buffer in
/// pieces gives the same value as feeding it whole.
std::uint32_t crc32Mpeg2Update(std::uint32_t crc, const void* data, std::size_t size);

inline constexpr std::uint32_t kCrc32Mpeg2Initial = 0xFFFFFFFFu;

}  // namespace oriel
