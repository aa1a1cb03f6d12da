#include "platform/posix/PlayerProcessSound.h"

#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <string>
#include <thread>

namespace oriel {
namespace {

namespace fs = std::filesystem;

class PlayerProcessSoundTest : public ::testing::Test {
protected:
    void SetUp() override {
        folder_ = fs::temp_directory_path() /
                  ("oriel-player-" + std::to_string(std::chrono::steady_clock::now().time_since_epoch().count()));
        fs::create_directories(folder_);
    }
    void TearDown() override {
        std::error_code ignored;
        fs::remove_all(folder_, ignored);
    }
    /// A player that takes the tone from its standard input into `tone.wav`, then goes on
    /// (draining the sound device) until the test creates `go`, at most 30 s, and leaves `done`.
    std::string slowPlayer() {
        const fs::path script = folder_ / "player";
        std::ofstream(script) << "#!/bin/sh\ncd '" << folder_.string() << "' || exit 1\n"
                              << "cat > tone.part && mv tone.part tone.wav\n"
                              << "i=0; while [ ! -e go ] && [ $i -lt 3000 ]; do sleep 0.01; i=$((i+1)); done\n"
                              << "touch done\n";
        fs::permissions(script, fs::perms::owner_all);
        return script.string();
    }
    bool exists(const char* name) const { return fs::exists(folder_ / name); }

    fs::path folder_;
};

// The tone lasts its duration on the caller's thread, heard or not, and the caller does not
// wait for the player to finish with the device.
TEST_F(PlayerProcessSoundTest, ToneTakesItsDurationAndNotThePlayersTime) {
    PlayerProcessSound sound(slowPlayer());
    const auto started = std::chrono::steady_clock::now();
    sound.playTone(2400, 75);
    EXPECT_GE(std::chrono::steady_clock::now() - started, std::chrono::milliseconds(75));
    EXPECT_FALSE(exists("done")) << "the tone waited for the player to finish";
    std::ofstream(folder_ / "go").put('1');

    for (int wait = 0; wait < 1000 && !exists("done"); ++wait) std::this_thread::sleep_for(std::chrono::milliseconds(10));
    ASSERT_TRUE(exists("tone.wav"));
    EXPECT_EQ(fs::file_size(folder_ / "tone.wav"), makeToneWav(2400, 75).size());

    PlayerProcessSound silent("/nonexistent/player");
    const auto alone = std::chrono::steady_clock::now();
    silent.playTone(440, 50);
    EXPECT_GE(std::chrono::steady_clock::now() - alone, std::chrono::milliseconds(50)) << "no player: still 50 ms";
}

}  // namespace
}  // namespace oriel
