/*
 * Builds one support trace line: a fixed prefix, a short name for the trace kind, then the text
 * with every control byte escaped, so that a message of several lines still gives one line.
 */
#include "platform/TraceFormat.h"

#include <cstdio>

namespace oriel {

namespace {

std::string_view kindName(TraceKind kind) {
    switch (kind) {
        case TraceKind::StatusMessage: return "status";
        case TraceKind::ConnectionState: return "connection";
        case TraceKind::MessageBox: return "box";
        case TraceKind::Failure: return "failure";
        case TraceKind::Startup: return "start";
    }
    return "?";
}

}  // namespace

std::string formatTraceLine(TraceKind kind, std::string_view text) {
    std::string line = "[trace] ";
    line += kindName(kind);
    line += ": ";
    for (char c : text) {
        const auto byte = static_cast<unsigned char>(c);
        if (c == '\n') {
            line += "\\n";
        } else if (c == '\r') {
            line += "\\r";
        } else if (c == '\t') {
            line += "\\t";
        } else if (byte < 0x20 || byte == 0x7f) {
            char escaped[8];
            std::snprintf(escaped, sizeof escaped, "\\x%02x", byte);
            line += escaped;
        } else {
            line += c;
        }
    }
    return line;
}

}  // namespace oriel
