// What the report writers work with: the data path table, the files, the clock and the trace.
#pragma once

#include "platform/Clock.h"
#include "platform/DebugOutput.h"
#include "platform/FileSystem.h"
#include "program/DataPaths.h"

namespace oriel {

/// Handed to the writers by whoever fetched the record; the writers keep nothing of it.
struct ReportContext {
    const DataPaths& paths;
    FileSystem& files;
    Clock& clock;
    DebugOutput& debug;
};

}  // namespace oriel
