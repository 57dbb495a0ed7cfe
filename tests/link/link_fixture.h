// SPDX-License-Identifier: GPL-3.0-or-later
// A simulated QX50 on a pseudo-terminal, mapped to port 1, with the library's hooks recorded.
#pragma once

#include <gtest/gtest.h>

#include <chrono>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "../support/settled_traffic.h"
#include "qx50com.h"
#include "qxsim/faults.h"
#include "qxsim/simulator.h"

class LinkTest : public ::testing::Test {
protected:
    void TearDown() override
    {
        QX50CommClose();
        QX50CommSetPortDevice(1, nullptr);
        QX50ComSetUiHooks(nullptr, nullptr, nullptr);
        QX50ComSetDecimalSeparator('.');
        sim.reset();
    }

    // Starts the simulator and maps port 1 to it; the hooks record what the library shows.
    void startSim(qxsim::Options options = {})
    {
        sim = std::make_unique<qxsim::Simulator>(std::move(options));
        sim->start();
        ASSERT_EQ(QX50CommSetPortDevice(1, sim->devicePath().c_str()), 0);
        QX50ComSetUiHooks(&LinkTest::onError, &LinkTest::onBusy, this);
    }

    // Opens port 1 on the simulator and forgets the traffic of the opening.
    void openSim(qxsim::Options options = {})
    {
        startSim(std::move(options));
        ASSERT_EQ(QX50CommOpen(1, 9600, 'n', 8, 1, 'n'), 0);
        sim->clearReceived();
        boxes.clear();
        busy.clear();
    }

    void addFault(qxsim::FaultKind kind, const std::string &command, int times = 1)
    {
        qxsim::Fault f;
        f.kind = kind;
        f.command = command;
        f.times = times;
        sim->addFault(f);
    }

    void reply(const std::string &command, const std::string &bytes, int times = 1)
    {
        sim->addFault(qxsim::fault::reply(command, bytes, times));
    }

    void instrumentError(const std::string &command, int error)
    {
        sim->addFault(qxsim::fault::error(command, error));
    }

    // Every byte the host has sent since the traffic was last forgotten.
    std::string traffic() { return settledTraffic(*sim); }

    static void onError(const char *caption, const char *text, void *user)
    {
        static_cast<LinkTest *>(user)->boxes.push_back(std::string(caption) + "|" + text);
    }
    static void onBusy(int on, void *user) { static_cast<LinkTest *>(user)->busy.push_back(on); }

    std::unique_ptr<qxsim::Simulator> sim;
    std::vector<std::string> boxes;
    std::vector<int> busy;
};

using Clock = std::chrono::steady_clock;

inline double secondsSince(Clock::time_point start)
{
    return std::chrono::duration<double>(Clock::now() - start).count();
}
