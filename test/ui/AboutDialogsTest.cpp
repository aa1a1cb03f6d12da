/*
 * Tests the text and content built for the ECU details and About dialogs, and checks that both
 * dialogs, shown through the fake platform, open the version histories from the program folder's
 * Docs directory.
 */
#include "ui/AboutDialogs.h"

#include <gtest/gtest.h>

#include "fakes/FakePlatform.h"

namespace oriel {
namespace {

TEST(AboutDialogsTest, EcuDetailsShowTheRecordedEcu) {
    InstallationRecord record;
    // A default record shows serial 0, an empty version and a start counter of 0.
    EXPECT_EQ(ecuDetailsText(record),
              "\n\tSerial Number:\t0\n\tFirmware Ver:\t\n\tStart Counter:\t0");

    record.ecuSerialNumber = 80000001;
    const char version[] = "1.05-rc2-abc";  // all twelve bytes used, no terminator in the record
    // No terminator follows the twelve bytes, so the version must be bounded by the array to come
    // out as exactly these characters.
    std::copy(version, version + 12, record.ecuFirmwareVersion.begin());
    record.ecuBootCount = 57;
    EXPECT_EQ(ecuDetailsText(record),
              "\n\tSerial Number:\t80000001\n\tFirmware Ver:\t1.05-rc2-abc\n\tStart Counter:\t57");

    // 0x80000001 is 2147483649, above the largest signed 32-bit value of 2147483647.
    record.ecuSerialNumber = 0x80000001u;  // shown as the ECU's number, never negative
    EXPECT_NE(ecuDetailsText(record).find("\t2147483649\n"), std::string::npos);
}

TEST(AboutDialogsTest, TheAnimationSlowsDownAndEndsWithTheVehicleAtOneHundred) {
    // 151 frames move the vehicle from x 400 to x 100. The slowing shows as waits: frame 137 waits
    // 0 ms and frame 149 waits 24 ms.
    const AboutDialogContent about = aboutDialogContent("Oriel\xae Vantage  1.3.1", 1080);
    ASSERT_EQ(about.animation.size(), 151u);
    EXPECT_EQ(about.animation.front().vehicle, (Rect{400, 180, 200, 60}));
    EXPECT_EQ(about.animation[149].vehicle, (Rect{102, 180, 200, 60}));
    EXPECT_EQ(about.animation[149].waitAfterMs, 24);
    EXPECT_EQ(about.animation[137].waitAfterMs, 0);
    EXPECT_EQ(about.animation.back().vehicle, (Rect{100, 180, 200, 60}));
    EXPECT_EQ(about.animation.back().frontWheel, (Rect{110, 230, 25, 25}));
    EXPECT_EQ(about.animation.back().rearWheel, (Rect{260, 230, 25, 25}));
    EXPECT_EQ(about.name, "    Navrel");
    EXPECT_EQ(about.namePixelSize, 12);
    // The name's pixel size follows the screen height: 12 at 1080 and 10 at 960.
    EXPECT_EQ(aboutDialogContent("", 960).namePixelSize, 10);
}

TEST(AboutDialogsTest, VersionInfoOpensTheMatchingHistory) {
    fakes::FakePlatform fake;
    const DataPaths paths("/home/fitter/Documents", "/opt/oriel");
    ShowAboutDialog(fake.dialogs, fake.shell, paths, "title", 1080);
    ShowEcuDetails(fake.dialogs, fake.shell, paths, InstallationRecord{});

    ASSERT_EQ(fake.dialogs.aboutDialogs().size(), 1u);
    ASSERT_EQ(fake.dialogs.ecuDetailsDialogs().size(), 1u);
    const EcuDetailsContent details = fake.dialogs.ecuDetailsDialogs()[0];
    EXPECT_EQ(details.caption, "ECU Details");
    EXPECT_EQ(details.versionLine, "Configuration Software Version: 1.3.1");

    // Each dialog's content carries its own callback, and calling the two in turn opens the two
    // histories in that order through the shell.
    fake.dialogs.aboutDialogs()[0].openVersionHistory();
    details.openVersionHistory();
    EXPECT_EQ(fake.shell.openedDocuments,
              (std::vector<std::string>{"/opt/oriel/Docs/Configuration Software Version History.txt",
                                        "/opt/oriel/Docs/ECU Firmware Version History.txt"}));
}

}  // namespace
}  // namespace oriel
