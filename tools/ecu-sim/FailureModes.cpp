/*
 * Keeps one table of failure modes, each with its command-line name, its default number (-1 when
 * it takes none) and its help text. Parsing, naming, help and the FailureModes defaults all read
 * that table. A FailureModes holds the modes switched on, each with -1 or an explicit number.
 * Value falls back to the default only when asked, so a later SetDefault also changes modes
 * already on without a number.
 */
#include "FailureModes.h"

#include <charconv>

namespace oriel::sim {

namespace {

struct FailureEntry {
    Failure failure;
    const char* name;
    int defaultValue;  ///< -1: the mode takes no number
    const char* help;
};

constexpr FailureEntry kFailures[] = {
    {Failure::Silent, "silent", -1, "sends nothing at all and answers nothing"},
    {Failure::NoHeartbeat, "no-heartbeat", -1, "sends no heartbeats (the tool declares the link lost)"},
    {Failure::Garbage, "garbage", -1, "puts a line of random bytes between its lines once a second"},
    {Failure::Slow, "slow", 4000, "answers every command N ms late (default 4000)"},
    {Failure::NackConfiguration, "nack-cfg", -1, "answers NACK to every configuration block (cfg)"},
    {Failure::NackInstallationLog, "nack-flset", -1, "answers NACK to every installation log block (flset)"},
    {Failure::MuteTransfers, "mute-transfers", -1,
     "answers none of cfg, flset, getcfg, flget, logerr, GETELM"},
    {Failure::LateTransfers, "late-transfers", 2500,
     "answers those N ms late (default 2500; the tool waits about 3.1 s for a\n"
     "                        block, 2 s for the log's ACK and 3 s for the configuration's)"},
    {Failure::ShortBlock, "short-block", -1, "sends only the first half of every block it announces"},
    {Failure::Vnak, "vnak", 1, "answers VNAK to the first N firmware images (default 1)"},
    {Failure::Stall, "stall", 2, "acknowledges nothing after firmware block N (default 2)"},
    {Failure::SlowAcks, "slow-acks", 1000, "sends each firmware acknowledgement N ms late (default 1000)"},
    {Failure::DropLink, "drop-link", 3,
     "drops the line after firmware block N (default 3) and is back on the same\n"
     "                        COM link 3 s later, still in download mode"},
    {Failure::StayInDownload, "stay-in-download", -1, "stays in download mode after a good image"},
};

// Every Failure value has a row in the table, so FailureName's "?" is not reached for the present
// enum.
const FailureEntry* entryFor(Failure failure) {
    for (const auto& entry : kFailures) {
        if (entry.failure == failure) return &entry;
    }
    return nullptr;
}

}  // namespace

std::optional<FailureSetting> ParseFailure(const std::string& text) {
    const auto colon = text.find(':');
    const std::string name = text.substr(0, colon);
    for (const auto& entry : kFailures) {
        if (name != entry.name) continue;
        if (colon == std::string::npos) return FailureSetting{entry.failure, -1};
        // A number is refused for a mode that takes none, so "silent:3" gives nothing.
        if (entry.defaultValue < 0) return std::nullopt;
        int value = 0;
        const char* first = text.data() + colon + 1;
        const char* last = text.data() + text.size();
        const auto result = std::from_chars(first, last, value);
        // from_chars takes only digits with an optional minus, so "slow:", "slow:+5", "slow: 5"
        // and "slow:5ms" all fail, and "slow:-1" fails the range check.
        if (result.ec != std::errc() || result.ptr != last || value < 0) return std::nullopt;
        return FailureSetting{entry.failure, value};
    }
    return std::nullopt;
}

const char* FailureName(Failure failure) {
    const FailureEntry* entry = entryFor(failure);
    return entry ? entry->name : "?";
}

std::string FailureHelp() {
    std::string help;
    for (const auto& entry : kFailures) {
        std::string name = entry.name;
        if (entry.defaultValue >= 0) name += "[:N]";
        // Pads the name to at least 22 characters, with at least two spaces after it. With the two
        // leading spaces, each meaning starts at column 24, where the table's continuation lines
        // are indented.
        name.resize(std::max<std::size_t>(name.size() + 2, 22), ' ');
        help += "  " + name + entry.help + "\n";
    }
    return help;
}

FailureModes::FailureModes() {
    for (const auto& entry : kFailures) defaults_[entry.failure] = entry.defaultValue;
}

int FailureModes::Value(Failure failure) const {
    const auto mode = modes_.find(failure);
    // A stored -1 means no number was given. The constructor puts every mode in defaults_, so at()
    // finds it.
    if (mode != modes_.end() && mode->second >= 0) return mode->second;
    return defaults_.at(failure);
}

std::string FailureModes::Describe() const {
    if (modes_.empty()) return "none";
    std::string text;
    // The map is keyed by the enum, so modes are listed in declaration order; a mode that takes no
    // number shows only its name.
    for (const auto& [failure, value] : modes_) {
        if (!text.empty()) text += ' ';
        text += FailureName(failure);
        if (Value(failure) >= 0) text += ":" + std::to_string(Value(failure));
    }
    return text;
}

}  // namespace oriel::sim
