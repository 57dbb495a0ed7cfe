// SPDX-License-Identifier: GPL-3.0-or-later
// Stable names of USB-serial adapters, on a fake udev tree: a folder of devices and a folder of
// links to them in place of /dev/serial/by-id.
#include <gtest/gtest.h>

#include <stdlib.h>

#include <filesystem>
#include <fstream>

#include "common/serial_devices.h"

namespace fs = std::filesystem;

namespace {

// Builds a temporary tree with a "dev" folder of device nodes and a "by-id" folder of links to
// them, removed after each test.
class FakeUdev : public ::testing::Test {
protected:
    void SetUp() override
    {
        std::string pattern = (fs::temp_directory_path() / "kelvane-udev-XXXXXX").string();
        // mkdtemp fills in the name inside the string's own buffer, which pattern.data() gives
        // writable access to.
        ASSERT_NE(mkdtemp(pattern.data()), nullptr);
        top = pattern;
        fs::create_directories(top / "dev");
        fs::create_directories(byId());
    }
    void TearDown() override { fs::remove_all(top); }

    fs::path byId() const { return top / "by-id"; }
    fs::path device(const std::string &name) const { return top / "dev" / name; }
    // An adapter plugged in: its device node and udev's link to it.
    std::string plug(const std::string &stableName, const std::string &node)
    {
        // Writes one byte so that the node exists as a file; fs::canonical and link resolution
        // need it to be there.
        std::ofstream(device(node)).put('\0');
        // The link is relative, "../dev/<node>", so it is resolved from the by-id folder.
        fs::create_symlink("../dev/" + node, byId() / stableName);
        return (byId() / stableName).string();
    }
    // The path an adapter would have if it were plugged in; no link is made.
    std::string gone(const std::string &stableName) const { return (byId() / stableName).string(); }

    fs::path top;
};

const char *const kFtdi = "usb-FTDI_FT232R_USB_UART_A9K3P2Q1-if00-port0";
const char *const kCh340 = "usb-1a86_USB2.0-Serial-if00-port0";
const char *const kProlific = "usb-Prolific_Technology_Inc._USB-Serial_Controller-if00-port0";

}  // namespace

TEST_F(FakeUdev, ListsAdaptersByStableNameWithTheirDeviceAndSerialNumber)
{
    plug(kFtdi, "ttyUSB1");
    plug(kCh340, "ttyUSB0");
    plug(kProlific, "ttyUSB2");
    plug("usb-Arduino__www.arduino.cc__0043_75735353038351A0B1C2-if00", "ttyACM0");
    // Unplugged while we look: udev has not removed its link yet.
    fs::create_symlink("../dev/ttyUSB9", byId() / "usb-FTDI_FT232R_USB_UART_GONE0001-if00-port0");

    // The link to the missing ttyUSB9 dangles and is left out. The rest come in the order of their
    // stable names ('1' < 'A' < 'F' < 'P'), not in device order.
    const std::vector<SerialAdapter> adapters = ListSerialAdapters(byId().string());
    ASSERT_EQ(adapters.size(), 4u);
    struct Expected {
        std::string name, device, serial, interface;
    } expected[] = {
        {kCh340, "ttyUSB0", "", "if00-port0"},
        {"usb-Arduino__www.arduino.cc__0043_75735353038351A0B1C2-if00", "ttyACM0",
         "75735353038351A0B1C2", "if00"},
        {kFtdi, "ttyUSB1", "A9K3P2Q1", "if00-port0"},
        {kProlific, "ttyUSB2", "", "if00-port0"},
    };
    for (std::size_t i = 0; i < adapters.size(); ++i) {
        SCOPED_TRACE(expected[i].name);
        EXPECT_EQ(adapters[i].stablePath, (byId() / expected[i].name).string());
        // The device is a fully resolved path, so it is compared with fs::canonical, which also
        // resolves any link in the temporary folder's own path.
        EXPECT_EQ(adapters[i].device, fs::canonical(device(expected[i].device)).string());
        EXPECT_EQ(adapters[i].serialNumber, expected[i].serial);
        EXPECT_EQ(adapters[i].interface, expected[i].interface);
    }
    // A missing by-id folder gives an empty list.
    EXPECT_TRUE(ListSerialAdapters((top / "absent").string()).empty());
}

TEST_F(FakeUdev, ADeviceNumberIsStoredByItsStableName)
{
    const std::string ftdi = plug(kFtdi, "ttyUSB1");
    const std::string real = fs::canonical(device("ttyUSB1")).string();
    // A resolved device path maps back to the link that points at it, and a stable name maps to
    // itself.
    EXPECT_EQ(StableSerialPath(real, byId().string()), ftdi);
    EXPECT_EQ(StableSerialPath(ftdi, byId().string()), ftdi);
    // A built-in port, or a path typed by hand, has no stable name and stays as it is.
    EXPECT_EQ(StableSerialPath("/dev/ttyS0", byId().string()), "/dev/ttyS0");
    EXPECT_EQ(StableSerialPath("/tmp/qx50", byId().string()), "/tmp/qx50");
}

TEST_F(FakeUdev, AStoredAdapterIsFoundAgainByItsSerialNumberAndPort)
{
    const std::string present = plug(kFtdi, "ttyUSB3");
    const std::string renamed =
        plug("usb-Future_Technology_Devices_International_FT232R_A9K3P2Q1-if00-port0", "ttyUSB4");
    plug("usb-FTDI_Quad_RS232-HS_FT4Q0007-if00-port0", "ttyUSB5");
    plug("usb-FTDI_Quad_RS232-HS_FT4Q0007-if01-port0", "ttyUSB6");
    plug("usb-FTDI_Dual_RS232_D2X00042-if00-port0", "ttyUSB7");
    plug("usb-FTDI_USB_Dual_D2X00042-if00-port0", "ttyUSB8");
    plug("usb-Other_Maker_Dual_FT4Q0007-if00-port0", "ttyUSB9");
    // Serial numbers that whole series of adapters share.
    plug("usb-FTDI_FT232R_USB_UART_0001-if00-port0", "ttyUSB10");
    const std::string cp2102n =
        plug("usb-Silicon_Labs_CP2102N_USB_to_UART_Bridge_Controller_0001-if00-port0", "ttyUSB11");
    // Removing the link leaves `present` as a name with no link. It must then be found through the
    // one remaining link with the same serial number and port.
    fs::remove(byId() / kFtdi);

    struct Case {
        const char *why;
        std::string stored, expected;
    } cases[] = {
        {"the maker's name reads otherwise: same serial number, same port", present, renamed},
        {"its serial number another maker's too", gone("usb-FTDI_Quad_RS232_FT4Q0007-if00-port0"),
         (byId() / "usb-FTDI_Quad_RS232-HS_FT4Q0007-if00-port0").string()},
        {"the one of its maker among those of a common serial number",
         gone("usb-Silicon_Labs_CP2102_USB_to_UART_Bridge_Controller_0001-if00-port0"), cp2102n},
        {"a common serial number, of other makers only",
         gone("usb-Prolific_Technology_Inc._PL2303_0001-if00-port0"),
         gone("usb-Prolific_Technology_Inc._PL2303_0001-if00-port0")},
        {"present under its own name", renamed, renamed},
        {"the same serial number on another port of the adapter",
         gone("usb-FTDI_Quad_RS232-HS_FT4Q0007-if02-port0"),
         gone("usb-FTDI_Quad_RS232-HS_FT4Q0007-if02-port0")},
        {"its own port of a multi-port adapter", gone("usb-FTDI_Quad_RS232_FT4Q0007-if01-port0"),
         (byId() / "usb-FTDI_Quad_RS232-HS_FT4Q0007-if01-port0").string()},
        {"two adapters claim the serial number", gone("usb-FTDI_Dual_D2X00042-if00-port0"),
         gone("usb-FTDI_Dual_D2X00042-if00-port0")},
        {"no serial number to go by", gone("usb-1a86_USB2.0-Serial-if00-port0"),
         gone("usb-1a86_USB2.0-Serial-if00-port0")},
        {"not a stable name", "/dev/ttyUSB0", "/dev/ttyUSB0"},
    };
    // Where no single adapter matches, the stored path comes back unchanged: an unknown port
    // (if02), two FTDI adapters sharing D2X00042, a shared 0001 with no adapter from the same
    // maker, or a name with no serial number.
    for (const Case &c : cases)
        EXPECT_EQ(FindSerialDevice(c.stored, byId().string()), c.expected) << c.why;

    // Without any adapter udev has no folder at all.
    fs::remove_all(byId());
    // With no by-id folder at all, the stored path is returned as it is.
    EXPECT_EQ(FindSerialDevice(present, byId().string()), present);
}
