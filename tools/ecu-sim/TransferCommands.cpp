/*
 * Gives the simulated ECU its bulk-transfer commands. For "cfg" and "flset", a decimal length line
 * is followed by exactly that many bytes, and the block is handed to TransferStore. The four read
 * commands send the stored block with its length. Every reply passes through answer, where the
 * mute and late transfer failures take effect, and SendBlock applies the short-block failure.
 */
#include "TransferCommands.h"

#include <charconv>

#include "EcuSimulator.h"

namespace oriel::sim {

namespace {

/// The longest block the ECU takes from the tool.
constexpr std::size_t kLongestBlock = 4096;

}  // namespace

// The registered lambdas capture this, so this object must outlive any call of these commands.
TransferCommands::TransferCommands(EcuSimulator& ecu) : ecu_(ecu) {
    ecu.AddCommand("cfg", [this](std::int64_t) {
        receiveBlock(&TransferStore::StoreConfiguration, Failure::NackConfiguration);
    });
    ecu.AddCommand("flset", [this](std::int64_t) {
        receiveBlock(&TransferStore::StoreInstallationLog, Failure::NackInstallationLog);
    });
    ecu.AddCommand("getcfg", [this](std::int64_t now) { SendBlock(ecu_.Store().Configuration(), now); });
    ecu.AddCommand("flget", [this](std::int64_t now) { SendBlock(ecu_.Store().InstallationLog(), now); });
    ecu.AddCommand("logerr", [this](std::int64_t now) { SendBlock(ecu_.Store().ErrorLog(), now); });
    ecu.AddCommand("GETELM", [this](std::int64_t now) { SendBlock(ecu_.Store().ElmData(), now); });
}

// Input is taken in two stages: first the length line, then exactly that many bytes. The line must
// be decimal digits only, with a value from 1 to 4096. For example, "524" waits for 524 bytes,
// while "0", "5000" and "52a" are answered NACK without any bytes being expected.
void TransferCommands::receiveBlock(Store store, Failure refuseAll) {
    auto nack = [this](std::int64_t now) { answer("NACK\n", now); };
    ecu_.Input().ExpectLine(
        [this, store, refuseAll, nack](const std::string& line, std::int64_t now) {
            std::size_t length = 0;
            const auto parsed = std::from_chars(line.data(), line.data() + line.size(), length);
            if (parsed.ec != std::errc() || parsed.ptr != line.data() + line.size() || length == 0 ||
                length > kLongestBlock) {
                nack(now);
                return;
            }
            ecu_.Input().ExpectBytes(
                length,
                [this, store, refuseAll](std::string_view block, std::int64_t at) {
                    // A wrong length or check value is refused and nothing is kept.
                    const bool kept = !ecu_.Failing(refuseAll) && (ecu_.Store().*store)(block) == BlockCheck::Good;
                    // When the refuseAll failure is active, the store member is never called, so
                    // the kept block and its export count stay unchanged.
                    answer(kept ? "ACK\n" : "NACK\n", at);
                },
                nack);
        },
        nack);
}

void TransferCommands::answer(const std::string& line, std::int64_t nowMs) {
    // A mute transfer drops the answer entirely. A late one is scheduled Value(LateTransfers)
    // milliseconds after now.
    if (ecu_.Failing(Failure::MuteTransfers)) return;
    const int delay = ecu_.Failing(Failure::LateTransfers) ? ecu_.Failures().Value(Failure::LateTransfers) : 0;
    ecu_.Answer(line, nowMs + delay);
}

void TransferCommands::SendBlock(const std::string& payload, std::int64_t nowMs) {
    // A short block announces its whole length and then breaks off halfway.
    const std::size_t sent = ecu_.Failing(Failure::ShortBlock) ? payload.size() / 2 : payload.size();
    // The length line always gives the full size. For example, with ShortBlock active, a 524-byte
    // payload is sent as "524\n" followed by only 262 bytes.
    answer(std::to_string(payload.size()) + "\n" + payload.substr(0, sent), nowMs);
}

}  // namespace oriel::sim
