// The ECU's receive side: the tool's bytes, taken in no faster than a serial line of the chosen
// rate carries them when paced, cut into command lines, or taken whole as the raw block that
// an earlier command announced.
#pragma once

#include <cstdint>
#include <deque>
#include <functional>
#include <string>
#include <string_view>

namespace oriel::sim {

class IncomingLine {
public:
    using LineHandler = std::function<void(const std::string& line, std::int64_t nowMs)>;
    using BytesHandler = std::function<void(std::string_view bytes, std::int64_t nowMs)>;
    using TimeoutHandler = std::function<void(std::int64_t nowMs)>;

    /// A raw block or an announced line that stops coming for this long is given up.
    static constexpr std::int64_t kTimeoutMs = 2000;

    /// `commands` gets every line that no expectation takes.
    explicit IncomingLine(LineHandler commands) : commands_(std::move(commands)) {}

    /// Bytes the tool wrote at `nowMs`; unpaced, they are handled at once.
    void Arrive(std::string_view bytes, std::int64_t nowMs);
    /// Handles the bytes that have been received by `nowMs` and gives up stalled expectations.
    void Tick(std::int64_t nowMs);

    /// The next line goes to `handler` instead of the commands.
    void ExpectLine(LineHandler handler, TimeoutHandler onTimeout);
    /// The next `count` bytes go to `handler` in one piece.
    void ExpectBytes(std::size_t count, BytesHandler handler, TimeoutHandler onTimeout);
    /// Forgets what was expected and what was half received (a new start, a dropped line).
    void Reset();

    /// 0: bytes are received as they arrive; otherwise at this many bytes a millisecond.
    void SetBytesPerMs(double bytesPerMs) { bytesPerMs_ = bytesPerMs; }

private:
    void handle(std::int64_t nowMs);

    struct Arrival {
        double receivedMs;
        std::string bytes;
    };

    LineHandler commands_;
    std::deque<Arrival> arriving_;
    double bytesPerMs_ = 0;
    double lineFreeMs_ = 0;
    std::string input_;
    std::int64_t lastByteMs_ = 0;
    int generation_ = 0;  ///< counts resets, so that a handler that resets ends the handling

    LineHandler lineHandler_;
    std::size_t rawExpected_ = 0;
    std::string rawBytes_;
    BytesHandler rawHandler_;
    TimeoutHandler onTimeout_;
};

}  // namespace oriel::sim
