/*
 * Pins the text-to-number readers to what atof and atol read from the start of a string.
 * Non-finite or out-of-float-range results become 0, and out-of-range integers saturate. The
 * writers are pinned to printf's two-decimal fixed form and to eight zero-padded lowercase hex
 * digits.
 */
#include "installation/NumberText.h"

#include <gtest/gtest.h>

#include <limits>
#include <string>

namespace oriel {
namespace {

TEST(NumberTextTest, LeadingDoubleReadsWhatAtofReadsAndOnlyFiniteValues) {
    struct Case {
        const char* text;
        double expected;
    };
    // Only a leading number counts, so "2.5e" stops before the bare exponent. "inf", "-nan" and
    // "1e999", which overflows to infinity, all give 0 because only finite values are kept.
    const Case cases[] = {
        {" \t12.50\r\n", 12.5}, {"-9.50Y", -9.5}, {"+3", 3},  {".5", 0.5},   {"7.", 7},
        {"1e3x", 1000},         {"2.5e", 2.5},     {"abc", 0}, {"", 0},       {".", 0},
        {"-", 0},               {"--1", 0},        {"inf", 0}, {"-nan", 0},   {"1e999", 0},
    };
    for (const Case& c : cases) EXPECT_EQ(leadingDouble(c.text), c.expected) << '"' << c.text << '"';
}

TEST(NumberTextTest, LeadingFloatRefusesValuesBeyondFloatRange) {
    EXPECT_EQ(leadingFloat("253.00"), 253.0f);
    // 1e300 fits in a double but not in a float, so the float reader gives 0 instead of infinity.
    EXPECT_EQ(leadingFloat("1e300"), 0.0f);
    EXPECT_EQ(leadingFloat("-1e39"), 0.0f);
}

TEST(NumberTextTest, LeadingInt32ReadsLikeAtolWithinRange) {
    struct Case {
        const char* text;
        std::int32_t expected;
    };
    // Integer overflow saturates instead of giving 0, and "1.9" stops at the dot, giving 1.
    const Case cases[] = {
        {" 42 axles", 42}, {"-3", -3}, {"+7", 7}, {"+-7", 0}, {"x1", 0}, {"1.9", 1},
        {"99999999999", std::numeric_limits<std::int32_t>::max()},
        {"-99999999999999999999", std::numeric_limits<std::int32_t>::min()},
    };
    for (const Case& c : cases) EXPECT_EQ(leadingInt32(c.text), c.expected) << '"' << c.text << '"';
}

TEST(NumberTextTest, WritesPrintfFormats) {
    std::string text;
    appendFixed2(text, 12.0);
    text += ' ';
    appendFixed2(text, -1.5);
    text += ' ';
    appendFixed2(text, 0.125);  // exactly halfway: printf rounds to even
    text += ' ';
    // Eight lowercase hex digits with zero padding, so 0xABC is written as 00000abc.
    appendHex8(text, 0x80000001u);
    text += ' ';
    appendHex8(text, 0xABCu);
    EXPECT_EQ(text, "12.00 -1.50 0.12 80000001 00000abc");
}

}  // namespace
}  // namespace oriel
