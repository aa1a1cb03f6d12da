/*
 * Checks the text report made from the configuration block the ECU sends back. Each payload is the
 * truck fixture's configuration encoded by the builder, so the printed values match the layout the
 * builder test fixes. The fixed clock keeps the header's Date and Time lines stable.
 * formatEcuConfigurationReport gives a CSV version and a tab-separated text version of the same
 * lines, or a refusal with both empty.
 */
#include "reports/EcuConfigurationReport.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <vector>

#include "ReportFixtures.h"
#include "fakes/VirtualClock.h"
#include "reports/EcuConfigurationBuilder.h"

namespace oriel {
namespace {

using testdata::repeated;
using testdata::truckInstallation;

class EcuConfigurationReportTest : public ::testing::Test {
protected:
    // A fixed local time for the virtual clock, which the report reads for its header.
    void SetUp() override { clock.setLocalTime({2026, 3, 14, 9, 5, 7, 0, 6}); }

    /// What the ECU sends back for the truck's configuration.
    static std::vector<std::uint8_t> truckPayload() {
        // Uses the builder's encoding as the payload, so the expected report values follow from
        // the truck fixture through that encoding.
        const auto bytes = encodeEcuConfigurationRecord(buildEcuConfigurationRecord(truckInstallation()).record);
        // Copied into a vector, the type the report takes.
        return {bytes.begin(), bytes.end()};
    }

    fakes::VirtualClock clock;
};

TEST_F(EcuConfigurationReportTest, TheTrucksConfigurationPrintsEveryLine) {
    const FormattedReport report = formatEcuConfigurationReport(truckPayload(), truckInstallation(), clock);
    ASSERT_TRUE(report.ready()) << report.reason;
    // Values print with two decimals and counts print as integers. Each sensor row lists all 16
    // slots, six from the sensors and ten unused. Unused X slots print 12.00, the vehicle length,
    // because X is measured from the back. Lines end in CR LF, sections are split by blank lines,
    // and two blank lines close the report.
    EXPECT_EQ(report.blocks.csv,
              "# Navrel Oriel Configuration Software - ECU Configuration File\r\n"
              "# Date,2026-03-14\r\n"
              "# Time,09:05:07\r\n\r\n"
              "Vehicle Length, 12.00\r\n"
              "Vehicle Width (m), 2.50\r\n"
              "Front Pivot(m), 1.50\r\n"
              "Rear Pivot(m), 7.75\r\n"
              "Wheelbase(m), 6.25\r\n"
              "No of sensors, 6\r\n"
              "Sensor Range(m), 2.50\r\n"
              "Sensor Min Range(m), 0.33\r\n"
              "Sensor Out Of Range(m), 2.54\r\n"
              "Sensor Frequency(Hz), 10.00\r\n"
              "Data Period(s), 0.10\r\n"
              "X Sensor Posn Raw(m), 2.00, 4.00, 6.00, 8.00, 10.00, 11.50" + repeated(", 0.00", 10) + "\r\n"
              "X Sensor Posn(m), 10.00, 8.00, 6.00, 4.00, 2.00, 0.50" + repeated(", 12.00", 10) + "\r\n"
              "Y Sensor Posn(m), 0.50, 0.50, 0.60, 0.60, 0.50, 0.50" + repeated(", 0.00", 10) + "\r\n"
              "Alarm Threshold Min(m)" + repeated(", 1.00", 16) + "\r\n"
              "Alarm Threshold 1(m)" + repeated(", 1.30", 16) + "\r\n"
              "Alarm Threshold 2(m)" + repeated(", 1.60", 16) + "\r\n"
              "Alarm Threshold 3(m)" + repeated(", 1.90", 16) + "\r\n"
              "CS Indicator, 0\r\n"
              "CS Mode, 0\r\n"
              "CS Turn Rate, 4.67\r\n"
              "\r\nECU Serial Number, -2147483647\r\n"
              "ECU Version, 1.05\r\n"
              "No of boots, 57\r\n"
              "\r\nLev1 Cal X, 0\r\n"
              "Lev1 Cal Y, 0\r\n"
              "Lev1 Cal Z, -1\r\n"
              "Installation Side, Right-hand installation\r\n"
              "\r\n\r\n");
    // The text version carries the same values in the same order; labels end with a colon and are
    // padded with tabs, and array rows separate their values with tabs.
    EXPECT_EQ(report.blocks.txt,
              "# Navrel Oriel Configuration Software - ECU Configuration File\r\n"
              "# Date\t\t\t2026-03-14\r\n"
              "# Time\t\t\t09:05:07\r\n\r\n"
              "Vehicle Length (m):\t12.00\r\n"
              "Vehicle Width (m):\t2.50\r\n"
              "Front Pivot(m):\t\t1.50\r\n"
              "Rear Pivot(m):\t\t7.75\r\n"
              "Wheelbase(m):\t\t6.25\r\n"
              "No of sensors:\t\t6\r\n"
              "Sensor Range(m):\t2.50\r\n"
              "Sensor Min Range(m):\t0.33\r\n"
              "Sensor Out Of Range(m):\t2.54\r\n"
              "Sensor Frequency(Hz):\t10.00\r\n"
              "Data Period(s):\t\t0.10\r\n"
              "X Sensor Posn Raw(m)\t2.00\t4.00\t6.00\t8.00\t10.00\t11.50" + repeated("\t0.00", 10) + "\r\n"
              "X Sensor Posn(m)\t10.00\t8.00\t6.00\t4.00\t2.00\t0.50" + repeated("\t12.00", 10) + "\r\n"
              "Y Sensor Posn(m)\t0.50\t0.50\t0.60\t0.60\t0.50\t0.50" + repeated("\t0.00", 10) + "\r\n"
              "Alarm Threshold Min(m)" + repeated("\t1.00", 16) + "\r\n"
              "Alarm Threshold 1(m)" + repeated("\t1.30", 16) + "\r\n"
              "Alarm Threshold 2(m)" + repeated("\t1.60", 16) + "\r\n"
              "Alarm Threshold 3(m)" + repeated("\t1.90", 16) + "\r\n"
              "CS Indicator:\t\t0\r\n"
              "CS Mode:\t\t0\r\n"
              "CS Turn Rate:\t\t4.67\r\n"
              "\r\nECU Serial Number:\t-2147483647\r\n"
              "ECU Version:\t\t1.05\r\n"
              "No of boots:\t\t57\r\n"
              "\r\nLev1 Cal X:\t\t0\r\n"
              "Lev1 Cal Y:\t\t0\r\n"
              "Lev1 Cal Z:\t\t-1\r\n"
              "Installation Side:\tRight-hand installation\r\n"
              "\r\n\r\n");
}

TEST_F(EcuConfigurationReportTest, OnlySideZeroIsLeftHand) {
    // Only 0 maps to left-hand; any other value, negative ones included, prints as right-hand.
    const std::pair<std::int32_t, const char*> cases[] = {
        {0, "Left-hand installation"}, {1, "Right-hand installation"}, {-7, "Right-hand installation"}};
    for (const auto& [side, name] : cases) {
        std::vector<std::uint8_t> payload = truckPayload();
        // Overwrites the side field at offset 516, the last four bytes of the record.
        testdata::putLittleEndian(payload, 516, side);
        const FormattedReport report = formatEcuConfigurationReport(payload, truckInstallation(), clock);
        // The search includes the CR LF on both sides, so the match is a whole line.
        EXPECT_NE(report.blocks.csv.find(std::string("\r\nInstallation Side, ") + name + "\r\n"), std::string::npos)
            << side;
        EXPECT_NE(report.blocks.txt.find(std::string("\r\nInstallation Side:\t") + name + "\r\n"), std::string::npos)
            << side;
    }
}

TEST_F(EcuConfigurationReportTest, AFirmwareVersionFillingItsTwelveBytesIsPrintedWhole) {
    InstallationRecord installation = truckInstallation();
    // Twelve characters with no terminating zero in the array; the whole text must still be
    // printed.
    installation.ecuFirmwareVersion = {'1', '.', '0', '5', '-', 'b', 'e', 't', 'a', '-', '0', '2'};
    const FormattedReport report = formatEcuConfigurationReport(truckPayload(), installation, clock);
    // Only the installation record was changed, so the printed version comes from the record, not
    // the payload.
    EXPECT_NE(report.blocks.csv.find("\r\nECU Version, 1.05-beta-02\r\nNo of boots"), std::string::npos);
}

TEST_F(EcuConfigurationReportTest, AnUnusableBlockIsRefusedBeforeAnythingIsPrinted) {
    std::vector<std::uint8_t> notANumber = truckPayload();
    // A NaN vehicle length at offset 0 must refuse the whole block.
    testdata::putLittleEndian(notANumber, 0, std::numeric_limits<float>::quiet_NaN());
    std::vector<std::uint8_t> longer = truckPayload();
    // 80 extra bytes of 0xEE after the first 520, used at the end to show they are ignored.
    longer.resize(600, 0xEE);
    std::vector<std::uint8_t> shortByOne = truckPayload();
    // 519 bytes, one short of the record.
    shortByOne.pop_back();

    struct Case {
        const char* name;
        std::vector<std::uint8_t> payload;
        ReportFailure refusal;
    };
    // Every block shorter than 520 bytes, even an empty one, is BlockTooShort; a NaN value is a
    // separate refusal.
    const Case cases[] = {
        {"vehicle length not a number", notANumber, ReportFailure::NotANumber},
        {"one byte short", shortByOne, ReportFailure::BlockTooShort},
        {"the link's shortest block", std::vector<std::uint8_t>(30, 0), ReportFailure::BlockTooShort},
        {"nothing", {}, ReportFailure::BlockTooShort},
    };
    for (const Case& c : cases) {
        const FormattedReport report = formatEcuConfigurationReport(c.payload, truckInstallation(), clock);
        EXPECT_FALSE(report.ready()) << c.name;
        EXPECT_EQ(report.refusal, c.refusal) << c.name;
        // A refusal leaves both texts empty, so no partial report can be written.
        EXPECT_TRUE(report.blocks.csv.empty() && report.blocks.txt.empty()) << c.name;
        // Both kinds of refusal map to the same code, -2.
        EXPECT_EQ(testdata::codeOf(c.refusal), -2) << c.name;
    }
    const FormattedReport fromLonger = formatEcuConfigurationReport(longer, truckInstallation(), clock);
    // Only the first 520 bytes are read, so the 600-byte block prints the same as the plain one.
    EXPECT_EQ(fromLonger.blocks.csv, formatEcuConfigurationReport(truckPayload(), truckInstallation(), clock).blocks.csv)
        << "bytes after the 520 are not looked at";
}

}  // namespace
}  // namespace oriel
