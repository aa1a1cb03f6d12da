/*
 * Checks that buildInstallationLogRecord turns an InstallationRecord into the ECU's installation
 * log record, and that encodeInstallationLogRecord lays it out as 228 little-endian bytes. The
 * tests start from the fixture truck and change one field at a time. This shows how names are cut,
 * how the installation file name is taken from its path, and which sensor sets the distance to the
 * back.
 */
#include "reports/InstallationLogBuilder.h"

#include <gtest/gtest.h>

#include <utility>

#include "ReportFixtures.h"

namespace oriel {
namespace {

using testdata::hexAt;
using testdata::truckInstallation;

// Copies exactly size bytes, zeros included, so a comparison also checks the zero padding after a
// name.
std::string textAt(const std::uint8_t* bytes, std::size_t offset, std::size_t size) {
    return std::string(reinterpret_cast<const char*>(bytes + offset), size);
}

TEST(InstallationLogBuilderTest, TheTruckIsLaidOutFieldByFieldLittleEndian) {
    // Three 32-byte names come first. Then the 12-byte ECU version sits at 96, boots at 108, the
    // 12-byte software version at 112, the install time halves at 124 and 128, and the mode at
    // 132. Three statuses follow from 136, three acceleration floats from 148, sixteen clearance
    // floats from 160, and the last-sensor distance at 224.
    const auto bytes = encodeInstallationLogRecord(buildInstallationLogRecord(truckInstallation()));
    ASSERT_EQ(bytes.size(), 228u);
    const std::uint8_t* b = bytes.data();
    EXPECT_EQ(textAt(b, 0, 32), std::string("Truck 12") + std::string(24, '\0'));
    EXPECT_EQ(textAt(b, 32, 32), std::string("Scania R450") + std::string(21, '\0'));
    EXPECT_EQ(textAt(b, 64, 32), std::string("Six sensors") + std::string(21, '\0'));
    EXPECT_EQ(textAt(b, 96, 12), std::string("1.05") + std::string(8, '\0'));
    EXPECT_EQ(hexAt(b, 108, 4), "39 00 00 00") << "57 boots";
    EXPECT_EQ(textAt(b, 112, 12), std::string("1.3.1") + std::string(7, '\0'));
    EXPECT_EQ(hexAt(b, 124, 4), "8c b3 dc 01") << "installation time, high half";
    EXPECT_EQ(hexAt(b, 128, 4), "80 84 ce 4f") << "installation time, low half";
    EXPECT_EQ(hexAt(b, 132, 4), "00 00 00 00") << "standard program mode";
    // The installation log report prints status 4 as TEST_SUCCESS and 5 as TEST_SKIPPED.
    EXPECT_EQ(hexAt(b, 136, 12), "04 00 00 00 04 00 00 00 05 00 00 00") << "ELM, clearance, speed statuses";
    EXPECT_EQ(hexAt(b, 148, 12), "8f c2 f5 3d cd cc 4c bd c3 f5 1c 41") << "level acceleration";
    EXPECT_EQ(hexAt(b, 160, 4), "00 00 22 42") << "clearance result of sensor 1: 40.5";
    EXPECT_EQ(hexAt(b, 160 + 15 * 4, 4), "00 00 00 00") << "clearance result of sensor 16";
    // The 12.0 m vehicle length less the sixth sensor's 11.5 m gives 0.5.
    EXPECT_EQ(hexAt(b, 224, 4), "00 00 00 3f") << "last sensor 0.5 m from the back";
}

TEST(InstallationLogBuilderTest, NamesAreCutToTheirFields) {
    InstallationRecord installation = truckInstallation();
    installation.vehicleFilePath = "A vehicle file name of 33 chars!!";
    ASSERT_EQ(installation.vehicleFilePath.size(), 33u);
    installation.installationFilePath = "/jobs/" + std::string(40, 'n') + ".nif";
    const InstallationLogRecord log = buildInstallationLogRecord(installation);
    // The field takes the first 32 of the 33 characters and leaves no room for a zero. That is why
    // it is read through begin and end, not as a C string.
    EXPECT_EQ(std::string(log.vehicleFileName.begin(), log.vehicleFileName.end()), "A vehicle file name of 33 chars!")
        << "32 characters and no terminating zero";
    // Once "/jobs/" and ".nif" are dropped, the 40-character name is cut to 32 characters.
    EXPECT_EQ(std::string(log.installationFileName.begin(), log.installationFileName.end()), std::string(32, 'n'));
}

TEST(InstallationLogBuilderTest, TheInstallationFileLosesItsFolderAndExtensionOnly) {
    const std::pair<const char*, std::string> cases[] = {
        {"/media/usb/Truck 12.nif", "Truck 12"},
        {"Truck 12.nif", "Truck 12"},
        // Saved with a dot of its own, the file got no ".nif": nothing of the name is cut.
        {"/home/fitter/Documents/Oriel Vantage/Installation Files/Scania R.450", "Scania R.450"},
    };
    for (const auto& [path, name] : cases) {
        InstallationRecord installation = truckInstallation();
        installation.installationFilePath = path;
        const InstallationLogRecord log = buildInstallationLogRecord(installation);
        // Reading data() as a C string relies on the zero padding that follows any name shorter
        // than 32 characters.
        EXPECT_EQ(std::string(log.installationFileName.data()), name) << path;
    }
}

TEST(InstallationLogBuilderTest, TheLastSensorIsTheOneAtTheSensorCount) {
    InstallationRecord installation = truckInstallation();
    // Slot 6 is a seventh sensor beyond sensorCount 6, so the distance still comes from the sixth
    // sensor at 11.5 m.
    installation.sensorDistance[6] = 11.9;  // a stale slot beyond the count
    EXPECT_EQ(buildInstallationLogRecord(installation).lastSensorToBack, 0.5f);
    installation.sensorCount = 0;
    EXPECT_EQ(buildInstallationLogRecord(installation).lastSensorToBack, 0.0f) << "no sensor, nothing to measure";
}

}  // namespace
}  // namespace oriel
