/*
 * Computes CRC-32/MPEG-2 from a 256-entry table built at compile time. The one-shot forms start
 * from kCrc32Mpeg2Initial and go through the update function, so pieces can be chained.
 */
#include "installation/Crc32.h"

#include <array>

namespace oriel {

namespace {

constexpr std::uint32_t kPolynomial = 0x04C11DB7u;

constexpr std::array<std::uint32_t, 256> makeTable() {
    std::array<std::uint32_t, 256> table{};
    for (std::uint32_t index = 0; index < 256; ++index) {
        // Each entry puts its byte in the top 8 bits and runs eight MSB-first polynomial steps.
        std::uint32_t crc = index << 24;
        for (int bit = 0; bit < 8; ++bit) {
            crc = (crc & 0x80000000u) ? (crc << 1) ^ kPolynomial : crc << 1;
        }
        table[index] = crc;
    }
    return table;
}

constexpr std::array<std::uint32_t, 256> kTable = makeTable();

}  // namespace

std::uint32_t crc32Mpeg2Update(std::uint32_t crc, const void* data, std::size_t size) {
    const auto* bytes = static_cast<const unsigned char*>(data);
    for (std::size_t i = 0; i < size; ++i) {
        // The top byte of the running value, XORed with the input byte, picks the entry; no final
        // XOR follows.
        crc = (crc << 8) ^ kTable[((crc >> 24) ^ bytes[i]) & 0xFFu];
    }
    return crc;
}

std::uint32_t crc32Mpeg2(const void* data, std::size_t size) {
    return crc32Mpeg2Update(kCrc32Mpeg2Initial, data, size);
}

std::uint32_t crc32Mpeg2(std::string_view bytes) {
    return crc32Mpeg2(bytes.data(), bytes.size());
}

}  // namespace oriel
