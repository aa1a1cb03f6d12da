/*
 * These tests cover the number-entry helpers. They check which text counts as a number, how each
 * control notification decides whether typed text is taken, how stored values are shown in a
 * field, and how refusal messages format numbers. Each case table is looped, and the input is
 * streamed into the failure message so a failing case can be identified.
 */
#include <gtest/gtest.h>

#include "platform/Controls.h"
#include "rules/NumberEntry.h"
#include "rules/RefusalText.h"

namespace oriel {
namespace {

TEST(NumberEntry, OnlyDigitsAndOnePointAreANumber) {
    struct Case {
        const char* text;
        bool number;
    };
    // An empty string, a lone point and a trailing point all count as numbers. Signs, commas,
    // exponents, spaces and a second point do not.
    for (const Case& c : {Case{"12.5", true}, {"12", true}, {"", true}, {".", true}, {"12.", true},
                          {"1,5", false}, {"-2", false}, {"+2", false}, {"1e1", false}, {" 12", false},
                          {"12 ", false}, {"1.2.3", false}, {"4308Qe", false}}) {
        EXPECT_EQ(isNumberText(c.text), c.number) << '"' << c.text << '"';
    }
    // Number texts without digits read as zero, so "." and "" both give 0.0.
    EXPECT_EQ(numberTextValue("."), 0.0);
    EXPECT_EQ(numberTextValue(""), 0.0);
    EXPECT_EQ(numberTextValue("12."), 12.0);
}

TEST(NumberEntry, EachNotificationDecidesWhetherTheTextIsTaken) {
    using O = EntryOutcome;
    struct Case {
        int notification;
        const char* text;
        double stored;
        EntryOutcome outcome;
        double value;
    };
    // On update, a text is taken only with at least two decimals and a value that differs from the
    // stored one. So "12.501" against a stored 12.5 is ignored, while "12.51" is taken.
    const Case cases[] = {
        // Leaving the field shows the stored value again, whatever was typed.
        {NOTIFY_KILL_FOCUS, "abc", 12.5, O::RewriteField, 0},
        // While typing, only a number with two decimals that differs from the stored one.
        {NOTIFY_UPDATE, "12.5", 0, O::Ignored, 0},
        {NOTIFY_UPDATE, "12.50", 0, O::Taken, 12.5},
        {NOTIFY_UPDATE, "12.505", 0, O::Taken, 12.505},
        {NOTIFY_UPDATE, "12.50", 12.5, O::Ignored, 0},
        {NOTIFY_UPDATE, "12.501", 12.5, O::Ignored, 0},
        {NOTIFY_UPDATE, "12.51", 12.5, O::Taken, 12.51},
        {NOTIFY_UPDATE, ".500", 0, O::Ignored, 0},
        {NOTIFY_UPDATE, "1,50", 0, O::Ignored, 0},
        {NOTIFY_UPDATE, "-2.00", 0, O::Ignored, 0},
        // Enter takes any number, the stored one too, and refuses anything else.
        {kEnterCode, "12.5", 0, O::Taken, 12.5},
        {kEnterCode, "12.5", 12.5, O::Taken, 12.5},
        {kEnterCode, ".", 7, O::Taken, 0},
        {kEnterCode, "", 7, O::Taken, 0},
        {kEnterCode, "1,5", 0, O::NotANumber, 0},
        {kEnterCode, "-2", 0, O::NotANumber, 0},
        {kEnterCode, "1e1", 0, O::NotANumber, 0},
        {kEnterCode, " 12", 0, O::NotANumber, 0},
        {NOTIFY_CLICKED, "12.50", 0, O::Ignored, 0},
    };
    for (const Case& c : cases) {
        const EntryDecision decision = decideNumberEntry(c.notification, c.text, c.stored);
        EXPECT_EQ(decision.outcome, c.outcome) << c.notification << " \"" << c.text << "\" stored " << c.stored;
        // The value is compared only for Taken outcomes; the zero in the other rows is never
        // checked.
        if (c.outcome == O::Taken) {
            EXPECT_DOUBLE_EQ(decision.value, c.value) << c.text;
        }
    }
}

TEST(NumberEntry, FieldsShowTwoDecimalsOrNothing) {
    // Zero, and anything that rounds to 0.00 such as 0.0009, shows an empty field; other values
    // show two decimals.
    EXPECT_EQ(fieldText(12.5), "12.50");
    EXPECT_EQ(fieldText(0.0), "");
    EXPECT_EQ(fieldText(0.0009), "");
    EXPECT_EQ(fieldText(1.005), "1.00");  // the double nearest 1.005 lies below it
}

TEST(RefusalText, NumbersAreWrittenAsTheRulesNeedThem) {
    // twoSignificantDigits drops trailing zeros, so 2.01 rounds to 2.0 and prints "2", and 12.3
    // becomes "12".
    EXPECT_EQ(refusalMessage("1,5", kNotANumberSuffix), "Invalid input: \"1,5\". Please enter a valid number.");
    EXPECT_EQ(twoSignificantDigits(2.37), "2.4");
    EXPECT_EQ(twoSignificantDigits(12.3), "12");
    EXPECT_EQ(twoSignificantDigits(0.99), "0.99");
    EXPECT_EQ(twoSignificantDigits(2.01), "2");
    EXPECT_EQ(twoSignificantDigits(-0.5), "-0.5");
    // plainNumber prints the value with no trailing zeros, so 1.0 becomes "1".
    EXPECT_EQ(plainNumber(0.5), "0.5");
    EXPECT_EQ(plainNumber(1.0), "1");
    EXPECT_EQ(plainNumber(5.2), "5.2");
}

}  // namespace
}  // namespace oriel
