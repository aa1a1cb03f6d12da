// The 48-byte header at the start of a firmware image: magic "K417", format, body length,
// CRC-32/MPEG-2 of the body, the version text at offset 16, the target name at offset 32.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace oriel::sim {

inline constexpr std::size_t kFirmwareHeaderSize = 48;
/// The image's body starts here; the bytes between the header and it are never sent.
inline constexpr std::size_t kFirmwareBodyOffset = 1024;
inline constexpr std::size_t kFirmwareBlockSize = 4096;

struct FirmwareHeader {
    std::uint32_t bodyLength = 0;
    std::uint32_t bodyCheckValue = 0;
    std::string version;  ///< the text at offset 16, up to its first zero byte, at most 12 characters

    /// Reads the fields of a 48-byte header.
    static FirmwareHeader Parse(std::string_view header);
};

/// The version text of the image file at `path`; nothing when it cannot be read.
[[nodiscard]] std::optional<std::string> ReadImageVersion(const std::string& path);

/// A version one hundredth below `version` ("1.06" gives "1.05"); nothing when there is none.
[[nodiscard]] std::optional<std::string> VersionBelow(const std::string& version);

}  // namespace oriel::sim
