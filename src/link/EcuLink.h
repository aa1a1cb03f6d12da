// Everything between the program and the ECU on the serial line, owned in one place: the
// port, the shared link state, the identity, the last block, the hand-over of live records
// and the listening thread.
#pragma once

#include "link/BlockHandler.h"
#include "link/EcuCommands.h"
#include "link/LineInterpreter.h"
#include "link/LinkState.h"
#include "link/ListeningSocketThread.h"
#include "link/ReceivedBlock.h"
#include "link/RecordMailbox.h"
#include "link/SerialPort.h"
#include "link/UdsDataRecord.h"

namespace oriel {

struct EcuLinkServices {
    SerialDevice& device;
    SessionState& session;
    Dialogs& dialogs;
    StatusView& view;
    Clock& clock;
    DebugOutput& debug;
};

/// One instance for the life of the program. Members are public, in the order they are built.
class EcuLink {
public:
    explicit EcuLink(const EcuLinkServices& services);
    /// Ends the listening thread and waits until it has ended.
    ~EcuLink() { (void)Stop(kStopWaitForeverMs); }
    EcuLink(const EcuLink&) = delete;
    EcuLink& operator=(const EcuLink&) = delete;

    /// Starts the listening thread; it idles until a port is opened.
    void Start() { listener.Start(); }
    /// Releases a hand-over that waits for the test thread, then stops the listening thread
    /// within `timeoutMs` (kStopWaitForeverMs: until it has ended). True when it ended in time.
    [[nodiscard]] bool Stop(int timeoutMs);

    SessionState& session;
    LinkState state;
    UdsDataRecord identity;  ///< the ECU's identity as its last "ver" answer gave it
    ReceivedBlock block;
    RecordMailbox mailbox;  ///< live records for the test thread
    SerialPort port;
    EcuCommands commands;
    LineInterpreter interpreter;
    BlockHandler blocks;
    ListeningSocketThread listener;
};

}  // namespace oriel
