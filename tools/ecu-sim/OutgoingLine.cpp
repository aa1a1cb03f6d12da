/*
 * Queues outgoing pieces by due time and hands out whole pieces in order. When paced, a piece
 * leaves only after the line has had time for all of its bytes following the previous piece.
 */
#include "OutgoingLine.h"

#include <algorithm>

namespace oriel::sim {

void OutgoingLine::Send(std::string bytes, std::int64_t dueMs) {
    if (bytes.empty()) return;
    // Equal times keep the order they were sent in.
    auto at = std::find_if(pending_.begin(), pending_.end(), [&](const Pending& p) { return p.dueMs > dueMs; });
    pending_.insert(at, Pending{dueMs, std::move(bytes)});
}

std::string OutgoingLine::Take(std::int64_t nowMs) {
    std::string out;
    while (!pending_.empty() && pending_.front().dueMs <= nowMs) {
        const Pending& next = pending_.front();
        double finished = static_cast<double>(next.dueMs);
        if (bytesPerMs_ > 0) {
            const double start = std::max(lineFreeMs_, static_cast<double>(next.dueMs));
            finished = start + static_cast<double>(next.bytes.size()) / bytesPerMs_;
            // An unfinished piece holds back all later ones. At 19200 baud, BytesPerMs gives 1.92,
            // so a 96-byte piece due at 0 ms on a free line leaves at 50 ms.
            if (finished > static_cast<double>(nowMs)) break;
        }
        lineFreeMs_ = finished;
        out += next.bytes;
        pending_.pop_front();
    }
    return out;
}

}  // namespace oriel::sim
