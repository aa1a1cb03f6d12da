#include "platform/posix/PlayerProcessSound.h"

#include <fcntl.h>
#include <spawn.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cmath>
#include <cstdint>
#include <numbers>
#include <thread>
#include <vector>

#include "platform/posix/UniqueFd.h"

extern char** environ;

namespace oriel {

namespace {

void appendLittleEndian(std::string& out, std::uint32_t value, int bytes) {
    for (int i = 0; i < bytes; ++i) out += static_cast<char>((value >> (8 * i)) & 0xff);
}

/// Starts the player with `stdinFd` as its standard input (or /dev/null) and its output
/// silenced. Returns its process id, or -1.
pid_t startPlayer(const std::string& player, const std::vector<std::string>& arguments, int stdinFd) {
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    if (stdinFd >= 0) {
        posix_spawn_file_actions_adddup2(&actions, stdinFd, STDIN_FILENO);
    } else {
        posix_spawn_file_actions_addopen(&actions, STDIN_FILENO, "/dev/null", O_RDONLY, 0);
    }
    posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, "/dev/null", O_WRONLY, 0);
    posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, "/dev/null", O_WRONLY, 0);

    std::vector<char*> argv;
    argv.push_back(const_cast<char*>(player.c_str()));
    for (const auto& argument : arguments) argv.push_back(const_cast<char*>(argument.c_str()));
    argv.push_back(nullptr);

    pid_t pid = -1;
    if (::posix_spawnp(&pid, player.c_str(), &actions, nullptr, argv.data(), environ) != 0) pid = -1;
    posix_spawn_file_actions_destroy(&actions);
    return pid;
}

void reap(pid_t pid) {
    int status = 0;
    while (::waitpid(pid, &status, 0) < 0 && errno == EINTR) {
    }
}

}  // namespace

std::string makeToneWav(int frequencyHz, int durationMs, int sampleRate) {
    const int samples = std::max(0, sampleRate * durationMs / 1000);
    const int fade = std::min(samples / 2, sampleRate / 200);  // 5 ms
    std::string wav = "RIFF";
    appendLittleEndian(wav, static_cast<std::uint32_t>(36 + 2 * samples), 4);
    wav += "WAVEfmt ";
    appendLittleEndian(wav, 16, 4);
    appendLittleEndian(wav, 1, 2);  // PCM
    appendLittleEndian(wav, 1, 2);  // mono
    appendLittleEndian(wav, static_cast<std::uint32_t>(sampleRate), 4);
    appendLittleEndian(wav, static_cast<std::uint32_t>(sampleRate * 2), 4);
    appendLittleEndian(wav, 2, 2);
    appendLittleEndian(wav, 16, 2);
    wav += "data";
    appendLittleEndian(wav, static_cast<std::uint32_t>(2 * samples), 4);
    for (int i = 0; i < samples; ++i) {
        double envelope = 1.0;
        if (fade > 0 && i < fade) envelope = static_cast<double>(i) / fade;
        if (fade > 0 && samples - i < fade) envelope = static_cast<double>(samples - i) / fade;
        const double value =
            0.4 * envelope * std::sin(2.0 * std::numbers::pi * frequencyHz * i / sampleRate);
        appendLittleEndian(wav, static_cast<std::uint16_t>(static_cast<std::int16_t>(value * 32767)), 2);
    }
    return wav;
}

void PlayerProcessSound::playFile(const std::string& path) {
    struct stat info {};
    if (::stat(path.c_str(), &info) != 0) return;  // a missing sound is not played
    const pid_t pid = startPlayer(player_, {"-q", path}, -1);
    if (pid < 0) return;
    std::thread([pid] { reap(pid); }).detach();
}

void PlayerProcessSound::playTone(int frequencyHz, int durationMs) {
    const auto started = std::chrono::steady_clock::now();
    int pipeFds[2];
    if (::pipe2(pipeFds, O_CLOEXEC) == 0) {
        UniqueFd readEnd(pipeFds[0]);
        UniqueFd writeEnd(pipeFds[1]);
        const pid_t pid = startPlayer(player_, {"-q", "-"}, readEnd.get());
        readEnd.reset();
        if (pid >= 0) {
            // A player that cannot open the sound device exits early; the write then fails
            // quietly (SIGPIPE is ignored by the program). A short tone fits in the pipe, so
            // the write does not wait for the player.
            (void)writeAll(writeEnd.get(), makeToneWav(frequencyHz, durationMs));
            writeEnd.reset();
            // The player's start-up and its draining of the device after the last sample are
            // no part of the tone's time: a calibration step with its 75 ms tone must still
            // fit between two live records.
            std::thread([pid] { reap(pid); }).detach();
        }
    }
    // The tone takes its time, heard or not, and no more, so that what follows keeps its pace.
    const auto elapsed = std::chrono::steady_clock::now() - started;
    const auto wanted = std::chrono::milliseconds(durationMs);
    if (elapsed < wanted) std::this_thread::sleep_for(wanted - elapsed);
}

}  // namespace oriel
