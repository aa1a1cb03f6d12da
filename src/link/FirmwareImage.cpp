/*
 * Loads the image file whole and cuts its body into views: only a file of 1024 to 262144 bytes
 * becomes a FirmwareImage, and its block views point into the bytes that object owns.
 */
#include "link/FirmwareImage.h"

#include <cassert>
#include <utility>

namespace oriel {

FirmwareImage::FirmwareImage(std::string bytes) : bytes_(std::move(bytes)) {
    assert(bytes_.size() >= kFirmwareBodyOffset && "an image shorter than its header area has no body");
}

std::string_view FirmwareImage::block(std::size_t index) const {
    assert(index < fullBlockCount() && "only the full blocks are numbered");
    return view(kFirmwareBodyOffset + kFirmwareBlockLength * index, kFirmwareBlockLength);
}

std::string_view FirmwareImage::lastBlock() const {
    // A body of 9000 bytes gives two full blocks, then 808 bytes from offset 9216; a body that is
    // an exact multiple of 4096 gives an empty view.
    return view(kFirmwareBodyOffset + kFirmwareBlockLength * fullBlockCount(), bodyLength() % kFirmwareBlockLength);
}

LoadedFirmwareImage LoadFirmwareImage(FileSystem& files, const std::string& path) {
    std::optional<std::string> bytes = files.readFile(path, kMaxFirmwareImageSize + 1);
    if (!bytes) return {FirmwareImageStatus::NotOpened, std::nullopt};
    if (bytes->empty()) return {FirmwareImageStatus::Empty, std::nullopt};
    if (bytes->size() > kMaxFirmwareImageSize) return {FirmwareImageStatus::TooLarge, std::nullopt};
    if (bytes->size() < kFirmwareBodyOffset) return {FirmwareImageStatus::TooSmall, std::nullopt};
    return {FirmwareImageStatus::Loaded, FirmwareImage(std::move(*bytes))};
}

}  // namespace oriel
