// Any bytes as an installation file, once as they come (almost always refused by the check
// value) and once with the right check value appended, so that the field parser is reached.
// A loaded file must only name files inside the installation-files folder, and must save and
// load back to the same text.
#include "FuzzSupport.h"
#include "installation/Crc32.h"
#include "installation/InstallationFileFormat.h"
#include "installation/NumberText.h"
#include "installation/SafeFileName.h"

using namespace oriel;

namespace {

void loadAndCheck(fuzz::FuzzBench& bench) {
    bench.record.update([](InstallationRecord& record) { record.installationFilePath = "/fuzz/input.nif"; });
    if (!bench.io.loadInstallationFile()) return;

    const InstallationRecord record = bench.record.snapshot();
    fuzz::require(isSafeFileName(record.vehicleFilePath) && isSafeFileName(record.sensorFilePath));

    const std::uint64_t savedAt = 0x01DC6A2B80000000ULL;
    const std::string written = installationFileText(record, savedAt);
    const auto reread = parseInstallationContent(written);
    fuzz::require(reread.has_value());
    InstallationRecord copy = record;
    applyInstallationData(*reread, copy);
    fuzz::require(installationFileText(copy, savedAt) == written);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    fuzz::FuzzBench asGiven(data, size, "input.nif");
    loadAndCheck(asGiven);

    std::string sealed(reinterpret_cast<const char*>(data), size);
    appendHex8(sealed, crc32Mpeg2(sealed));
    fuzz::FuzzBench withCheckValue(reinterpret_cast<const std::uint8_t*>(sealed.data()), sealed.size(),
                                   "input.nif");
    loadAndCheck(withCheckValue);
    return 0;
}
