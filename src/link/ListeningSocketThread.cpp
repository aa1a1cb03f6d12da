#include "link/ListeningSocketThread.h"

#include <cassert>
#include <chrono>
#include <string_view>

#include "link/BlockFraming.h"
#include "session/Mode.h"

namespace oriel {

namespace {

/// A one-byte read gives up after this much line silence: the end of a burst.
constexpr int kSilenceMs = 2;

}  // namespace

ListeningSocketThread::ListeningSocketThread(const ListeningServices& services)
    : services_(services),
      textBuffer_(new std::uint8_t[kTextBufferSize]),
      binaryBuffer_(new std::uint8_t[kBinaryBufferSize]) {}

ListeningSocketThread::~ListeningSocketThread() { (void)Stop(kStopWaitForeverMs); }

void ListeningSocketThread::Start() {
    if (thread_.joinable()) return;
    thread_ = std::thread([this] {
        while (!stopRequested_.load()) RunPass();
        {
            std::lock_guard lock(finishedMutex_);
            finished_ = true;
        }
        finishedChanged_.notify_all();
    });
}

bool ListeningSocketThread::Stop(int timeoutMs) {
    if (!thread_.joinable()) return true;
    stopRequested_ = true;
    // The thread may itself be waiting for the user-interface thread (a status text, a box), so
    // the wait gives that thread short turns through the clock, which keeps the window going.
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(timeoutMs);
    bool ended = false;
    for (;;) {
        {
            std::unique_lock lock(finishedMutex_);
            ended = finishedChanged_.wait_for(lock, std::chrono::milliseconds(10), [&] { return finished_; });
        }
        if (ended || (timeoutMs != kStopWaitForeverMs && std::chrono::steady_clock::now() >= deadline)) break;
        services_.clock.sleepMs(1);
    }
    // A thread that has not ended stays joinable, so that nothing it uses is destroyed under it.
    if (ended) thread_.join();
    return ended;
}

void ListeningSocketThread::RunPass() {
    ++loopCount_;
    // After a burst the line is looked at again at once; an idle line is waited on, so that a
    // line is handed on as soon as its burst has ended instead of after a fixed pause.
    const int firstByteWaitMs = lastPassRead_ ? kSilenceMs : kIdleWaitMs;
    readStartMs_ = services_.clock.monotonicMs();
    std::uint8_t first = 0;
    const SerialReadStatus firstRead = services_.device.readByte(first, firstByteWaitMs);
    portClosed_ = firstRead == SerialReadStatus::NotOpen;
    // Text or block is decided once the burst's first byte is in, not before the wait for it: a
    // fetch that asks for its block while this pass waits gets the block, not a text made of it.
    const bool blockMode = services_.link.binaryMode.load();
    // A block abandoned by its fetch is not the start of the next one.
    if (!blockMode) accumulated_ = 0;
    lastPassRead_ = firstRead == SerialReadStatus::Byte;
    if (lastPassRead_) {
        if (blockMode) {
            handleBlockBytes(readBurst(first, binaryBuffer_.get(), accumulated_, kBinaryBufferSize));
        } else {
            const std::size_t fill = readBurst(first, textBuffer_.get(), 0, kTextBufferSize);
            services_.interpreter.InterpretLines(
                std::string_view(reinterpret_cast<const char*>(textBuffer_.get()), fill));
        }
    }
    superviseHeartbeat();
    // Without an open port a read returns at once: the thread idles instead of spinning.
    if (portClosed_) services_.clock.sleepMs(kIdleWaitMs);
}

void ListeningSocketThread::superviseHeartbeat() {
    LinkState& link = services_.link;
    const std::int64_t now = services_.clock.monotonicMs();
    if (!link.superviseHeartbeat.load()) {
        // Supervision always starts from a fresh time.
        link.lastHeartbeatMs = now;
        nextHeartbeatCheckMs_ = now + kHeartbeatCheckIntervalMs;
        return;
    }
    if (now < nextHeartbeatCheckMs_) return;
    nextHeartbeatCheckMs_ = now + kHeartbeatCheckIntervalMs;
    // Measured to the start of this pass's read, not to now: while a test step held the
    // hand-over up (a pause, a tone), the heartbeats waited unread on the line, and they are
    // read by the pass after it, never counted as missing.
    if (readStartMs_ - link.lastHeartbeatMs.load() > kHeartbeatLimitMs && link.linkSupervised.load()) heartbeatLost();
}

void ListeningSocketThread::heartbeatLost() {
    const std::int32_t mode = services_.session.mode.load();
    if (IsDownloadMode(mode)) {
        services_.debug.debugText("ignore no heartbeat");
        return;
    }
    if (IsErrorLogTransfer(mode)) {
        services_.debug.debugText("ignore no heartbeat - getting error logs");
        return;
    }
    // One report per loss, even when the disconnect finds the link already down.
    services_.link.linkSupervised = false;
    if (mode == MODE_FIRMWARE_DONE) {
        services_.debug.debugText("f/w upload complete");
        (void)services_.commands.DisconnectFromEcu();
        services_.dialogs.showMessageBox(
            {"Firmware Update Complete",
             "Firmware update has now completed. Click \"Comms\" -> \"Get ECU Details\" to see the current "
             "firmware version.",
             MessageButtons::Ok, MessageIcon::Information, 0});
        return;
    }
    (void)services_.commands.DisconnectFromEcu();
    services_.dialogs.showMessageBox(
        {"ECU Connection Lost",
         "Connection to the ECU has been lost.\n\nPlease check that the ECU is powered correctly and check "
         "the USB connection to the ECU.",
         MessageButtons::Ok, MessageIcon::Warning, 0});
    services_.debug.debugText("Connecton Lost - resetting");
    services_.view.ShowConnectionState("Disconnected");
    services_.view.RefreshControls();
}

std::size_t ListeningSocketThread::readBurst(std::uint8_t first, std::uint8_t* buffer, std::size_t offset,
                                            std::size_t capacity) {
    // A partial block never fills its buffer, so the first byte always fits.
    assert(offset + 2 < capacity && "no room for the burst's first byte");
    buffer[offset] = first;
    std::size_t fill = 1;
    // Two bytes stay free as the buffer's margin; a full buffer leaves the rest on the line for
    // the next pass instead of losing a byte.
    while (offset + fill + 2 < capacity) {
        std::uint8_t byte = 0;
        const SerialReadStatus status = services_.device.readByte(byte, kSilenceMs);
        portClosed_ = status == SerialReadStatus::NotOpen;
        if (status != SerialReadStatus::Byte) break;
        buffer[offset + fill] = byte;
        ++fill;
    }
    return fill;
}

void ListeningSocketThread::handleBlockBytes(std::size_t fill) {
    const std::size_t gathered = accumulated_ + fill;
    const BlockFrame frame = FrameBlock({binaryBuffer_.get(), gathered});
    DebugOutput& debug = services_.debug;
    switch (frame.status) {
        case BlockFrameStatus::Partial:
            accumulated_ = gathered;
            debug.debugText(" part");
            return;
        case BlockFrameStatus::Complete:
            services_.blocks.HandleBlock(binaryBuffer_.get(), gathered);
            debug.debugText(" all");
            accumulated_ = 0;
            return;
        case BlockFrameStatus::ErrorA: debug.debugText(" error A\n"); break;
        case BlockFrameStatus::ErrorB: debug.debugText(" error B\n"); break;
        case BlockFrameStatus::ErrorC: debug.debugText(" error C\n"); break;
    }
    accumulated_ = 0;
    services_.link.binaryMode = false;
}

}  // namespace oriel
