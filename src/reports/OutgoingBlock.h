// The bytes written to the ECU for an exported record: the payload and its check value.
#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <string>

namespace oriel {

inline constexpr std::size_t kCheckValueSize = 4;

/// `payload` followed by its CRC-32/MPEG-2 (installation/Crc32.h) as a little-endian 32-bit word:
/// 520 zero bytes get 0xC33C1D91, sent as 0x91 0x1D 0x3C 0xC3. The block's length (524 for the
/// configuration, 232 for the installation log) is what the length line announces.
std::string blockWithCheckValue(std::span<const std::uint8_t> payload);

}  // namespace oriel
