/*
 * Tests formatTraceLine and TracedDialogs. formatTraceLine puts "[trace] " and a word for the kind
 * before the text. It escapes newlines, tabs, carriage returns and other control bytes as
 * backslash sequences so every trace stays on one line, and leaves a high byte such as \xae
 * unchanged. TracedDialogs wraps a dialogs object, passes its answer through and writes one "box"
 * trace of caption and text per dialog, but only while tracing is on.
 */
#include "platform/TraceFormat.h"

#include <gtest/gtest.h>

#include "fakes/FakePlatform.h"
#include "platform/TracedDialogs.h"

namespace oriel {
namespace {

TEST(TraceFormatTest, EveryTraceIsOneLine) {
    EXPECT_EQ(formatTraceLine(TraceKind::StatusMessage, "Connected"), "[trace] status: Connected");
    // Control byte 0x01 becomes the four characters \x01.
    EXPECT_EQ(formatTraceLine(TraceKind::MessageBox, "Caption: a\n\nb\tc\r\x01"),
              "[trace] box: Caption: a\\n\\nb\\tc\\r\\x01");
    EXPECT_EQ(formatTraceLine(TraceKind::ConnectionState, "Oriel\xae"), "[trace] connection: Oriel\xae");
    EXPECT_EQ(formatTraceLine(TraceKind::Startup, "program data in /usr/share/oriel-vantage"),
              "[trace] start: program data in /usr/share/oriel-vantage");
}

TEST(TracedDialogsTest, EveryMessageBoxIsTracedWithCaptionAndText) {
    fakes::FakePlatform fake;
    TracedDialogs dialogs(fake.dialogs, fake.debug);
    // The fake dialogs answer the next box with No, which the wrapper must return unchanged.
    fake.dialogs.answerNextBoxes({MessageResult::No});
    const auto answer = dialogs.showMessageBox({.caption = "Edit Data Warning",
                                                .text = "Are you sure?\n",
                                                .buttons = MessageButtons::YesNo});
    EXPECT_EQ(answer, MessageResult::No);
    ASSERT_EQ(fake.debug.lines().size(), 1u);
    // Caption and text are joined with ": ", and the trailing newline is escaped.
    EXPECT_EQ(fake.debug.lines()[0], "[trace] box: Edit Data Warning: Are you sure?\\n");

    fake.debug.tracingOn = false;
    (void)dialogs.showMessageBox({.caption = "Quiet", .text = "x"});
    // With tracing off the box is still shown, but no line is added.
    EXPECT_EQ(fake.debug.lines().size(), 1u);
}

TEST(TracedDialogsTest, TheWelcomeDialogIsTracedWithItsCaption) {
    fakes::FakePlatform fake;
    TracedDialogs dialogs(fake.dialogs, fake.debug);
    (void)dialogs.runWelcomeDialog("Oriel Vantage");
    ASSERT_EQ(fake.debug.lines().size(), 1u);
    // The welcome dialog is traced with its caption and the fixed text "welcome dialog".
    EXPECT_EQ(fake.debug.lines()[0], "[trace] box: Oriel Vantage: welcome dialog");
}

}  // namespace
}  // namespace oriel
