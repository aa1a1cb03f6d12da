// The ECU's side of the bulk transfers: "cfg" and "flset" take a length line and a block and
// are answered ACK or NACK; "getcfg", "flget", "logerr" and "GETELM" are answered with a
// length-prefixed block.
#pragma once

#include <cstdint>
#include <string>

#include "FailureModes.h"
#include "TransferStore.h"

namespace oriel::sim {

class EcuSimulator;

class TransferCommands {
public:
    /// Adds the transfer commands to `ecu`.
    explicit TransferCommands(EcuSimulator& ecu);

    /// Queues `payload` as a block: its length in decimal, a line feed, the bytes.
    void SendBlock(const std::string& payload, std::int64_t nowMs);

private:
    using Store = BlockCheck (TransferStore::*)(std::string_view block);
    /// Takes the length line and the block that follow an export command.
    void receiveBlock(Store store, Failure refuseAll);
    /// ACK or NACK, unless transfers are mute; late when they are late.
    void answer(const std::string& line, std::int64_t nowMs);

    EcuSimulator& ecu_;
};

}  // namespace oriel::sim
