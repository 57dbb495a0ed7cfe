// SPDX-License-Identifier: GPL-3.0-or-later
// The simulator on Linux as the instrument behind a Wine COM port, and the Windows build of the
// library driven through link_shell.exe.
#pragma once

#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <memory>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "../support/settled_traffic.h"
#include "qxsim/faults.h"
#include "qxsim/simulator.h"
#include "wine_process.h"

// The fields of an answer; texts and bytes come in hexadecimal, "-" when empty.
inline std::vector<std::string> fields(const std::string &answer)
{
    std::vector<std::string> out;
    std::istringstream in(answer);
    for (std::string f; in >> f;)
        out.push_back(f);
    return out;
}

inline std::string unhex(const std::string &hex)
{
    std::string bytes;
    if (hex == "-")
        return bytes;
    for (std::size_t i = 0; i + 1 < hex.size(); i += 2)
        bytes += static_cast<char>(std::stoi(hex.substr(i, 2), nullptr, 16));
    return bytes;
}

inline std::string tohex(const std::string &bytes)
{
    static const char digits[] = "0123456789abcdef";
    std::string hex;
    for (unsigned char c : bytes) {
        hex += digits[c >> 4];
        hex += digits[c & 15];
    }
    return hex.empty() ? "-" : hex;
}

class WineTest : public ::testing::Test {
protected:
    // A port that Wine's own set-up never claims for a serial device of the machine.
    static constexpr int kPort = 7;

    void TearDown() override
    {
        for (int port : mapped_)
            std::filesystem::remove(comLink(port));
        sim.reset();
    }

    static std::filesystem::path comLink(int port)
    {
        return std::filesystem::path(WINE_PREFIX) / "dosdevices" / ("com" + std::to_string(port));
    }

    // Wine opens "COMn" as whatever its dosdevices link leads to.
    void mapCom(int port, const std::string &device)
    {
        std::filesystem::remove(comLink(port));
        std::filesystem::create_symlink(device, comLink(port));
        mapped_.push_back(port);
    }

    void startSim(qxsim::Options options = {}, int port = kPort)
    {
        sim = std::make_unique<qxsim::Simulator>(std::move(options));
        sim->start();
        mapCom(port, sim->devicePath());
    }

    void reply(const std::string &command, const std::string &bytes)
    {
        sim->addFault(qxsim::fault::reply(command, bytes));
    }

    // Every byte the host has sent since the traffic was last forgotten.
    std::string traffic() { return settledTraffic(*sim); }

    std::unique_ptr<qxsim::Simulator> sim;

private:
    std::vector<int> mapped_;
};

class WineLinkTest : public WineTest {
protected:
    void SetUp() override { shell = std::make_unique<WineProcess>(std::vector<std::string>{LINK_SHELL_EXE}); }
    void TearDown() override
    {
        shell->call("close");
        shell.reset();
        WineTest::TearDown();
    }

    std::vector<std::string> call(const std::string &command) { return fields(shell->call(command)); }

    void openSim(qxsim::Options options = {})
    {
        startSim(std::move(options));
        ASSERT_EQ(call("open 7 9600 n 8 1 n"), std::vector<std::string>{"0"});
        sim->clearReceived();
    }

    std::unique_ptr<WineProcess> shell;
};
