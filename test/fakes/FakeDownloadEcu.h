// The ECU as the firmware upload meets it, on the fake serial device and the virtual clock:
// "DL" to "ver" in download mode, HAK, BAK, FAK, then VAK or VNAK after its verification,
// restarting with the new firmware after VAK; rejections, silence and late answers on request.
#pragma once

#include <cstdint>
#include <functional>
#include <mutex>
#include <string>
#include <vector>

#include "fakes/FakeSerialDevice.h"
#include "fakes/VirtualClock.h"

namespace oriel::fakes {

struct FakeDownloadEcuBehaviour {
    bool downloadMode = true;     ///< false: a normal ECU until "DLMODE"
    int rejectedImages = 0;       ///< the first N images get VNAK
    /// The acknowledgements of an image sent before the ECU falls silent for the rest of it
    /// (0: not even HAK); -1: never silent.
    int silentAfterAcknowledgements = -1;
    int answerDelayMs = 0;        ///< every acknowledgement this late
    int verificationMs = 500;     ///< between FAK and VAK or VNAK
    std::string version = "1.05";
    std::string versionAfterRestart = "1.07";
};

class FakeDownloadEcu {
public:
    /// Answers what is written on `device`; each answer line goes to `deliver` (as the listening
    /// thread would hand it on) once `clock` has reached its time.
    FakeDownloadEcu(FakeSerialDevice& device, VirtualClock& clock, std::function<void(const std::string&)> deliver,
                    FakeDownloadEcuBehaviour behaviour = {});

    int fwdlCount() const;
    /// Images taken whole (FAK sent), good or rejected.
    int imagesReceived() const;
    /// The length of each write taken as the header, a block or the last block, in order.
    std::vector<std::size_t> pieceSizes() const;
    /// The clock's time at each of those writes.
    std::vector<std::int64_t> pieceTimes() const;
    bool inDownloadMode() const;

private:
    /// The answer to "ver" out of download mode.
    std::string identityLine() const;
    void onWrite(const std::string& bytes);
    void receivePiece(const std::string& bytes, std::int64_t now);
    /// Queues `line` (its line feed added) for `dueMs`, unless the ECU is silent.
    void acknowledge(const std::string& keyword, std::int64_t dueMs);
    void deliverDue(std::int64_t now);

    VirtualClock& clock_;
    std::function<void(const std::string&)> deliver_;
    FakeDownloadEcuBehaviour behaviour_;

    mutable std::mutex mutex_;
    std::vector<std::pair<std::int64_t, std::string>> due_;
    bool receiving_ = false;
    bool headerTaken_ = false;
    bool silent_ = false;
    int acknowledgements_ = 0;  // of the current image
    int fwdlCount_ = 0;
    int imagesReceived_ = 0;
    int startCount_ = 57;
    std::vector<std::size_t> pieceSizes_;
    std::vector<std::int64_t> pieceTimes_;
};

}  // namespace oriel::fakes
