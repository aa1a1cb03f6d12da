/*
 * Checks the three renderings of one UDS data record (screen text, CSV row and tab-spaced text
 * row) and the two file header blocks. Fields are zero-padded to fixed widths, and file rows and
 * header lines end with CRLF.
 */
#include "fitting_tests/DiagnosticText.h"

#include <gtest/gtest.h>

#include <string>

namespace oriel {
namespace {

// Sets every field, with BigT above the screen's limit and Speed, Turn and LittleT needing
// rounding.
UdsDataRecord sampleRecord() {
    UdsDataRecord r;
    r.system = 123;
    r.usr = 1;
    r.reverse = 0;
    r.left = 1;
    r.right = 0;
    r.speed = 12.3456;
    r.turnRate = 4.44;
    r.sensor = {254, 7, 30, 100, 253, 0, 12, 5, 1, 2, 3, 4, 5, 6, 7, 8};
    r.pulseThisIteration = 3;
    r.rawGyro = 512;
    r.status = 2;
    r.bigT = 123456789;
    r.littleT = 4567.6;
    r.gyroDrift = -12;
    return r;
}

TEST(DiagnosticTextTest, ScreenShowsBigTLimitedButTheFilesKeepItWhole) {
    const UdsDataRecord r = sampleRecord();
    // Speed rounds to three decimals and Turn to one. On screen, BigT 123456789 shows as 099999999
    // and LittleT 4567.6 as 0004568.
    EXPECT_EQ(diagnosticScreenText(r),
              "Diagnostic Mode:\n\n"
              "S1   S2   S3   S4  S5   S6  S7   S8  S9  S10 S11 S12 S13 S14 S15 S16\n"
              "254 007 030 100 253 000 012 005 001 002 003 004 005 006 007 008\n\n"
              "SysTime   U  Rev  L  R  Speed  Turn\tP  Lev1   St     BigT       LittleT   Lev2\n"
              "00000123  1    0    1   0   12.346   4.4\t3  00512 02 099999999 0004568 -0012");
    // The CSV row keeps BigT whole and pads LittleT, rounded, to six digits.
    EXPECT_EQ(diagnosticCsvRow(r),
              "00000123, 1, 0, 1, 0, 12.346, 4.4, "
              "254, 007, 030, 100, 253, 000, 012, 005, 001, 002, 003, 004, 005, 006, 007, 008, "
              "3, 00512, 02, 123456789, 004568, -0012\r\n");
    EXPECT_EQ(diagnosticTextRow(r),
              "00000123\t  1      0\t   1        0      12.346   4.4\t\t"
              "254 007  030 100\t 253 000 012  005\t 001  002  003   004   005  006  007  008\t"
              "3  00512    02   123456789  004568    -0012\r\n");
}

TEST(DiagnosticTextTest, ScreenLimitsOnlyValuesAboveThem) {
    struct Case {
        double bigT, littleT;
        const char* shown;
    };
    // The screen caps BigT at 99999999 and LittleT at 9999999. Negative values keep their sign and
    // pad to the same width.
    const Case cases[] = {
        {99999999, 9999999, "099999999 9999999"},    // at the limits: as they are
        {100000000, 10000000, "099999999 9999999"},  // just above: the limits
        {-5, -7, "-00000005 -000007"},               // below: as they are
    };
    for (const Case& c : cases) {
        UdsDataRecord r = sampleRecord();
        r.bigT = c.bigT;
        r.littleT = c.littleT;
        const std::string text = diagnosticScreenText(r);
        EXPECT_TRUE(text.ends_with(std::string("\t3  00512 02 ") + c.shown + " -0012")) << text;
    }
}

TEST(DiagnosticTextTest, HeaderBlocksCarryTheDateAndTime) {
    const LocalDateTime time{2026, 3, 7, 9, 5, 4};
    // Each header block begins with two empty CRLF lines, then the title, date, time and column
    // names.
    EXPECT_EQ(diagnosticCsvHeader(time),
              "\r\n\r\n# Navrel Oriel Configuration Software - ECU Diagnostic Data\r\n"
              "# Date,2026-03-07\r\n# Time,09:05:04\r\n\r\n"
              "SysTime,Usr, Rev, Left, Right, Speed, Turn, S1, S2, S3, S4, S5, S6, S7, S8, S9, S10, S11, S12, S13, "
              "S14, S15, S16, Pulse, Lev1, Status, BigT, LittleT, MeanLev1\r\n");
    EXPECT_EQ(diagnosticTextHeader(time),
              "\r\n\r\n# Navrel Oriel Configuration Software - ECU Diagnostic Data\r\n"
              "# Date\t\t\t\t2026-03-07\r\n# Time\t\t\t\t09:05:04\r\n\r\n"
              "SysTime   \tUsr    Rev \t Left      Right   Speed   Turn\t\tS1  S2   S3  S4\t         S5  S6  S7   "
              "S8\t S9   S10  S11   S12   S13  S14  S15  S16\tP  Lev1   Status   BigT      LittleT   MeanLev1\r\n");
}

}  // namespace
}  // namespace oriel
