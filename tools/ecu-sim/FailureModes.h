// The ways the simulated ECU can misbehave, each switched on by name, some with a number.
#pragma once

#include <map>
#include <optional>
#include <string>

namespace oriel::sim {

enum class Failure {
    Silent,       ///< sends nothing at all, answers nothing
    NoHeartbeat,  ///< sends no heartbeats
    Garbage,      ///< puts a line of random bytes between its lines once a second
    Slow,         ///< answers commands only after a delay (ms)
    NackConfiguration,    ///< refuses every configuration block ("cfg")
    NackInstallationLog,  ///< refuses every installation log block ("flset")
    MuteTransfers,        ///< answers no bulk transfer at all
    LateTransfers,        ///< answers bulk transfers after a delay (ms)
    ShortBlock,           ///< sends only half of each block it announces
    Vnak,                 ///< refuses the first N firmware images (VNAK)
    Stall,                ///< acknowledges nothing after firmware block N
    SlowAcks,             ///< acknowledges each firmware step N ms late
    DropLink,             ///< drops the line after firmware block N
    StayInDownload,       ///< stays in download mode after a good image
};

/// One failure mode as written on the command line: "slow" or "slow:2500". A value of -1
/// stands for the mode's default number.
struct FailureSetting {
    Failure failure;
    int value = -1;
};

/// "silent", "slow:2500"; nothing for an unknown name or a bad number.
[[nodiscard]] std::optional<FailureSetting> ParseFailure(const std::string& text);
const char* FailureName(Failure failure);
/// The names with their meaning, one a line, for the help text.
std::string FailureHelp();

/// The failure modes in force, each with its number.
class FailureModes {
public:
    FailureModes();
    void Set(FailureSetting setting) { modes_[setting.failure] = setting.value; }
    void Clear(Failure failure) { modes_.erase(failure); }
    void ClearAll() { modes_.clear(); }
    bool On(Failure failure) const { return modes_.count(failure) > 0; }
    /// The number given with the mode, else its default.
    int Value(Failure failure) const;
    /// Changes the number a mode takes when it is switched on without one.
    void SetDefault(Failure failure, int value) { defaults_[failure] = value; }
    /// "none", or the modes in force: "garbage slow:4000".
    std::string Describe() const;

private:
    std::map<Failure, int> modes_;
    std::map<Failure, int> defaults_;
};

}  // namespace oriel::sim
