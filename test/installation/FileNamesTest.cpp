/*
 * Checks how paths become bare display names and how a file type's default extension is added.
 */
#include "installation/FileNames.h"

#include <gtest/gtest.h>

#include <utility>

namespace oriel {
namespace {

// Folders are stripped after either / or \\, but a dot ending other than .nif, .nvc or .nsc stays,
// as in Scania R.450.
TEST(FileNamesTest, BareFileNamesLoseFolderAndOnlyTheToolsOwnExtensions) {
    const std::pair<const char*, const char*> cases[] = {
        {"no file", "no file"},
        {"/home/fitter/Documents/Oriel Vantage/Installation Files/Bus 12.nif", "Bus 12"},
        {"C:\\Installs\\truck.nvc", "truck"},
        {"Scania R.450", "Scania R.450"},
        {"six.nsc", "six"},
        {"", ""},
    };
    for (const auto& [path, bare] : cases) EXPECT_EQ(bareFileName(path), bare) << path;
}

// The dot in j.smith lies in a folder, so only a dot in the last part of the path stops the
// extension being added.
TEST(FileNamesTest, DefaultExtensionIsAddedOnlyToANameWithoutADot) {
    const std::pair<const char*, const char*> cases[] = {
        {"/home/j.smith/Documents/truck", "/home/j.smith/Documents/truck.nvc"},
        {"/home/fitter/truck.nvc", "/home/fitter/truck.nvc"},
        {"Scania R.450", "Scania R.450"},
    };
    for (const auto& [path, expected] : cases) EXPECT_EQ(withDefaultExtension(path, FileType::Vehicle), expected);
    EXPECT_EQ(withDefaultExtension("six", FileType::Sensor), "six.nsc");
}

}  // namespace
}  // namespace oriel
