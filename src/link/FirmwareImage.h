// The firmware image beside the program, held whole in memory for an upload: its 48-byte
// header, and its body, from offset 1024, cut into 4096-byte blocks and a last, shorter block.
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

#include "platform/FileSystem.h"

namespace oriel {

inline constexpr std::size_t kFirmwareHeaderLength = 48;
/// The body starts here; the bytes between the header and the body are never sent.
inline constexpr std::size_t kFirmwareBodyOffset = 1024;
inline constexpr std::size_t kFirmwareBlockLength = 4096;
/// The largest image an upload takes (0x40000 bytes).
inline constexpr std::size_t kMaxFirmwareImageSize = 262144;

/// Why an image file can or cannot be uploaded.
enum class FirmwareImageStatus {
    Loaded,
    NotOpened,  ///< missing, or not readable
    Empty,
    TooLarge,   ///< above 262144 bytes
    TooSmall,   ///< shorter than 1024 bytes: no body to send
};

class FirmwareImage {
public:
    /// `bytes` holds at least the 1024 bytes before the body (an assertion checks it).
    explicit FirmwareImage(std::string bytes);

    std::size_t size() const { return bytes_.size(); }
    std::string_view header() const { return view(0, kFirmwareHeaderLength); }
    /// The body's whole 4096-byte blocks (the body length divided by 4096, rounded down).
    std::size_t fullBlockCount() const { return bodyLength() / kFirmwareBlockLength; }
    /// Full block `index` (from 0), as it lies in the image.
    std::string_view block(std::size_t index) const;
    /// What follows the full blocks: 0 to 4095 bytes.
    std::string_view lastBlock() const;

private:
    std::size_t bodyLength() const { return bytes_.size() - kFirmwareBodyOffset; }
    std::string_view view(std::size_t offset, std::size_t length) const {
        return std::string_view(bytes_).substr(offset, length);
    }

    std::string bytes_;
};

struct LoadedFirmwareImage {
    FirmwareImageStatus status = FirmwareImageStatus::NotOpened;
    std::optional<FirmwareImage> image;  ///< present exactly when Loaded
};

/// Reads the whole image file at `path` (one byte beyond the limit tells a file too large).
[[nodiscard]] LoadedFirmwareImage LoadFirmwareImage(FileSystem& files, const std::string& path);

}  // namespace oriel
