// What the fuzz targets share: the bytes as a file in a fake platform, and checks that trap.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

#include "fakes/FakeDialogs.h"
#include "fakes/FakePlatform.h"
#include "fakes/MemoryFileSystem.h"
#include "fakes/VirtualClock.h"
#include "installation/InstallationFiles.h"

namespace oriel::fuzz {

inline constexpr const char* kFolder = "/fuzz";

/// A fresh record and platform with the input stored as the file `name` in kFolder.
struct FuzzBench {
    FuzzBench(const std::uint8_t* data, std::size_t size, const std::string& name) {
        files.putFolder(kFolder);
        files.putFile(path(name), std::string(reinterpret_cast<const char*>(data), size));
    }
    static std::string path(const std::string& name) { return std::string(kFolder) + "/" + name; }

    fakes::MemoryFileSystem files;
    fakes::FakeDialogs dialogs;
    fakes::VirtualClock clock;
    fakes::FakeDebugOutput debug;
    SharedInstallationRecord record;
    InstallationFiles io{record, dialogs, files, clock, debug};
};

/// An invariant of the readers; a broken one stops the fuzzer with a crash report.
inline void require(bool holds) {
    if (!holds) __builtin_trap();
}

}  // namespace oriel::fuzz
