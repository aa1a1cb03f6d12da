// Every platform service as a fake, bundled, for tests of the core.
#pragma once

#include <mutex>
#include <string>
#include <vector>

#include "fakes/FakeDialogs.h"
#include "fakes/MemoryFileSystem.h"
#include "fakes/VirtualClock.h"
#include "platform/Platform.h"

namespace oriel::fakes {

// Keeps the path of each file played and a "tone" line for each tone in separate logs, each in the
// order played.
class FakeSound final : public Sound {
public:
    void playFile(const std::string& path) override;
    void playTone(int frequencyHz, int durationMs) override;
    std::vector<std::string> played() const;
    /// "tone <frequency> <duration>" for each tone.
    std::vector<std::string> tones() const;

private:
    mutable std::mutex mutex_;
    std::vector<std::string> played_;
    std::vector<std::string> tones_;
};

// Succeeds on every call and only records what was asked; its fields are public and not guarded by
// a lock.
class FakeShell final : public Shell {
public:
    bool openDocument(const std::string& path) override;
    bool startDisplaySettings() override;
    std::vector<std::string> openedDocuments;
    int displaySettingsStarted = 0;
};

class FakeInstanceLock final : public InstanceLock {
public:
    // Returns whatever `result` the test set, and records the name and timeout of the last request
    // only.
    InstanceLockResult acquire(const std::string& name, int timeoutMs) override;
    InstanceLockResult result = InstanceLockResult::Acquired;
    std::string askedName;
    int askedTimeoutMs = 0;
};

class FakeScreen final : public Screen {
public:
    ScreenSize size() override { return screenSize; }
    // 1920 by 1080 unless the test sets another size.
    ScreenSize screenSize{1920, 1080};
};

class FakeDebugOutput final : public DebugOutput {
public:
    void debugText(std::string_view text) override;
    bool tracing() const override { return tracingOn; }
    void trace(TraceKind kind, std::string_view text) override;
    std::vector<std::string> lines() const;
    // Read without the mutex by tracing() and trace(); when it is off, traces are dropped but
    // debug text is kept.
    bool tracingOn = true;

private:
    mutable std::mutex mutex_;
    std::vector<std::string> lines_;
};

class FakeFolders final : public Folders {
public:
    std::string documentsFolder() override { return documents; }
    std::string executablePath() override { return executable; }
    // The same documents folder that the transfer test's kDocuments names.
    std::string documents = "/home/fitter/Documents";
    std::string executable = "/opt/oriel/bin/oriel-vantage";
};

/// Owns one of each fake; `platform` hands them out as the interfaces.
struct FakePlatform {
    FakeDialogs dialogs;
    FakeSound sound;
    FakeShell shell;
    VirtualClock clock;
    FakeInstanceLock instanceLock;
    FakeScreen screen;
    FakeDebugOutput debug;
    MemoryFileSystem files;
    FakeFolders folders;
    // Declared last: members are built in declaration order, so every fake this refers to already
    // exists when the platform is built from them.
    Platform platform{dialogs, sound, shell, clock, instanceLock, screen, debug, files, folders};
};

}  // namespace oriel::fakes
