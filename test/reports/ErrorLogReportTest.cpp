/*
 * Checks formatErrorLogReport, which turns an error log block of 40-byte entries into a CSV and a
 * TXT report under a header taken from a virtual clock. The two helpers lay out entries byte by
 * byte. Each test builds a block from them, formats it, and then compares either the whole text or
 * the row count in the header. Refused blocks must give empty text in both files and the matching
 * numeric code.
 */
#include "reports/ErrorLogReport.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "ReportFixtures.h"
#include "fakes/VirtualClock.h"

namespace oriel {
namespace {

using testdata::putLittleEndian;
using testdata::repeated;

/// An entry of error 7 at 12.5 km/h with triggers 3 and sensor values 0, 17, ..., 255.
void putErrorSeven(std::vector<std::uint8_t>& block, std::size_t at) {
    // Offsets 0 to 39 make up one entry, so entry n starts at byte 40 * n.
    putLittleEndian(block, at + 0, std::int32_t{123456});  // system time
    putLittleEndian(block, at + 4, std::int32_t{7890});    // iteration
    putLittleEndian(block, at + 8, std::int32_t{57});      // boots
    putLittleEndian(block, at + 12, 12.5f);                // speed
    putLittleEndian(block, at + 16, std::uint16_t{512});   // level-1 value
    putLittleEndian(block, at + 18, std::uint8_t{3});      // triggers
    putLittleEndian(block, at + 19, std::uint8_t{0xAA});   // not printed
    putLittleEndian(block, at + 20, std::int32_t{7});      // error code
    for (std::size_t sensor = 0; sensor < 16; ++sensor) {
        block.at(at + 24 + sensor) = static_cast<std::uint8_t>(sensor * 17);
    }
}

/// An entry whose signed fields are negative and whose unsigned ones are at their top.
void putNegatives(std::vector<std::uint8_t>& block, std::size_t at) {
    putLittleEndian(block, at + 0, std::int32_t{-5});
    putLittleEndian(block, at + 4, std::int32_t{-42});
    putLittleEndian(block, at + 8, std::int32_t{-1});
    putLittleEndian(block, at + 12, -0.5f);
    putLittleEndian(block, at + 16, std::uint16_t{65535});
    putLittleEndian(block, at + 18, std::uint8_t{255});
    putLittleEndian(block, at + 20, std::int32_t{-3});
}

class ErrorLogReportTest : public ::testing::Test {
protected:
    // The header's Date and Time lines, 2026-03-14 and 09:05:07, come from this local time.
    void SetUp() override { clock.setLocalTime({2026, 3, 14, 9, 5, 7, 0, 6}); }
    fakes::VirtualClock clock;
};

TEST_F(ErrorLogReportTest, EntriesArePrintedInOrderWithTheirOwnColumnsInEachFile) {
    // 80 zero bytes hold exactly two entries, at offsets 0 and 40.
    std::vector<std::uint8_t> block(80, 0);
    putErrorSeven(block, 0);
    putNegatives(block, 40);
    const FormattedReport report = formatErrorLogReport(block, clock);
    ASSERT_TRUE(report.ready()) << report.reason;
    // Each number keeps a fixed width, and a minus sign takes one of its places. Boots 57 prints
    // as 00057 and -1 as -0001, and system time -5 prints as -0000005. Speed always has two
    // decimals, and the unsigned fields print their top values 65535 and 255 as they are.
    EXPECT_EQ(report.blocks.csv,
              "# Navrel Oriel Configuration Software - ECU Error Log\r\n"
              "# Date,2026-03-14\r\n"
              "# Time,09:05:07\r\n"
              "# Number of rows:,2\r\n\r\n"
              "Boots,SysTime,Iteration,Error,Speed,Lev1,Triggers,"
              "S1,S2,S3,S4,S5,S6,S7,S8,S9,S10,S11,S12,S13,S14,S15,S16\r\n"
              "00057,00123456, 000007890,07,12.50,00512,003,"
              "000,017,034,051,068,085,102,119,136,153,170,187,204,221,238,255\r\n"
              "-0001,-0000005, -00000042,-3,-0.50,65535,255" + repeated(",000", 16) + "\r\n"
              "\r\n\r\n");
    // The TXT widens the error code to four places (7 as " 007", -3 as " -03") and pads the
    // triggers with two spaces. Its data rows also put one more tab before the first sensor value
    // than the header puts before S1.
    EXPECT_EQ(report.blocks.txt,
              "# Navrel Oriel Configuration Software - ECU Error Log\r\n"
              "# Date\t\t2026-03-14\r\n"
              "# Time\t\t09:05:07\r\n"
              "# No of rows\t2\r\n\r\n"
              "Boots\tSysTime\t\tIteration\tError\tSpeed\tLev1\tTriggers\t"
              "S1\tS2\tS3\tS4\tS5\tS6\tS7\tS8\tS9\tS10\tS11\tS12\tS13\tS14\tS15\tS16\r\n"
              "00057\t00123456\t000007890\t 007\t12.50\t00512\t  003\t"
              "\t000\t017\t034\t051\t068\t085\t102\t119\t136\t153\t170\t187\t204\t221\t238\t255\r\n"
              "-0001\t-0000005\t-00000042\t -03\t-0.50\t65535\t  255\t" + repeated("\t000", 16) + "\r\n"
              "\r\n\r\n");
}

TEST_F(ErrorLogReportTest, OnlyWholeEntriesCount) {
    // 79 bytes fit one whole entry; the 39 trailing 0xFF bytes must not be read as a second entry.
    std::vector<std::uint8_t> block(79, 0xFF);
    putErrorSeven(block, 0);
    const FormattedReport oneEntry = formatErrorLogReport(block, clock);
    ASSERT_TRUE(oneEntry.ready());
    EXPECT_NE(oneEntry.blocks.csv.find("# Number of rows:,1\r\n"), std::string::npos);
    // Apart from its entry rows, the report has eight line breaks: title, date, time, row count,
    // blank line, column header and the two closing ones.
    EXPECT_EQ(std::count(oneEntry.blocks.csv.begin(), oneEntry.blocks.csv.end(), '\n'), 8 + 1) << "one entry row";

    // 39 zero bytes are not an empty block, so they are formatted with a row count of 0 instead of
    // being refused.
    const FormattedReport noEntry = formatErrorLogReport(std::vector<std::uint8_t>(39, 0), clock);
    ASSERT_TRUE(noEntry.ready()) << "a block with bytes but no whole entry still gives a header";
    EXPECT_NE(noEntry.blocks.txt.find("# No of rows\t0\r\n\r\nBoots\t"), std::string::npos);
}

TEST_F(ErrorLogReportTest, FourThousandEntriesAreTheLimit) {
    // 4000 entries are still formatted, while the 4001 below are refused.
    const FormattedReport full = formatErrorLogReport(std::vector<std::uint8_t>(4000 * 40, 0), clock);
    ASSERT_TRUE(full.ready());
    EXPECT_NE(full.blocks.csv.find("# Number of rows:,4000\r\n"), std::string::npos);
    EXPECT_EQ(std::count(full.blocks.txt.begin(), full.blocks.txt.end(), '\n'), 8 + 4000);

    struct Case {
        const char* name;
        std::size_t size;
        ReportFailure refusal;
        std::int32_t code;
    };
    // An oversized block maps to code -3 and an empty one to -2.
    const Case cases[] = {
        {"4001 entries", 4001 * 40, ReportFailure::TooManyEntries, -3},
        {"nothing came", 0, ReportFailure::EmptyBlock, -2},
    };
    for (const Case& c : cases) {
        const FormattedReport report = formatErrorLogReport(std::vector<std::uint8_t>(c.size, 0), clock);
        EXPECT_EQ(report.refusal, c.refusal) << c.name;
        EXPECT_TRUE(report.blocks.csv.empty() && report.blocks.txt.empty()) << c.name;
        EXPECT_EQ(testdata::codeOf(report.refusal), c.code) << c.name;
    }
}

}  // namespace
}  // namespace oriel
