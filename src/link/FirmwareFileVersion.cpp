#include "link/FirmwareFileVersion.h"

#include <string_view>

#include "installation/NumberText.h"

namespace oriel {

namespace {

constexpr std::size_t kHeaderSize = 48;
constexpr std::size_t kVersionOffset = 16;

}  // namespace

double ReadFirmwareFileVersion(FileSystem& files, const std::string& firmwarePath) {
    // One byte more than the limit tells a file that is too large.
    const auto content = files.readFile(firmwarePath, kMaxFirmwareFileForVersion + 1);
    if (!content || content->empty() || content->size() > kMaxFirmwareFileForVersion) return 0;
    const std::string_view header = std::string_view(*content).substr(0, kHeaderSize);
    if (header.size() <= kVersionOffset) return 0;
    return leadingDouble(header.substr(kVersionOffset));
}

}  // namespace oriel
