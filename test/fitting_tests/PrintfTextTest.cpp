/*
 * Compares printfText, which formats a list of integer or real values, with the C library's
 * snprintf over integer and fixed-point conversions, widths, zero padding, signs, rounding and
 * infinities. Each format is run over each value, and a mismatch reports the format and the value.
 */
#include "fitting_tests/PrintfText.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <limits>
#include <string>

namespace oriel {
namespace {

// The test program runs in the C locale, so the C library's own printf is the reference.
std::string cPrintfInt(const char* format, long value) {
    // 512 bytes holds the longest expected text: 1e300 under "%02.3f" gives 301 integer digits
    // plus ".000".
    char buffer[512];
    std::snprintf(buffer, sizeof buffer, format, value);
    return buffer;
}

std::string cPrintfReal(const char* format, double value) {
    char buffer[512];
    std::snprintf(buffer, sizeof buffer, format, value);
    return buffer;
}

TEST(PrintfTextTest, IntegersMatchTheCLibrary) {
    const char* formats[] = {"%d", "%i", "%ld", "%02d", "%03d", "%05d", "%08ld", "%04i"};
    const long values[] = {0, 7, -7, 42, 512, -12, 99999, 123456789, std::numeric_limits<std::int32_t>::min(),
                           std::numeric_limits<std::int32_t>::max()};
    for (const char* format : formats) {
        for (long value : values) {
            // "%d" takes an int in C; the values all fit.
            const std::string expected = std::string(format).find('l') != std::string::npos
                                             ? cPrintfInt(format, value)
                                             : [&] {
                                                   char buffer[64];
                                                   // The value is narrowed to int for the reference
                                                   // only; printfText below still receives it as a
                                                   // 64-bit integer and must give the same text.
                                                   std::snprintf(buffer, sizeof buffer, format, static_cast<int>(value));
                                                   return std::string(buffer);
                                               }();
            EXPECT_EQ(printfText(format, {static_cast<std::int64_t>(value)}), expected) << format << " " << value;
        }
    }
}

TEST(PrintfTextTest, RealNumbersMatchTheCLibraryIncludingRoundingAndSigns) {
    const char* formats[] = {"%02.3f", "%3.1f", "%09.0f", "%07.0f", "%06.0f"};
    // -0.0, the halfway values 0.5, 1.5, 2.5 and -2.5 and both infinities check sign and rounding
    // against the C library under each width.
    const double values[] = {0.0,  -0.0,   0.5,         1.5,       2.5,    -2.5,      12.3456,  -3.25,
                             0.05, 4.44,   99999999.49, 123456789, 1e20,   -1234.5678, 1e300,   0.0005,
                             std::numeric_limits<double>::infinity(), -std::numeric_limits<double>::infinity()};
    for (const char* format : formats) {
        for (double value : values) {
            EXPECT_EQ(printfText(format, {value}), cPrintfReal(format, value)) << format << " " << value;
        }
    }
}

TEST(PrintfTextTest, KeepsTheTextAroundConversionsAndPercentSigns) {
    // "%%" leaves one percent sign and the minus counts toward the width, so -4 under "%05d"
    // becomes "-0004"; the tab and line ends are copied unchanged.
    EXPECT_EQ(printfText("a%d\tb%%c %05d\r\n", {std::int32_t{3}, std::int32_t{-4}}), "a3\tb%c -0004\r\n");
    // A format with no conversion and no values comes back as it is.
    EXPECT_EQ(printfText("no conversions", {}), "no conversions");
}

}  // namespace
}  // namespace oriel
