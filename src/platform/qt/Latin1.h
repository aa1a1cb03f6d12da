// The tool's 8-bit texts as Qt strings and back: one byte is one character.
#pragma once

#include <QString>
#include <string>

namespace oriel {

inline QString toQString(const std::string& text) {
    return QString::fromLatin1(text.data(), static_cast<qsizetype>(text.size()));
}

/// Characters beyond 8 bits become "?" (the tool's files and the ECU take 8-bit text only).
inline std::string fromQString(const QString& text) {
    const QByteArray bytes = text.toLatin1();
    return std::string(bytes.constData(), static_cast<std::size_t>(bytes.size()));
}

}  // namespace oriel
