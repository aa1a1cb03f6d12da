/*
 * Copies the payload into a string and appends its CRC-32/MPEG-2, lowest byte first, so the block
 * grows by four bytes.
 */
#include "reports/OutgoingBlock.h"

#include "installation/Crc32.h"

namespace oriel {

std::string blockWithCheckValue(std::span<const std::uint8_t> payload) {
    std::string block(payload.begin(), payload.end());
    const std::uint32_t checkValue = crc32Mpeg2(payload.data(), payload.size());
    for (int shift = 0; shift < 32; shift += 8) block += static_cast<char>((checkValue >> shift) & 0xFFu);
    return block;
}

}  // namespace oriel
