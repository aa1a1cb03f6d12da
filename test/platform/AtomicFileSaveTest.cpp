/*
 * Tests saveFileAtomically on the in-memory file system. New content goes to a hidden temporary
 * file beside the target, which is then renamed over the target before the folder is flushed.
 * temporaryPathFor keeps the folder part, puts a dot before the file name and appends ".saving". A
 * failure at any step returns false, and only a failing flush after the rename leaves the new
 * content in place.
 */
#include "platform/AtomicFileSave.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "fakes/MemoryFileSystem.h"

namespace oriel {
namespace {

TEST(AtomicFileSaveTest, TheTemporaryFileLiesHiddenBesideTheTarget) {
    EXPECT_EQ(temporaryPathFor("/docs/Installation Files/job.nif"), "/docs/Installation Files/.job.nif.saving");
    // With no folder part, only the name is changed.
    EXPECT_EQ(temporaryPathFor("job.nif"), ".job.nif.saving");
}

TEST(AtomicFileSaveTest, ASaveReplacesTheFileAndFlushesItsFolder) {
    fakes::MemoryFileSystem files;
    files.putFolder("/docs");
    files.putFile("/docs/a.txt", "old");
    ASSERT_TRUE(saveFileAtomically(files, "/docs/a.txt", "new"));
    EXPECT_EQ(files.file("/docs/a.txt"), "new");
    // The temporary file is gone after a successful save.
    EXPECT_EQ(files.filePaths(), std::vector<std::string>{"/docs/a.txt"});
    EXPECT_EQ(files.flushedFolders(), std::vector<std::string>{"/docs"});
}

TEST(AtomicFileSaveTest, EveryFailingStepIsReportedAndOnlyALateOneChangesTheFile) {
    struct Case {
        const char* step;
        bool failWrite, failRename, failFlush;
        const char* contentAfter;
    };
    const Case cases[] = {
        {"write", true, false, false, "old"},
        {"rename", false, true, false, "old"},
        // The new content is in place but not known to be on the disk: reported, not hidden.
        {"folder flush", false, false, true, "new"},
    };
    // Each case gets a fresh file system with exactly one failing step. In every case no temporary
    // file may remain beside the target.
    for (const Case& c : cases) {
        fakes::MemoryFileSystem files;
        files.putFolder("/docs");
        files.putFile("/docs/a.txt", "old");
        files.failWrites(c.failWrite);
        files.failRenames(c.failRename);
        files.failFolderFlushes(c.failFlush);
        EXPECT_FALSE(saveFileAtomically(files, "/docs/a.txt", "new")) << c.step;
        EXPECT_EQ(files.file("/docs/a.txt"), c.contentAfter) << c.step;
        EXPECT_EQ(files.filePaths(), std::vector<std::string>{"/docs/a.txt"}) << c.step;
    }
}

}  // namespace
}  // namespace oriel
