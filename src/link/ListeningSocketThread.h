// The thread that owns all reception from the ECU: it reads the port byte by byte, passes
// text chunks and binary blocks on, and supervises the ECU's heartbeat.
#pragma once

#include <atomic>
#include <condition_variable>
#include <cstdint>
#include <memory>
#include <mutex>
#include <thread>
#include <vector>

#include "link/BlockHandler.h"
#include "link/EcuCommands.h"
#include "link/LineInterpreter.h"
#include "link/LinkState.h"
#include "platform/Clock.h"
#include "platform/DebugOutput.h"
#include "platform/Dialogs.h"
#include "platform/SerialDevice.h"
#include "session/SessionState.h"
#include "view/StatusView.h"

namespace oriel {

inline constexpr std::size_t kTextBufferSize = 160000;
/// Room for the largest block accepted: 8 length characters, the line feed, 160000 bytes.
inline constexpr std::size_t kBinaryBufferSize = 160000 + 16;
/// More than this long without a heartbeat is a lost link.
inline constexpr std::int64_t kHeartbeatLimitMs = 5000;
/// The heartbeat is looked at about once a second.
inline constexpr std::int64_t kHeartbeatCheckIntervalMs = 1000;
/// An idle pass waits this long for the first byte of the next burst.
inline constexpr int kIdleWaitMs = 10;

/// What the listening thread works with; all of it outlives the thread.
struct ListeningServices {
    SerialDevice& device;
    SessionState& session;
    LinkState& link;
    LineInterpreter& interpreter;
    BlockHandler& blocks;
    EcuCommands& commands;
    Dialogs& dialogs;
    StatusView& view;
    Clock& clock;
    DebugOutput& debug;
};

/// Stop without a time limit: the wait keeps the user-interface thread answering (a box the
/// thread shows is still answered), so it ends once the thread has ended.
inline constexpr int kStopWaitForeverMs = -1;

class ListeningSocketThread {
public:
    explicit ListeningSocketThread(const ListeningServices& services);
    /// Stops the thread and waits until it has ended: it never outlives what it uses.
    ~ListeningSocketThread();
    ListeningSocketThread(const ListeningSocketThread&) = delete;
    ListeningSocketThread& operator=(const ListeningSocketThread&) = delete;

    /// Starts the thread once; it idles until a port is open.
    void Start();
    /// Asks the thread to end and waits up to `timeoutMs` (kStopWaitForeverMs: until it has
    /// ended). True when it ended in time. A thread that did not (a box still open on it) is
    /// still asked to end; a later Stop or the destructor waits for it.
    [[nodiscard]] bool Stop(int timeoutMs);

    /// One pass of the thread: read until the line falls silent (an idle line is waited on for
    /// up to 10 ms), hand on what came, then the heartbeat check. The thread runs it until
    /// stopped; tests call it alone.
    void RunPass();
    std::uint32_t loopCount() const { return loopCount_; }

private:
    /// Judges the heartbeat by the line as read so far: heartbeats that waited on the line
    /// while a hand-over held this thread up count once they are read.
    void superviseHeartbeat();
    void heartbeatLost();
    /// Stores `first`, then the bytes that follow it until the line falls silent, from `offset`;
    /// the count stored.
    std::size_t readBurst(std::uint8_t first, std::uint8_t* buffer, std::size_t offset, std::size_t capacity);
    void handleBlockBytes(std::size_t fill);

    ListeningServices services_;
    std::uint32_t loopCount_ = 0;
    std::size_t accumulated_ = 0;  // block bytes gathered in earlier passes
    // When the last read began: everything that was on the line by then has been read.
    std::int64_t readStartMs_ = 0;
    std::int64_t nextHeartbeatCheckMs_ = 0;
    bool lastPassRead_ = false;
    bool portClosed_ = false;
    // Fixed buffers, so nothing is allocated per byte.
    std::unique_ptr<std::uint8_t[]> textBuffer_;
    std::unique_ptr<std::uint8_t[]> binaryBuffer_;

    std::atomic<bool> stopRequested_{false};
    std::thread thread_;
    std::mutex finishedMutex_;
    std::condition_variable finishedChanged_;
    bool finished_ = false;
};

}  // namespace oriel
