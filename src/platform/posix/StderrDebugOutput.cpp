/*
 * Writes diagnostic text, and formatted trace lines when tracing is on, to standard error. Each
 * line goes out as one writeAll call under a mutex, so threads do not mix their output.
 */
#include "platform/posix/StderrDebugOutput.h"

#include <unistd.h>

#include <cstdlib>
#include <string>

#include "platform/TraceFormat.h"
#include "platform/posix/UniqueFd.h"

namespace oriel {

bool StderrDebugOutput::tracingRequested() {
    const char* value = std::getenv("ORIEL_TRACE");
    return value && std::string(value) == "1";
}

void StderrDebugOutput::debugText(std::string_view text) {
    std::string line = "oriel-vantage: ";
    line += text;
    while (!line.empty() && line.back() == '\n') line.pop_back();
    // Trailing newlines were stripped so that the newline added by writeLine ends each message
    // exactly once.
    writeLine(line);
}

void StderrDebugOutput::trace(TraceKind kind, std::string_view text) {
    if (!tracing_) return;
    writeLine(formatTraceLine(kind, text));
}

void StderrDebugOutput::writeLine(std::string_view line) {
    std::lock_guard lock(mutex_);
    std::string whole(line);
    whole += '\n';
    (void)writeAll(STDERR_FILENO, whole);
}

}  // namespace oriel
