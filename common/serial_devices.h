// SPDX-License-Identifier: GPL-3.0-or-later
// USB-serial adapters by the stable names udev gives them (/dev/serial/by-id/...): the number of
// /dev/ttyUSB0 depends on the order in which adapters were plugged in, the stable name does not.
#pragma once

#include <string>
#include <vector>

inline constexpr const char *kSerialById = "/dev/serial/by-id";

struct SerialAdapter {
    std::string stablePath;  // e.g. /dev/serial/by-id/usb-FTDI_FT232R_USB_UART_A9K3P2Q1-if00-port0
    std::string device;      // where it leads, e.g. /dev/ttyUSB0
    std::string serialNumber;  // as the name gives it; empty when the adapter has none
    std::string maker;      // its maker and model before the serial number, "FTDI_FT232R_USB_UART"
    std::string interface;  // "if00-port0": which port of a multi-port adapter
};

// The adapters present under `root`, by stable name.
std::vector<SerialAdapter> ListSerialAdapters(const std::string &root = kSerialById);

// The stable name of a device (its /dev/ttyUSB path or a stable name already), or the device
// itself when it has none.
std::string StableSerialPath(const std::string &device, const std::string &root = kSerialById);

// The path to open for a device stored earlier. A stable name that is absent while exactly one
// adapter of the same serial number, port and maker is present (its model text, or its maker's
// name as full name or initials, reads differently, e.g. after a driver change) leads to that
// adapter; anything else is kept. Makers count because serial numbers such as "0001" are
// common to whole series of adapters.
std::string FindSerialDevice(const std::string &stored, const std::string &root = kSerialById);
