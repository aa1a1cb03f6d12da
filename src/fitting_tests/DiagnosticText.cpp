/*
 * Builds diagnostic mode's text: one block for the output area per record, and for each data file
 * a header block that opens a run and one row per record. The screen uses \n line ends and clamps
 * BigT and LittleT. The CSV and aligned text files use \r\n and keep every value, and each row's
 * columns follow its own file's header.
 */
#include "fitting_tests/DiagnosticText.h"

#include <algorithm>

#include "fitting_tests/PrintfText.h"

namespace oriel {

namespace {

// The two leading line ends leave blank lines between one run's rows and the next run's header,
// since both files are only ever appended to.
constexpr const char* kTitleLine = "\r\n\r\n# Navrel Oriel Configuration Software - ECU Diagnostic Data\r\n";

// Passes the sixteen sensors in order; every format given here holds sixteen conversions, one per
// sensor.
std::string sensorValues(std::string_view format, const UdsDataRecord& r) {
    const auto& s = r.sensor;
    return printfText(format, {s[0], s[1], s[2], s[3], s[4], s[5], s[6], s[7], s[8], s[9], s[10], s[11], s[12],
                               s[13], s[14], s[15]});
}

}  // namespace

std::string diagnosticScreenText(const UdsDataRecord& r) {
    // Under %09.0f a BigT of 123456789 shows as 099999999, so the column keeps its width.
    const double bigT = std::min(r.bigT, kScreenBigTLimit);
    const double littleT = std::min(r.littleT, kScreenLittleTLimit);
    return "Diagnostic Mode:\n\n"
           "S1   S2   S3   S4  S5   S6  S7   S8  S9  S10 S11 S12 S13 S14 S15 S16\n" +
           sensorValues("%03d %03d %03d %03d %03d %03d %03d %03d %03d %03d %03d %03d %03d %03d %03d %03d\n\n", r) +
           "SysTime   U  Rev  L  R  Speed  Turn\tP  Lev1   St     BigT       LittleT   Lev2\n" +
           printfText("%08ld  %d    %d    %d   %d   %02.3f   %3.1f\t%d  %05d %02d %09.0f %07.0f %05d",
                      {r.system, r.usr, r.reverse, r.left, r.right, r.speed, r.turnRate, r.pulseThisIteration,
                       r.rawGyro, r.status, bigT, littleT, r.gyroDrift});
}

std::string diagnosticCsvHeader(const LocalDateTime& t) {
    // The time line has no line end of its own: the \r\n\r\n that follows ends it and leaves a
    // blank line before the column names.
    return std::string(kTitleLine) + "# Date," +
           printfText("%04i-%02i-%02i\r\n# Time,%02i:%02i:%02i", {t.year, t.month, t.day, t.hour, t.minute, t.second}) +
           "\r\n\r\nSysTime,Usr, Rev, Left, Right, Speed, Turn, S1, S2, S3, S4, S5, S6, S7, S8, S9, S10, S11, S12, "
           "S13, S14, S15, S16, Pulse, Lev1, Status, BigT, LittleT, MeanLev1\r\n";
}

// The same stamp as the CSV header, with tabs in place of commas.
std::string diagnosticTextHeader(const LocalDateTime& t) {
    return std::string(kTitleLine) +
           printfText("# Date\t\t\t\t%04i-%02i-%02i\r\n# Time\t\t\t\t%02i:%02i:%02i",
                      {t.year, t.month, t.day, t.hour, t.minute, t.second}) +
           "\r\n\r\nSysTime   \tUsr    Rev \t Left      Right   Speed   Turn\t\tS1  S2   S3  S4\t         S5  S6  S7   "
           "S8\t S9   S10  S11   S12   S13  S14  S15  S16\tP  Lev1   Status   BigT      LittleT   MeanLev1\r\n";
}

// Twenty-nine values for the header's 29 columns: seven for time and inputs, the sixteen sensors,
// then pulse, rawGyro under Lev1, status, BigT, LittleT, and gyroDrift under MeanLev1.
std::string diagnosticCsvRow(const UdsDataRecord& r) {
    return printfText("%08ld, %d, %d, %d, %d, %02.3f, %3.1f, ",
                      {r.system, r.usr, r.reverse, r.left, r.right, r.speed, r.turnRate}) +
           sensorValues("%03d, %03d, %03d, %03d, %03d, %03d, %03d, %03d, %03d, %03d, %03d, %03d, %03d, %03d, %03d, "
                        "%03d, ",
                        r) +
           printfText("%d, %05d, %02d, %07.0f, %06.0f, %05d\r\n",
                      {r.pulseThisIteration, r.rawGyro, r.status, r.bigT, r.littleT, r.gyroDrift});
}

// The same fields in the same order as the CSV row, spaced with blanks and tabs to sit under the
// text header's columns.
std::string diagnosticTextRow(const UdsDataRecord& r) {
    return printfText("%08ld\t  %d      %d\t   %d        %d      %02.3f   %3.1f\t\t",
                      {r.system, r.usr, r.reverse, r.left, r.right, r.speed, r.turnRate}) +
           sensorValues("%03d %03d  %03d %03d\t %03d %03d %03d  %03d\t %03d  %03d  %03d   %03d   %03d  %03d  %03d  "
                        "%03d\t",
                        r) +
           printfText("%d  %05d    %02d   %07.0f  %06.0f    %05d\r\n",
                      {r.pulseThisIteration, r.rawGyro, r.status, r.bigT, r.littleT, r.gyroDrift});
}

}  // namespace oriel
