// The ECU's transmit side: pieces queued with the time they fall due, handed out whole, and,
// when paced, no faster than a serial line of the chosen baud rate carries them.
#pragma once

#include <cstdint>
#include <deque>
#include <string>

namespace oriel::sim {

/// Bytes a second on a line of `baud` with 10 bit times a byte (start, 8 data, stop).
constexpr double BytesPerMs(int baud) { return baud / 10.0 / 1000.0; }

class OutgoingLine {
public:
    /// Queues `bytes` to go out at `dueMs` (pieces keep the order of their due times).
    void Send(std::string bytes, std::int64_t dueMs);
    /// The pieces whose last byte has left the line by `nowMs`. A piece is never split, so a
    /// line of text always reaches the tool in one burst, as the tool needs.
    std::string Take(std::int64_t nowMs);
    /// 0: every piece goes out at its due time; otherwise a piece leaves once the line has had
    /// time for its bytes at this rate.
    void SetBytesPerMs(double bytesPerMs) { bytesPerMs_ = bytesPerMs; }
    void Clear() { pending_.clear(); }
    bool Empty() const { return pending_.empty(); }

private:
    struct Pending {
        std::int64_t dueMs;
        std::string bytes;
    };
    std::deque<Pending> pending_;
    double bytesPerMs_ = 0;
    double lineFreeMs_ = 0;  ///< when the last piece handed out finished
};

}  // namespace oriel::sim
