#include "FirmwareDownload.h"

#include <algorithm>

#include "EcuSimulator.h"
#include "installation/Crc32.h"

namespace oriel::sim {

FirmwareDownload::FirmwareDownload(EcuSimulator& ecu, int baud) : ecu_(ecu), baud_(baud) {}

void FirmwareDownload::Enter() {
    active_ = true;
    ecu_.Stream().Off();
    // A real ECU in download mode talks at the line's own rate both ways, so an upload takes
    // as long as it does with the ECU.
    ecu_.SetLinePacing(baud_);
}

void FirmwareDownload::Command(const std::string& line, std::int64_t nowMs) {
    if (line == "ver") {
        ecu_.Answer("DL\n", nowMs);
    } else if (line == "FWDL") {
        Abandon();
        receiving_ = true;
        ecu_.Input().ExpectBytes(
            kFirmwareHeaderSize, [this](std::string_view header, std::int64_t at) { receiveHeader(header, at); },
            [this](std::int64_t) { Abandon(); });
    }
    // Everything else waits until the ECU has left download mode.
}

void FirmwareDownload::Abandon() {
    receiving_ = false;
    body_.clear();
    blocks_ = 0;
}

void FirmwareDownload::receiveHeader(std::string_view header, std::int64_t nowMs) {
    header_ = FirmwareHeader::Parse(header);
    acknowledge("HAK", nowMs);
    if (header_.bodyLength == 0) {
        verify(nowMs + kSettleMs);
        return;
    }
    expectNextBlock();
}

void FirmwareDownload::expectNextBlock() {
    const std::size_t block = std::min<std::size_t>(kFirmwareBlockSize, header_.bodyLength - body_.size());
    ecu_.Input().ExpectBytes(
        block, [this](std::string_view bytes, std::int64_t at) { receiveBlock(bytes, at); },
        [this](std::int64_t) { Abandon(); });
}

void FirmwareDownload::receiveBlock(std::string_view block, std::int64_t nowMs) {
    body_ += block;
    ++blocks_;
    if (ecu_.Failing(Failure::Stall) && blocks_ == ecu_.Failures().Value(Failure::Stall)) {
        Abandon();  // hangs: no acknowledgement, nothing more taken
        return;
    }
    if (ecu_.Failing(Failure::DropLink) && blocks_ == ecu_.Failures().Value(Failure::DropLink)) {
        ecu_.DropLink();
        return;
    }
    const bool whole = block.size() == kFirmwareBlockSize;
    if (body_.size() < header_.bodyLength) {
        acknowledge("BAK", nowMs);
        expectNextBlock();
        return;
    }
    // The tool waits for BAK after every whole block and for FAK after the last, shorter one,
    // which it sends even when it is empty.
    if (whole) {
        acknowledge("BAK", nowMs);
        nowMs += kSettleMs;
    }
    acknowledge("FAK", nowMs);
    verify(nowMs);
}

void FirmwareDownload::verify(std::int64_t nowMs) {
    ++imagesReceived_;
    receiving_ = false;
    const bool refused = ecu_.Failing(Failure::Vnak) && imagesReceived_ <= ecu_.Failures().Value(Failure::Vnak);
    const bool good = !refused && crc32Mpeg2(body_) == header_.bodyCheckValue;
    acknowledge(good ? "VAK" : "VNAK", nowMs + kVerifyMs);
    body_.clear();
    blocks_ = 0;
    if (good && !ecu_.Failing(Failure::StayInDownload)) {
        active_ = false;
        ecu_.Restarted(header_.version);
    }
}

void FirmwareDownload::acknowledge(const std::string& keyword, std::int64_t nowMs) {
    const int delay = ecu_.Failing(Failure::SlowAcks) ? ecu_.Failures().Value(Failure::SlowAcks) : 0;
    ecu_.Answer(keyword + "\n", nowMs + delay);
}

std::string FirmwareDownload::Describe() const {
    if (!active_) return "normal";
    std::string text = "download mode";
    if (receiving_) {
        text += " (receiving an image: " + std::to_string(body_.size()) + " of " +
                std::to_string(header_.bodyLength) + " bytes)";
    }
    return text + ", " + std::to_string(imagesReceived_) + " images received";
}

}  // namespace oriel::sim
