// Firmware images for tests, as the ECU reads them: a 48-byte header (magic "K417", the body
// length at offset 8 and its CRC-32/MPEG-2 at offset 12, both little-endian, the version text at
// offset 16), filler up to offset 1024, then a body whose bytes differ from block to block.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

#include "installation/Crc32.h"

namespace oriel::test_data {

inline void putLittleEndian32(std::string& bytes, std::size_t offset, std::uint32_t value) {
    for (std::size_t i = 0; i < 4; ++i) bytes[offset + i] = static_cast<char>((value >> (8 * i)) & 0xFF);
}

/// An image with a body of `bodyLength` bytes and the version text `version`.
inline std::string firmwareImage(std::size_t bodyLength, const std::string& version = "1.07") {
    std::string body(bodyLength, '\0');
    for (std::size_t i = 0; i < bodyLength; ++i) body[i] = static_cast<char>(i * 13 + i / 251);
    std::string header(48, '\0');
    header.replace(0, 4, "K417");
    putLittleEndian32(header, 8, static_cast<std::uint32_t>(bodyLength));
    putLittleEndian32(header, 12, crc32Mpeg2(body));
    header.replace(16, version.size(), version);
    return header + std::string(1024 - header.size(), '\xff') + body;
}

}  // namespace oriel::test_data
