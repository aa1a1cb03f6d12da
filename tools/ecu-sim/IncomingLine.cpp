/*
 * Receives the tool's bytes, delayed as a paced serial line would deliver them, and passes them on
 * as text lines or as a raw block of an announced length. Arrive queues bytes with their receive
 * time; Tick moves the bytes that are due into the input and calls handle, which gives each line
 * to a one-shot expectation or to the commands and fills any awaited block. Reset bumps a
 * generation count so that handling stops after a handler resets.
 */
#include "IncomingLine.h"

#include <algorithm>

namespace oriel::sim {

void IncomingLine::Arrive(std::string_view bytes, std::int64_t nowMs) {
    if (bytes.empty()) return;
    // Unpaced bytes join the input and are handled within this call, not at the next Tick.
    if (bytesPerMs_ <= 0) {
        input_.append(bytes);
        lastByteMs_ = nowMs;
        handle(nowMs);
        return;
    }
    // A byte is received once the line has carried it: after the bytes before it, and never
    // before it was written.
    lineFreeMs_ = std::max(lineFreeMs_, static_cast<double>(nowMs)) + static_cast<double>(bytes.size()) / bytesPerMs_;
    arriving_.push_back(Arrival{lineFreeMs_, std::string(bytes)});
}

void IncomingLine::Tick(std::int64_t nowMs) {
    bool received = false;
    while (!arriving_.empty() && arriving_.front().receivedMs <= static_cast<double>(nowMs)) {
        input_ += arriving_.front().bytes;
        arriving_.pop_front();
        received = true;
    }
    if (received) {
        lastByteMs_ = nowMs;
        handle(nowMs);
    }
    const bool waiting = lineHandler_ || rawExpected_ > 0;
    // A stalled expectation times out only when nothing is still in flight. lastByteMs_ moves only
    // when bytes land, so with the last byte at 1000 ms a tick at 3001 gives up.
    if (waiting && arriving_.empty() && nowMs - lastByteMs_ > kTimeoutMs) {
        // Taken out before Reset, which clears onTimeout_ and would otherwise lose it.
        auto onTimeout = std::move(onTimeout_);
        Reset();
        if (onTimeout) onTimeout(nowMs);
    }
}

void IncomingLine::ExpectLine(LineHandler handler, TimeoutHandler onTimeout) {
    lineHandler_ = std::move(handler);
    onTimeout_ = std::move(onTimeout);
}

void IncomingLine::ExpectBytes(std::size_t count, BytesHandler handler, TimeoutHandler onTimeout) {
    rawExpected_ = count;
    rawBytes_.clear();
    rawHandler_ = std::move(handler);
    onTimeout_ = std::move(onTimeout);
}

void IncomingLine::Reset() {
    ++generation_;
    input_.clear();
    arriving_.clear();
    lineHandler_ = nullptr;
    rawExpected_ = 0;
    rawBytes_.clear();
    rawHandler_ = nullptr;
    onTimeout_ = nullptr;
}

void IncomingLine::handle(std::int64_t nowMs) {
    const int generation = generation_;
    std::size_t start = 0;
    while (start < input_.size()) {
        if (rawExpected_ > 0) {
            const std::size_t take = std::min(rawExpected_, input_.size() - start);
            rawBytes_.append(input_, start, take);
            start += take;
            rawExpected_ -= take;
            if (rawExpected_ == 0) {
                auto handler = std::move(rawHandler_);
                onTimeout_ = nullptr;
                // The block is moved out and rawBytes_ cleared before the call, so the handler may
                // call ExpectBytes again with an empty buffer.
                const std::string block = std::move(rawBytes_);
                rawBytes_.clear();
                handler(block, nowMs);
                if (generation != generation_) return;  // the handler started afresh
            }
            continue;
        }
        const auto lineFeed = input_.find('\n', start);
        if (lineFeed == std::string::npos) break;
        std::string line = input_.substr(start, lineFeed - start);
        start = lineFeed + 1;
        // CR LF endings are accepted as well as a bare LF.
        if (!line.empty() && line.back() == '\r') line.pop_back();
        if (lineHandler_) {
            // The expectation is used once: it is cleared before the call so the handler can set
            // up a new one for the next line.
            auto handler = std::move(lineHandler_);
            lineHandler_ = nullptr;
            onTimeout_ = nullptr;
            handler(line, nowMs);
        } else {
            commands_(line, nowMs);
        }
        if (generation != generation_) return;
    }
    // A line without its line feed stays at the front for the next call; a reset returns earlier,
    // with the input already cleared.
    input_.erase(0, start);
}

}  // namespace oriel::sim
