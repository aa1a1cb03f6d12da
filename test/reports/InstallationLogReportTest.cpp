/*
 * Checks formatInstallationLogReport, which prints a 228-byte installation log record as a CSV
 * block and a TXT block under a header taken from a virtual clock. The payload comes from the
 * fixture truck through the builder and the encoder, so the expected text follows the builder's
 * layout. Single tests then patch one field at its byte offset, shorten the block or move the
 * clock's UTC offset. Blocks that are empty, too short or carry an unknown status are refused,
 * with empty text and a negative code.
 */
#include "reports/InstallationLogReport.h"

#include <gtest/gtest.h>

#include <vector>

#include "ReportFixtures.h"
#include "fakes/VirtualClock.h"
#include "reports/InstallationLogBuilder.h"

namespace oriel {
namespace {

using testdata::putLittleEndian;
using testdata::truckInstallation;

class InstallationLogReportTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The header prints this local time as given. The 60-minute UTC offset moves only the
        // installation time, turning the record's 08:26:53 UTC into 09:26.
        clock.setLocalTime({2026, 3, 14, 9, 5, 7, 0, 6});
        clock.setUtcOffsetMinutes(60);
    }

    /// What the ECU sends back for the truck's installation log.
    static std::vector<std::uint8_t> truckPayload() {
        const auto bytes = encodeInstallationLogRecord(buildInstallationLogRecord(truckInstallation()));
        // Copies the encoded record into a vector, the type the formatter and putLittleEndian
        // take.
        return {bytes.begin(), bytes.end()};
    }

    // Returns only the CSV, for tests that look for a single line in it.
    std::string csvOf(const std::vector<std::uint8_t>& payload) {
        return formatInstallationLogReport(payload, clock).blocks.csv;
    }

    fakes::VirtualClock clock;
};

TEST_F(InstallationLogReportTest, TheTrucksLogPrintsEveryLine) {
    std::vector<std::uint8_t> payload = truckPayload();
    // Bytes 228 to 299 are 0xEE, and the output still matches the plain record, which shows that
    // only the first 228 bytes are read.
    payload.resize(300, 0xEE);  // the ECU's block is longer than the record; the rest is not read
    const FormattedReport report = formatInstallationLogReport(payload, clock);
    ASSERT_TRUE(report.ready()) << report.reason;
    // Most CSV values follow ", ", but the installation time and the clearance results follow a
    // bare comma. The time shows day, month, year, hours and minutes, without seconds. Sensors 7
    // to 16 read 0.00 because the truck's record fills only six clearance results.
    EXPECT_EQ(report.blocks.csv,
              "# Navrel Oriel Configuration Software - ECU Installation Log\r\n"
              "# Date,2026-03-14\r\n"
              "# Time,09:05:07\r\n"
              "Configuration Software Version, 1.3.1\r\n"
              "Installation File name, Truck 12\r\n"
              "Vehicle File name, Scania R450\r\n"
              "Sensor File name, Six sensors\r\n"
              "ECU Version, 1.05\r\n"
              "ECU No of Boots, 57\r\n"
              "Time of Installation,14 03 2026 09:26\r\n"
              "Program Mode, Standard\r\n"
              "ELM Status, TEST_SUCCESS\r\n"
              "Sensor Clearance Status, TEST_SUCCESS\r\n"
              "Speed Test Status, TEST_SKIPPED\r\n"
              "Sensor 01 Clearance Result (m),40.50\r\n"
              "Sensor 02 Clearance Result (m),41.25\r\n"
              "Sensor 03 Clearance Result (m),39.00\r\n"
              "Sensor 04 Clearance Result (m),42.75\r\n"
              "Sensor 05 Clearance Result (m),38.50\r\n"
              "Sensor 06 Clearance Result (m),40.00\r\n"
              "Sensor 07 Clearance Result (m),0.00\r\n"
              "Sensor 08 Clearance Result (m),0.00\r\n"
              "Sensor 09 Clearance Result (m),0.00\r\n"
              "Sensor 10 Clearance Result (m),0.00\r\n"
              "Sensor 11 Clearance Result (m),0.00\r\n"
              "Sensor 12 Clearance Result (m),0.00\r\n"
              "Sensor 13 Clearance Result (m),0.00\r\n"
              "Sensor 14 Clearance Result (m),0.00\r\n"
              "Sensor 15 Clearance Result (m),0.00\r\n"
              "Sensor 16 Clearance Result (m),0.00\r\n"
              "Last Sensor to Back (m), 0.50\r\n"
              "Lev1 Acceleration X Y Z\t, 0.12, -0.05, 9.81\r\n"
              "\r\n\r\n");
    // The TXT aligns values with tabs, ends most labels with a colon, and writes the installation
    // time year first.
    EXPECT_EQ(report.blocks.txt,
              "# Navrel Oriel Configuration Software - ECU Installation Log\r\n"
              "# Date\t\t\t\t2026-03-14\r\n"
              "# Time\t\t\t\t09:05:07\r\n"
              "Configuration Software Version:\t1.3.1\r\n"
              "Installation File name:\t\tTruck 12\r\n"
              "Vehicle File name:\t\tScania R450\r\n"
              "Sensor File name:\t\tSix sensors\r\n"
              "ECU Version:\t\t\t1.05\r\n"
              "ECU No of Boots:\t\t57\r\n"
              "Time of Installation\t\t2026-03-14 09:26\r\n"
              "Program Mode:\t\t\tStandard\r\n"
              "ELM Status:\tTEST_SUCCESS\r\n"
              "Sensor Clearance Status:\tTEST_SUCCESS\r\n"
              "Speed Test Status:\t\tTEST_SKIPPED\r\n"
              "Sensor 01 Clearance Result (m):\t40.50\r\n"
              "Sensor 02 Clearance Result (m):\t41.25\r\n"
              "Sensor 03 Clearance Result (m):\t39.00\r\n"
              "Sensor 04 Clearance Result (m):\t42.75\r\n"
              "Sensor 05 Clearance Result (m):\t38.50\r\n"
              "Sensor 06 Clearance Result (m):\t40.00\r\n"
              "Sensor 07 Clearance Result (m):\t0.00\r\n"
              "Sensor 08 Clearance Result (m):\t0.00\r\n"
              "Sensor 09 Clearance Result (m):\t0.00\r\n"
              "Sensor 10 Clearance Result (m):\t0.00\r\n"
              "Sensor 11 Clearance Result (m):\t0.00\r\n"
              "Sensor 12 Clearance Result (m):\t0.00\r\n"
              "Sensor 13 Clearance Result (m):\t0.00\r\n"
              "Sensor 14 Clearance Result (m):\t0.00\r\n"
              "Sensor 15 Clearance Result (m):\t0.00\r\n"
              "Sensor 16 Clearance Result (m):\t0.00\r\n"
              "Last Sensor to Back (m):\t0.50\r\n"
              "Lev1 Acceleration X Y Z\t\t0.12\t-0.05\t9.81\r\n"
              "\r\n\r\n");
}

TEST_F(InstallationLogReportTest, TheInstallationTimeIsTheFileTimeInLocalTime) {
    std::vector<std::uint8_t> payload = truckPayload();
    // Both FILETIME halves set to zero give the first moment of 1601 in UTC.
    putLittleEndian(payload, 124, std::uint32_t{0});
    putLittleEndian(payload, 128, std::uint32_t{0});
    clock.setUtcOffsetMinutes(0);
    EXPECT_NE(csvOf(payload).find("\r\nTime of Installation,01 01 1601 00:00\r\n"), std::string::npos);
    // Five hours west of UTC, that moment falls at 19:00 on 31 December 1600. The offset therefore
    // carries back across the day, month and year, and both files show the same shifted time.
    clock.setUtcOffsetMinutes(-5 * 60);
    const FormattedReport west = formatInstallationLogReport(payload, clock);
    EXPECT_NE(west.blocks.csv.find("\r\nTime of Installation,31 12 1600 19:00\r\n"), std::string::npos);
    EXPECT_NE(west.blocks.txt.find("\r\nTime of Installation\t\t1600-12-31 19:00\r\n"), std::string::npos);
}

TEST_F(InstallationLogReportTest, AnyProgramModeButZeroIsUserConfigurable) {
    std::vector<std::uint8_t> payload = truckPayload();
    // The int32 at 132 is the program mode; 0 prints Standard, and here 2 prints User
    // Configurable.
    putLittleEndian(payload, 132, std::int32_t{2});
    EXPECT_NE(csvOf(payload).find("\r\nProgram Mode, User Configurable\r\n"), std::string::npos);
}

TEST_F(InstallationLogReportTest, AnUnusableBlockIsRefusedBeforeAnythingIsPrinted) {
    struct Case {
        const char* name;
        std::size_t size;
        std::size_t statusOffset;
        std::int32_t status;
        ReportFailure refusal;
        std::int32_t code;
    };
    // Empty and short blocks give -2, and a status of 6 or -1 in any of the three slots at 136,
    // 140 and 144 gives -1. 227 bytes is one byte short of the 228-byte record.
    const Case cases[] = {
        {"nothing came", 0, 0, 0, ReportFailure::EmptyBlock, -2},
        {"one byte short of the record", 227, 0, 0, ReportFailure::BlockTooShort, -2},
        {"the link's shortest block", 30, 0, 0, ReportFailure::BlockTooShort, -2},
        {"ELM status 6", 228, 136, 6, ReportFailure::StatusOutOfRange, -1},
        {"clearance status 6", 228, 140, 6, ReportFailure::StatusOutOfRange, -1},
        {"speed test status 6", 228, 144, 6, ReportFailure::StatusOutOfRange, -1},
        {"speed test status -1", 228, 144, -1, ReportFailure::StatusOutOfRange, -1},
    };
    for (const Case& c : cases) {
        std::vector<std::uint8_t> payload = truckPayload();
        // A statusOffset of 0 means the case leaves the statuses alone. Patching happens while the
        // payload still has all 228 bytes, and the resize then cuts it to the case's size.
        if (c.statusOffset != 0) putLittleEndian(payload, c.statusOffset, c.status);
        payload.resize(c.size);
        const FormattedReport report = formatInstallationLogReport(payload, clock);
        EXPECT_EQ(report.refusal, c.refusal) << c.name;
        EXPECT_TRUE(report.blocks.csv.empty() && report.blocks.txt.empty()) << c.name;
        EXPECT_EQ(testdata::codeOf(report.refusal), c.code) << c.name;
    }
}

}  // namespace
}  // namespace oriel
