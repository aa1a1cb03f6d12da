/*
 * Tests PosixFileSystem on a real temporary folder. It covers durable writes, replace, flush and
 * remove with their failure cases, reads with a byte limit, and appends that leave nothing behind
 * when cut short, with the failed step, path and system error text in the reason. It also runs
 * saveFileAtomically against real files.
 */
#include "platform/posix/PosixFileSystem.h"

#include <gtest/gtest.h>
#include <signal.h>
#include <sys/resource.h>


#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "platform/AtomicFileSave.h"

namespace oriel {
namespace {

namespace fs = std::filesystem;

class PosixFileSystemTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The folder name combines the run's random seed and the test name. remove_all first
        // clears anything left by an earlier run with the same seed.
        folder = fs::path(::testing::TempDir()) /
                 ("posix-files-" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()) + "-" +
                  ::testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::remove_all(folder);
        fs::create_directories(folder);
    }
    void TearDown() override { fs::remove_all(folder); }

    std::string at(const std::string& name) const { return (folder / name).string(); }

    static std::string contentOf(const std::string& path) {
        std::ifstream in(path, std::ios::binary);
        std::ostringstream content;
        content << in.rdbuf();
        return content.str();
    }

    fs::path folder;
    PosixFileSystem files;
};

TEST_F(PosixFileSystemTest, DurableWriteCreatesAndEmptiesFiles) {
    // The explicit length 10 keeps the embedded NUL byte.
    ASSERT_TRUE(files.writeFileDurably(at("a.nif"), std::string("first\0line", 10)));
    EXPECT_EQ(contentOf(at("a.nif")), std::string("first\0line", 10));
    // A shorter write must leave no tail of the earlier ten bytes.
    ASSERT_TRUE(files.writeFileDurably(at("a.nif"), "2nd"));
    EXPECT_EQ(contentOf(at("a.nif")), "2nd");
    EXPECT_FALSE(files.writeFileDurably(at("missing/a.nif"), "x"));
}

TEST_F(PosixFileSystemTest, DurableWriteNeverFollowsALink) {
    ASSERT_TRUE(files.writeFileDurably(at("target"), "kept"));
    fs::create_symlink(at("target"), at("link"));
    // Writing through a symbolic link is refused and the target keeps its content.
    EXPECT_FALSE(files.writeFileDurably(at("link"), "replaced"));
    EXPECT_EQ(contentOf(at("target")), "kept");
}

TEST_F(PosixFileSystemTest, ReplaceFlushRemove) {
    ASSERT_TRUE(files.writeFileDurably(at("new"), "new"));
    ASSERT_TRUE(files.writeFileDurably(at("old"), "old"));
    EXPECT_TRUE(files.replaceFile(at("new"), at("old")));
    EXPECT_EQ(contentOf(at("old")), "new");
    EXPECT_FALSE(fs::exists(at("new")));
    // Fails because the source "new" was moved away by the first replace.
    EXPECT_FALSE(files.replaceFile(at("new"), at("old")));

    EXPECT_TRUE(files.flushFolder(folder.string()));
    EXPECT_FALSE(files.flushFolder(at("no folder")));

    EXPECT_TRUE(files.removeFile(at("old")));
    EXPECT_FALSE(files.removeFile(at("old")));
}

TEST_F(PosixFileSystemTest, ReadStopsAtItsLimit) {
    ASSERT_TRUE(files.writeFileDurably(at("f"), "0123456789"));
    // A limit of 4 returns only the first four bytes; a missing file gives nullopt, not an empty
    // string.
    EXPECT_EQ(files.readFile(at("f"), 4), "0123");
    EXPECT_EQ(files.readFile(at("f"), 100), "0123456789");
    EXPECT_EQ(files.readFile(at("none"), 100), std::nullopt);
}

TEST_F(PosixFileSystemTest, AnAppendThatCannotBeWrittenWholeLeavesNothingOfIt) {
    ASSERT_TRUE(files.appendToFile(at("log.csv"), "first block\r\n").ok());

    // A file size limit 10 bytes beyond the file: the system takes 10 bytes, then refuses.
    rlimit original{};
    ASSERT_EQ(::getrlimit(RLIMIT_FSIZE, &original), 0);
    // With SIGXFSZ ignored, a write beyond the limit fails with "File too large" instead of
    // killing the process.
    const auto oldHandler = ::signal(SIGXFSZ, SIG_IGN);
    rlimit limited = original;
    // 13 is the length of "first block\r\n" (11 characters plus CR LF), so the system accepts 10
    // of the 100 'x' bytes. Those 10 bytes must not stay in the file.
    limited.rlim_cur = 13 + 10;
    ASSERT_EQ(::setrlimit(RLIMIT_FSIZE, &limited), 0);
    const FileResult cut = files.appendToFile(at("log.csv"), std::string(100, 'x'));
    ::setrlimit(RLIMIT_FSIZE, &original);
    ::signal(SIGXFSZ, oldHandler);

    EXPECT_FALSE(cut.ok());
    EXPECT_EQ(cut.reason(), "write " + at("log.csv") + ": File too large");
    EXPECT_EQ(contentOf(at("log.csv")), "first block\r\n");
    // A later append lands directly after the first block, with no leftover bytes between.
    ASSERT_TRUE(files.appendToFile(at("log.csv"), "second block\r\n").ok());
    EXPECT_EQ(contentOf(at("log.csv")), "first block\r\nsecond block\r\n");

    // Writes to /dev/full always fail with no space, and open failures name the open step.
    EXPECT_EQ(files.appendToFile("/dev/full", "x").reason(), "write /dev/full: No space left on device");
    EXPECT_EQ(files.appendToFile(at("missing/log.csv"), "x").reason(),
              "open " + at("missing/log.csv") + ": No such file or directory");
}

TEST_F(PosixFileSystemTest, AtomicSaveOnARealFolderLeavesOnlyTheNewFile) {
    ASSERT_TRUE(files.writeFileDurably(at("job.nif"), "old"));
    ASSERT_TRUE(saveFileAtomically(files, at("job.nif"), "new content"));
    EXPECT_EQ(contentOf(at("job.nif")), "new content");
    // Exactly one folder entry, so no temporary file was left behind.
    EXPECT_EQ(std::distance(fs::directory_iterator(folder), fs::directory_iterator()), 1);

    // A folder where the file should be: the rename fails and nothing is left behind.
    fs::create_directory(at("folder.nif"));
    EXPECT_FALSE(saveFileAtomically(files, at("folder.nif"), "x"));
    EXPECT_FALSE(fs::exists(temporaryPathFor(at("folder.nif"))));
}

}  // namespace
}  // namespace oriel
