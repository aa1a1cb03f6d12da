// The two exchanges with the ECU that the ELM procedures make on the test thread: restarting
// the sensors' UDS output, and fetching the ELM state stored on the ECU.
#pragma once

#include "fitting_tests/ElmContext.h"
#include "fitting_tests/ElmTexts.h"
#include "session/Mode.h"

namespace oriel {

enum class ExchangeOutcome {
    Done,
    /// The ECU did not answer in time.
    NoAnswer,
    /// The fitter stopped the procedure meanwhile; `mode` is theirs, the live data runs again.
    Stopped,
};

/// "UDSOFF", 3000 ms, "UDSON", then about 110 ms for the ECU's acknowledgement, which the
/// listening thread turns into `running` (7 or 12). `resumeWaiting` is the waiting value
/// (9 or 10). While `mode` is 8 to 11 no live line is handed to the test thread, so the
/// listening thread is free to read the acknowledgement. On NoAnswer `mode` is 1.
ExchangeOutcome RestartUdsOutput(const ElmContext& ctx, Mode running, Mode resumeWaiting);

/// Stops streaming, sends "GETELM" and polls 31 times 100 ms for the block; `data` takes its
/// first 32 bytes, or keeps what it held when none came. Streaming runs again afterwards
/// (`mode` 1). Only a procedure in `running` (12) fetches: a stopped one does not.
ExchangeOutcome FetchEcuElmData(const ElmContext& ctx, Mode running, EcuElmData& data);

}  // namespace oriel
