// The termios serial device and the port naming, on pseudo-terminals and folders of the test's own.
#include "platform/posix/TermiosSerialDevice.h"

#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <string>

#include "platform/posix/PseudoTerminal.h"
#include "platform/posix/SerialPortNames.h"

namespace oriel {
namespace {

namespace fs = std::filesystem;

// Builds private Ports, dev and sys folders under a unique temporary root and links a
// pseudo-terminal as Ports/COM5, so port numbers resolve without touching real devices.
class TermiosSerialDeviceTest : public ::testing::Test {
protected:
    void SetUp() override {
        root = fs::temp_directory_path() /
               ("oriel-serial-" + std::to_string(std::chrono::steady_clock::now().time_since_epoch().count()));
        fs::create_directories(root / "Ports");
        fs::create_directories(root / "dev");
        fs::create_directories(root / "sys");
        folders = SerialPortFolders{(root / "Ports").string(), (root / "dev").string(), (root / "sys").string()};
        std::string error;
        terminal = PseudoTerminal::Create(error);
        ASSERT_TRUE(terminal) << error;
        // From here on, port 5 resolves to the pseudo-terminal.
        ASSERT_TRUE(terminal->LinkAs(folders.portsFolder + "/COM5", error)) << error;
    }
    void TearDown() override {
        // The terminal is closed before its link and folders are removed.
        terminal.reset();
        std::error_code ignored;
        fs::remove_all(root, ignored);
    }

    static void touch(const fs::path& path) { std::ofstream(path).put('x'); }

    /// Reads until a silence, as the listening thread does.
    static std::string readBurst(SerialDevice& device) {
        std::string bytes;
        std::uint8_t byte = 0;
        while (device.readByte(byte, 50) == SerialReadStatus::Byte) bytes += static_cast<char>(byte);
        return bytes;
    }

    fs::path root;
    SerialPortFolders folders;
    std::unique_ptr<PseudoTerminal> terminal;
};

TEST_F(TermiosSerialDeviceTest, PortNumbersMapToDevicesAndLinksWin) {
    touch(root / "dev" / "ttyUSB0");
    touch(root / "dev" / "ttyACM2");
    touch(root / "dev" / "ttyS3");  // no driver in sys: not a port
    // By the mapping below, port 1 would be ttyUSB0. The dangling link still claims port 1, so
    // that device is not listed as present.
    fs::create_directory_symlink(root / "nowhere", root / "Ports" / "COM1");  // dangling link hides ttyUSB0
    // Port 12 gives ttyUSB11, 67 gives ttyACM2 and 132 gives ttyS3, whether or not the device is
    // present. Port 5 takes its link, and 0 gives an empty path.
    EXPECT_EQ(SerialDevicePath(12, folders), folders.devFolder + "/ttyUSB11");
    EXPECT_EQ(SerialDevicePath(67, folders), folders.devFolder + "/ttyACM2");
    EXPECT_EQ(SerialDevicePath(132, folders), folders.devFolder + "/ttyS3");
    EXPECT_EQ(SerialDevicePath(5, folders), folders.portsFolder + "/COM5");
    EXPECT_EQ(SerialDevicePath(0, folders), "");
    // Only the linked port 5 and ttyACM2 count as present: ttyUSB0 is hidden by COM1 and ttyS3 has
    // no driver.
    EXPECT_EQ(PresentSerialPorts(folders), (std::vector<int>{5, 67}));
}

TEST_F(TermiosSerialDeviceTest, OpensExclusivelyAndCarriesBytesBothWays) {
    TermiosSerialDevice device(folders);
    const SerialOpenResult opened = device.open(5);
    ASSERT_TRUE(opened.opened);
    // A pseudo-terminal has no modem lines to raise; the port still counts as open.
    EXPECT_EQ(opened.resultText, "Open COM Port Result: Success Port state not set");

    TermiosSerialDevice second(folders);
    const SerialOpenResult refused = second.open(5);
    EXPECT_FALSE(refused.opened);
    // The first device holds the port exclusively.
    EXPECT_EQ(refused.failure, SerialOpenFailure::Busy);

    EXPECT_EQ(device.write("ver\n"), 4u);
    std::string received;
    // Reads from the terminal side until four bytes arrived or a read returns nothing within 1000
    // ms.
    while (received.size() < 4 && terminal->Read(received, 1000) > 0) {
    }
    EXPECT_EQ(received, "ver\n");
    EXPECT_EQ(terminal->Write("HB\nDL\n"), 6u);
    EXPECT_EQ(readBurst(device), "HB\nDL\n");

    device.close();
    std::uint8_t byte = 0;
    // After close, reads report NotOpen and writes report zero bytes.
    EXPECT_EQ(device.readByte(byte, 5), SerialReadStatus::NotOpen);
    EXPECT_EQ(device.write("x"), 0u);
    EXPECT_TRUE(second.open(5).opened);  // released for the next opener
}

TEST_F(TermiosSerialDeviceTest, AMissingPortSaysWhy) {
    TermiosSerialDevice device(folders);
    const SerialOpenResult missing = device.open(40);
    EXPECT_FALSE(missing.opened);
    EXPECT_EQ(missing.failure, SerialOpenFailure::NotFound);
    // The result text carries the system's error text.
    EXPECT_EQ(missing.resultText, "Open COM Port Result: No such file or directory");
}

TEST_F(TermiosSerialDeviceTest, AHungUpLineReadsAsSilence) {
    TermiosSerialDevice device(folders);
    ASSERT_TRUE(device.open(5).opened);
    terminal.reset();  // the simulator is gone
    std::uint8_t byte = 0;
    // After a hang-up, reads show plain silence rather than an error, and the device still counts
    // as open.
    for (int i = 0; i < 3; ++i) EXPECT_EQ(device.readByte(byte, 2), SerialReadStatus::Silence);
    EXPECT_TRUE(device.isOpen());
}

}  // namespace
}  // namespace oriel
