/*
 * Tests writing and reading the port configuration file on an in-memory file system. The written
 * text is four comment lines, each followed by a blank line, all ended with CR LF. Reading takes
 * the leading integer after the port key and leaves a usable file untouched. An absent, empty or
 * oversized file is rewritten with the default port, which is also returned.
 */
#include "link/PortConfig.h"

#include <gtest/gtest.h>

#include "fakes/MemoryFileSystem.h"

namespace oriel {
namespace {

constexpr const char* kPath = "/home/fitter/Documents/COM Port Configuration.txt";

class PortConfigTest : public ::testing::Test {
protected:
    // The folder must exist for the file inside it to be written.
    void SetUp() override { files.putFolder("/home/fitter/Documents"); }
    fakes::MemoryFileSystem files;
};

TEST_F(PortConfigTest, WritesTheFourLinesWithCrLf) {
    ASSERT_TRUE(WritePortConfig(files, kPath, 12));
    EXPECT_EQ(files.file(kPath),
              "# Navrel Oriel Configuration Software\r\n\r\n# Config File\r\n\r\n# Filename: "
              "/home/fitter/Documents/COM Port Configuration.txt\r\n\r\n# COM Port: 12\r\n");
}

TEST_F(PortConfigTest, ReadsThePortAfterTheKey) {
    struct Case {
        std::string content;
        std::int32_t port;
    };
    // Digits are read up to the first non-digit, so "  12abc" gives 12. With no key, the default
    // passed in, -1, comes back.
    const Case cases[] = {
        {PortConfigText(kPath, 7), 7},
        {"# COM Port: 7", 7},           // without the final CR LF
        {"# COM Port:   12abc\r\n", 12},
        {PortConfigText(kPath, -1), -1},
        {"# Config File\r\n", -1},      // no key: the port keeps its value
    };
    for (const auto& c : cases) {
        files.putFile(kPath, c.content);
        EXPECT_EQ(ReadPortConfig(files, kPath, -1), c.port) << c.content;
        EXPECT_EQ(files.file(kPath), c.content);  // a usable file is left as it is
    }
}

TEST_F(PortConfigTest, AMissingEmptyOrOversizedFileIsWrittenAfresh) {
    // An empty file and a 201-byte file are both replaced by the default text.
    for (const std::string& content : {std::string(), std::string(201, 'x')}) {
        files.putFile(kPath, content);
        EXPECT_EQ(ReadPortConfig(files, kPath, -1), -1);
        EXPECT_EQ(files.file(kPath), PortConfigText(kPath, -1));
    }
    fakes::MemoryFileSystem empty;
    empty.putFolder("/home/fitter/Documents");
    // With no file at all, the default 3 is returned and written.
    EXPECT_EQ(ReadPortConfig(empty, kPath, 3), 3);
    EXPECT_EQ(empty.file(kPath), PortConfigText(kPath, 3));
}

}  // namespace
}  // namespace oriel
