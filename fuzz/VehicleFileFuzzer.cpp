// Any bytes as a vehicle file: the reader must stay inside its arrays, and what it kept must
// write and read back to the same text.
#include <cmath>

#include "FuzzSupport.h"
#include "installation/VehicleFileFormat.h"

using namespace oriel;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    fuzz::FuzzBench bench(data, size, "input.nvc");
    if (!bench.io.readVehicleFile(fuzz::FuzzBench::path("input"), false)) return 0;

    const InstallationRecord record = bench.record.snapshot();
    fuzz::require(record.axleCount >= 0 && record.axleCount <= kMaxAxles);
    fuzz::require(std::isfinite(record.vehicleLength) && std::isfinite(record.cabWidth) &&
                  std::isfinite(record.tyreDiameter));
    for (int axle = 0; axle < kMaxAxles; ++axle) {
        const auto index = static_cast<std::size_t>(axle);
        fuzz::require(std::isfinite(record.axleDistance[index]));
        fuzz::require(record.axleType[index] >= AXLE_NOT_SET && record.axleType[index] <= AXLE_FIXED);
    }

    const std::string written = vehicleFileText(record, "/fuzz/copy.nvc");
    InstallationRecord reread;
    parseVehicleText(written, reread);
    fuzz::require(vehicleFileText(reread, "/fuzz/copy.nvc") == written);
    return 0;
}
