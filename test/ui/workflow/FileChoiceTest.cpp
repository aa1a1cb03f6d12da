/*
 * Tests ShowFileDialog against a fake dialog service and an in-memory file system. Each
 * parameterised case queues one answer for the file dialog and one reply for a possible replace
 * question. It then checks the returned path, whether that question appeared, and the request's
 * save flag and initial folder. A second test checks the filter name and pattern that each file
 * type puts in its request.
 */
#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "fakes/FakeDialogs.h"
#include "fakes/MemoryFileSystem.h"
#include "ui/FileChoice.h"

namespace oriel {
namespace {

// The dialog's starting folder, which the test expects to follow from the documents root
// "/home/fitter/Documents" given to DataPaths. Chosen and expected names are relative to it.
constexpr const char* kFolder = "/home/fitter/Documents/Oriel Vantage/Installation Files/";

struct ChoiceCase {
    const char* name;
    FileType type;
    bool save;
    // What the file dialog returns. expected is the path ShowFileDialog must return, and nothing
    // means no file results.
    std::optional<std::string> chosen;  // in the folder; nothing = cancelled
    // When set, the expected file, or six.nsc if there is none, is put in the folder first, so a
    // save runs into it.
    bool existsWithExtension;
    MessageResult replaceAnswer;
    std::optional<std::string> expected;
    // Whether exactly one replace question must appear.
    bool replaceAsked;
};

class FileChoiceTest : public ::testing::TestWithParam<ChoiceCase> {};

TEST_P(FileChoiceTest, TheTypesExtensionIsAppendedWhenMissing) {
    const ChoiceCase& c = GetParam();
    fakes::FakeDialogs dialogs;
    fakes::MemoryFileSystem files;
    const DataPaths paths("/home/fitter/Documents", "/opt/oriel");
    files.putFolder(kFolder);
    // The declined case expects no path, so six.nsc names the existing file.
    if (c.existsWithExtension) files.putFile(kFolder + c.expected.value_or("six.nsc"), "old");
    dialogs.answerNextFileDialogs({c.chosen ? std::optional(kFolder + *c.chosen) : std::nullopt});
    dialogs.answerNextBoxes({c.replaceAnswer});

    const auto path = ShowFileDialog(dialogs, files, paths, c.type, c.save);
    EXPECT_EQ(path, c.expected ? std::optional(kFolder + *c.expected) : std::nullopt);
    // The only box ShowFileDialog raises here is the replace question. It appears when a save's
    // appended extension names a file that already exists.
    EXPECT_EQ(dialogs.boxes().size(), c.replaceAsked ? 1u : 0u);
    if (c.replaceAsked) {
        EXPECT_EQ(dialogs.boxes().front().text, "six.nsc already exists.\nDo you want to replace it?");
        EXPECT_EQ(dialogs.boxes().front().defaultButton, 1);
    }
    // Even the cancelled case made a request, so front() exists in every case.
    const FileDialogRequest request = dialogs.fileDialogs().front();
    EXPECT_EQ(request.save, c.save);
    EXPECT_EQ(request.initialFolder, kFolder);
}

INSTANTIATE_TEST_SUITE_P(
    Choices, FileChoiceTest,
    ::testing::Values(
        ChoiceCase{"OpenWithoutExtension", FileType::Vehicle, false, "truck", false, MessageResult::Yes, "truck.nvc",
                   false},
        ChoiceCase{"OpenWithExtension", FileType::Vehicle, false, "truck.nvc", false, MessageResult::Yes, "truck.nvc",
                   false},
        ChoiceCase{"OtherExtensionKept", FileType::Installation, true, "job.nsc", false, MessageResult::Yes,
                   "job.nsc.nif", false},
        ChoiceCase{"SaveNewName", FileType::Sensor, true, "six", false, MessageResult::Yes, "six.nsc", false},
        ChoiceCase{"SaveOverExistingConfirmed", FileType::Sensor, true, "six", true, MessageResult::Yes, "six.nsc",
                   true},
        ChoiceCase{"SaveOverExistingDeclined", FileType::Sensor, true, "six", true, MessageResult::No, std::nullopt,
                   true},
        // The dialog itself asked about a name typed with its extension.
        ChoiceCase{"SaveExactNameExisting", FileType::Sensor, true, "six.nsc", true, MessageResult::Yes, "six.nsc",
                   false},
        ChoiceCase{"Cancelled", FileType::Installation, false, std::nullopt, false, MessageResult::Yes, std::nullopt,
                   false}),
    [](const auto& info) { return std::string(info.param.name); });

// Runs an open dialog once per type against empty fakes, with no answer queued, and inspects only
// the filter of the recorded request.
TEST(FileChoiceFilters, EachTypeHasItsFilter) {
    const struct {
        FileType type;
        const char* name;
        const char* pattern;
    } cases[] = {
        {FileType::Vehicle, "Navrel Vehicle files (*.nvc)", "*.nvc"},
        {FileType::Sensor, "Navrel Sensor files (*.nsc)", "*.nsc"},
        {FileType::Installation, "Navrel Installation files (*.nif)", "*.nif"},
    };
    for (const auto& c : cases) {
        fakes::FakeDialogs dialogs;
        fakes::MemoryFileSystem files;
        (void)ShowFileDialog(dialogs, files, DataPaths("/d", "/p"), c.type, false);
        EXPECT_EQ(dialogs.fileDialogs().front().filterName, c.name);
        EXPECT_EQ(dialogs.fileDialogs().front().pattern, c.pattern);
    }
}

}  // namespace
}  // namespace oriel
