// A StatusView that records every call, for tests of whatever draws its progress.
#pragma once

#include <mutex>
#include <string>
#include <vector>

#include "view/StatusView.h"

namespace oriel::fakes {

class RecordingStatusView final : public StatusView {
public:
    /// Recorded as "status red: <text>" or "status blue: <text>".
    void ShowStatusMessage(bool red, const std::string& text) override;
    /// Recorded as "state: <text>".
    void ShowConnectionState(const std::string& text) override;
    /// Recorded as "refresh".
    void RefreshControls() override;

    std::vector<std::string> calls() const;
    /// The texts of the status messages alone, in order.
    std::vector<std::string> statusMessages() const;
    void clear();

private:
    mutable std::mutex mutex_;
    std::vector<std::string> calls_;
    std::vector<std::string> statusMessages_;
};

}  // namespace oriel::fakes
