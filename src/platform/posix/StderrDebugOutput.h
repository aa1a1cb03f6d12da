// Diagnostic and support traces written to standard error.
#pragma once

#include <mutex>

#include "platform/DebugOutput.h"

namespace oriel {

class StderrDebugOutput final : public DebugOutput {
public:
    explicit StderrDebugOutput(bool tracing) : tracing_(tracing) {}
    /// Tracing on when the environment variable ORIEL_TRACE is "1".
    static bool tracingRequested();

    void debugText(std::string_view text) override;
    bool tracing() const override { return tracing_; }
    void trace(TraceKind kind, std::string_view text) override;

private:
    void writeLine(std::string_view line);

    bool tracing_;
    std::mutex mutex_;  // lines from several threads never interleave
};

}  // namespace oriel
