// Any bytes as a sensor file: the reader must stay inside its arrays, and what it kept must
// write and read back to the same text.
#include <cmath>

#include "FuzzSupport.h"
#include "installation/SensorFileFormat.h"

using namespace oriel;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    fuzz::FuzzBench bench(data, size, "input.nsc");
    if (!bench.io.readSensorFile(fuzz::FuzzBench::path("input"), false)) return 0;

    const InstallationRecord record = bench.record.snapshot();
    fuzz::require(record.sensorCount >= 0 && record.sensorCount <= kMaxSensors);
    for (int sensor = 0; sensor < kMaxSensors; ++sensor) {
        const auto index = static_cast<std::size_t>(sensor);
        fuzz::require(std::isfinite(record.sensorDistance[index]) &&
                      std::isfinite(record.sensorHeight[index]));
    }

    const std::string written = sensorFileText(record, "/fuzz/copy.nsc");
    InstallationRecord reread;
    parseSensorText(written, reread);
    fuzz::require(sensorFileText(reread, "/fuzz/copy.nsc") == written);
    return 0;
}
