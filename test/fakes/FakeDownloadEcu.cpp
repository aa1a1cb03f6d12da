/*
 * Plays the ECU end of a firmware upload against the fake serial device. Writes come in through
 * onWrite, and each answer is queued with the virtual time it is due. When the clock next finishes
 * a wait at or past that time, the answer is handed to the deliver callback. Per-image state
 * (header taken, silence, acknowledgement count) is reset by each "FWDL" taken in download mode.
 */
#include "fakes/FakeDownloadEcu.h"

#include <algorithm>
#include <utility>

namespace oriel::fakes {

namespace {

// A write of exactly this length after the header is a whole block; any other length is the last
// block.
constexpr std::size_t kBlockLength = 4096;

}  // namespace

FakeDownloadEcu::FakeDownloadEcu(FakeSerialDevice& device, VirtualClock& clock,
                                 std::function<void(const std::string&)> deliver, FakeDownloadEcuBehaviour behaviour)
    : clock_(clock), deliver_(std::move(deliver)), behaviour_(std::move(behaviour)) {
    // Both hooks hold `this`, so this object must outlive the device's writes and the clock's
    // waits.
    device.onWrite([this](const std::string& bytes) { onWrite(bytes); });
    clock.afterEachWait([this](std::int64_t now) { deliverDue(now); });
}

void FakeDownloadEcu::onWrite(const std::string& bytes) {
    const std::int64_t now = clock_.monotonicMs();
    std::lock_guard lock(mutex_);
    if (bytes == "ver\n") {
        // Due at once, so it comes out on the clock's next wait; in download mode only "DL" is
        // answered.
        due_.emplace_back(now, behaviour_.downloadMode ? std::string("DL\n") : identityLine() + "\n");
    } else if (bytes == "DLMODE\n") {
        behaviour_.downloadMode = true;
    } else if (bytes == "FWDL\n") {
        // Ignored out of download mode: nothing is counted, and later writes are not taken as
        // pieces.
        if (!behaviour_.downloadMode) return;
        ++fwdlCount_;
        receiving_ = true;
        headerTaken_ = false;
        silent_ = false;
        acknowledgements_ = 0;
    } else if (receiving_) {
        // Writes outside an upload, including those after its last block, get no answer.
        receivePiece(bytes, now);
    }
}

void FakeDownloadEcu::receivePiece(const std::string& bytes, std::int64_t now) {
    pieceSizes_.push_back(bytes.size());
    pieceTimes_.push_back(now);
    const std::int64_t at = now + behaviour_.answerDelayMs;
    if (!headerTaken_) {
        headerTaken_ = true;
        // The first piece is the header, whatever its length.
        acknowledge("HAK", at);
        return;
    }
    if (bytes.size() == kBlockLength) {
        acknowledge("BAK", at);
        return;
    }
    // The last block, shorter than a whole one (possibly empty), ends the image.
    receiving_ = false;
    ++imagesReceived_;
    acknowledge("FAK", at);
    // With rejectedImages 1 the first image gets VNAK and the second VAK.
    const bool rejected = imagesReceived_ <= behaviour_.rejectedImages;
    acknowledge(rejected ? "VNAK" : "VAK", at + behaviour_.verificationMs);
    // Silence may have begun in the acknowledge calls just above; then the ECU does not restart,
    // and the version and start count given to "ver" stay as they were.
    if (!rejected && !silent_) {
        behaviour_.downloadMode = false;
        behaviour_.version = behaviour_.versionAfterRestart;
        ++startCount_;
    }
}

void FakeDownloadEcu::acknowledge(const std::string& keyword, std::int64_t dueMs) {
    // With silentAfterAcknowledgements 2, HAK and the first BAK go out and every later answer for
    // that image is dropped; silence lasts until the next "FWDL".
    if (behaviour_.silentAfterAcknowledgements >= 0 && acknowledgements_ >= behaviour_.silentAfterAcknowledgements) {
        silent_ = true;
    }
    if (silent_) return;
    ++acknowledgements_;
    due_.emplace_back(dueMs, keyword + "\n");
}

void FakeDownloadEcu::deliverDue(std::int64_t now) {
    // Due lines are collected under the lock and delivered after it is released, so a deliver
    // callback that leads to a write reaches onWrite without blocking on this lock.
    std::vector<std::string> lines;
    {
        std::lock_guard lock(mutex_);
        // Stable, so answers due at the same time keep the order they were queued in.
        std::stable_sort(due_.begin(), due_.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
        while (!due_.empty() && due_.front().first <= now) {
            lines.push_back(std::move(due_.front().second));
            due_.erase(due_.begin());
        }
    }
    // One chunk each: an acknowledgement discards whatever follows it in its chunk.
    for (const std::string& line : lines) deliver_(line);
}

int FakeDownloadEcu::fwdlCount() const {
    std::lock_guard lock(mutex_);
    return fwdlCount_;
}

int FakeDownloadEcu::imagesReceived() const {
    std::lock_guard lock(mutex_);
    return imagesReceived_;
}

std::vector<std::size_t> FakeDownloadEcu::pieceSizes() const {
    std::lock_guard lock(mutex_);
    return pieceSizes_;
}

std::vector<std::int64_t> FakeDownloadEcu::pieceTimes() const {
    std::lock_guard lock(mutex_);
    return pieceTimes_;
}

bool FakeDownloadEcu::inDownloadMode() const {
    std::lock_guard lock(mutex_);
    return behaviour_.downloadMode;
}

std::string FakeDownloadEcu::identityLine() const {
    return "SerialNo::1234,Version:" + behaviour_.version + ",StartCount:" + std::to_string(startCount_);
}

}  // namespace oriel::fakes
