// The ECU's download mode: "ver" is answered "DL"; "FWDL" starts an image, taken as the header
// and the body in blocks of 4096 bytes, acknowledged HAK, BAK, FAK and, after verifying the
// body's check value, VAK or VNAK. After VAK the ECU restarts with the image's version.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "FirmwareHeader.h"

namespace oriel::sim {

class EcuSimulator;

class FirmwareDownload {
public:
    /// The pause between the last byte of the image and VAK or VNAK.
    static constexpr std::int64_t kVerifyMs = 500;
    /// When the body ends on a whole block, FAK follows that block's BAK after this pause, so
    /// that the tool has moved on to wait for it.
    static constexpr std::int64_t kSettleMs = 250;

    FirmwareDownload(EcuSimulator& ecu, int baud);

    bool Active() const { return active_; }
    void Enter();
    /// A command line while in download mode.
    void Command(const std::string& line, std::int64_t nowMs);
    /// Forgets the image being received (the line dropped): the next one starts with FWDL.
    void Abandon();

    int ImagesReceived() const { return imagesReceived_; }
    std::string Describe() const;

private:
    void receiveHeader(std::string_view header, std::int64_t nowMs);
    void expectNextBlock();
    void receiveBlock(std::string_view block, std::int64_t nowMs);
    void verify(std::int64_t nowMs);
    void acknowledge(const std::string& keyword, std::int64_t nowMs);

    EcuSimulator& ecu_;
    int baud_;
    bool active_ = false;
    bool receiving_ = false;
    FirmwareHeader header_;
    std::string body_;
    int blocks_ = 0;  ///< blocks of the current image received
    int imagesReceived_ = 0;
};

}  // namespace oriel::sim
