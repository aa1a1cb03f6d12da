// The framing of a binary block from the ECU: decimal length, line feed, that many bytes.
#pragma once

#include <cstddef>
#include <cstdint>
#include <span>

namespace oriel {

inline constexpr std::size_t kMaxBlockLength = 160000;
/// Blocks announce 0 or 30 to 160000 payload bytes.
inline constexpr std::size_t kMinBlockLength = 30;
/// The length line is looked for in this many first bytes.
inline constexpr std::size_t kMaxLengthLine = 8;

enum class BlockFrameStatus {
    Partial,   ///< more bytes are needed
    Complete,  ///< digits + 1 + length bytes are there
    ErrorA,    ///< no line feed among the first 8 bytes, or a length that is not decimal
    ErrorB,    ///< length above 160000
    ErrorC,    ///< length 1 to 29
};

struct BlockFrame {
    BlockFrameStatus status = BlockFrameStatus::Partial;
    std::size_t digits = 0;  ///< characters before the line feed
    std::size_t length = 0;  ///< the announced payload length
};

/// Judges the bytes of a block gathered so far (from its first byte).
BlockFrame FrameBlock(std::span<const std::uint8_t> gathered);

}  // namespace oriel
