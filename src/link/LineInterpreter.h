// The text side of reception: acknowledgements that move `mode` on, heartbeats, the identity
// line and the live data lines handed to the test thread.
#pragma once

#include <string_view>

#include "link/LinkState.h"
#include "link/LiveRecordSink.h"
#include "link/UdsDataRecord.h"
#include "platform/Clock.h"
#include "session/SessionState.h"

namespace oriel {

class LineInterpreter {
public:
    LineInterpreter(SessionState& session, LinkState& link, UdsDataRecord& identity,
                    LiveRecordSink& liveRecords, Clock& clock)
        : session_(session), link_(link), identity_(identity), liveRecords_(liveRecords), clock_(clock) {}

    /// Handles every line-feed-terminated line of one received chunk, in order; bytes after
    /// the last line feed are dropped. An acknowledgement that moves `mode` on discards the
    /// rest of the chunk.
    void InterpretLines(std::string_view chunk);

private:
    void heartbeat(std::int32_t mode);

    SessionState& session_;
    LinkState& link_;
    UdsDataRecord& identity_;
    LiveRecordSink& liveRecords_;
    Clock& clock_;
};

}  // namespace oriel
