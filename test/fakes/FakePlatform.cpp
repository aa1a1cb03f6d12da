/*
 * Records what the core asks of the platform instead of doing it: sounds and tones played,
 * documents opened, display settings started, instance locks requested, and debug text and traces
 * written. The sound and debug logs are guarded by a mutex so a test can read them while other
 * threads add to them. The shell and lock fakes keep plain fields.
 */
#include "fakes/FakePlatform.h"

#include "platform/TraceFormat.h"

namespace oriel::fakes {

void FakeSound::playFile(const std::string& path) {
    std::lock_guard lock(mutex_);
    played_.push_back(path);
}

void FakeSound::playTone(int frequencyHz, int durationMs) {
    std::lock_guard lock(mutex_);
    tones_.push_back("tone " + std::to_string(frequencyHz) + " " + std::to_string(durationMs));
}

std::vector<std::string> FakeSound::played() const {
    std::lock_guard lock(mutex_);
    return played_;
}

std::vector<std::string> FakeSound::tones() const {
    std::lock_guard lock(mutex_);
    return tones_;
}

bool FakeShell::openDocument(const std::string& path) {
    openedDocuments.push_back(path);
    return true;
}

bool FakeShell::startDisplaySettings() {
    ++displaySettingsStarted;
    return true;
}

InstanceLockResult FakeInstanceLock::acquire(const std::string& name, int timeoutMs) {
    askedName = name;
    askedTimeoutMs = timeoutMs;
    return result;
}

void FakeDebugOutput::debugText(std::string_view text) {
    std::lock_guard lock(mutex_);
    lines_.emplace_back(text);
}

void FakeDebugOutput::trace(TraceKind kind, std::string_view text) {
    // With tracing off a trace is dropped entirely, while debugText is always kept.
    if (!tracingOn) return;
    std::lock_guard lock(mutex_);
    // Stored after formatting, so an expected line must match formatTraceLine's output for the
    // kind, not just the raw text.
    lines_.push_back(formatTraceLine(kind, text));
}

std::vector<std::string> FakeDebugOutput::lines() const {
    std::lock_guard lock(mutex_);
    return lines_;
}

}  // namespace oriel::fakes
