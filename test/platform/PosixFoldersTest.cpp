/*
 * Tests xdgDocumentsFolder, which takes a user-dirs file's text and the home folder. An absolute
 * XDG_DOCUMENTS_DIR entry wins, with $HOME expanded and a trailing slash dropped. A missing or
 * relative entry falls back to home plus "/Documents", and an empty home with no entry gives an
 * empty string.
 */
#include "platform/posix/PosixFolders.h"

#include <gtest/gtest.h>

namespace oriel {
namespace {

TEST(PosixFoldersTest, DocumentsFolderFollowsTheUserDirsFile) {
    struct Case {
        const char* userDirs;
        const char* home;
        const char* expected;
    };
    const Case cases[] = {
        {"", "/home/fitter", "/home/fitter/Documents"},
        {"# comment\nXDG_DOCUMENTS_DIR=\"$HOME/Dokumente\"\n", "/home/fitter", "/home/fitter/Dokumente"},
        {"XDG_DOCUMENTS_DIR=\"/data/Papers/\"\n", "/home/fitter", "/data/Papers"},
        {"XDG_DESKTOP_DIR=\"$HOME/Desktop\"\n", "/home/fitter", "/home/fitter/Documents"},
        {"XDG_DOCUMENTS_DIR=\"relative\"\n", "/home/fitter", "/home/fitter/Documents"},
        {"", "", ""},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(xdgDocumentsFolder(c.userDirs, c.home), c.expected) << c.userDirs;
    }
}

}  // namespace
}  // namespace oriel
