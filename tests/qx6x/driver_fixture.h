// SPDX-License-Identifier: GPL-3.0-or-later
// A simulated family instrument on a pseudo-terminal, opened through the link library for
// the family as the program opens it; the driver under test speaks to it over that line.
#pragma once

#include <gtest/gtest.h>

#include <chrono>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "qx50com.h"
#include "qxsim/simulator.h"

class DriverTest : public ::testing::Test {
protected:
    void TearDown() override
    {
        QX50CommClose();
        QX50CommSetPortDevice(1, nullptr);
        sim.reset();
    }

    void open(const std::string &model, const char *edition = nullptr,
              nlohmann::json fixture = nullptr)
    {
        qxsim::Options options;
        options.model = model;
        if (edition != nullptr)
            options.edition = edition;
        options.fixture = std::move(fixture);
        sim = std::make_unique<qxsim::Simulator>(options);
        sim->start();
        ASSERT_EQ(QX50CommSetPortDevice(1, sim->devicePath().c_str()), 0);
        ASSERT_EQ(QX50CommOpen(1, 19200, 'n', 8, 1, 'n'), 0);
        QX50CommSetTargetQX6x();
        sim->clearReceived();
    }

    // The lines of a sequence, once its closing "LOC" and "*WAI" have arrived.
    std::vector<std::string> sequenceLines()
    {
        for (auto until = std::chrono::steady_clock::now() + std::chrono::seconds(20);
             std::chrono::steady_clock::now() < until;) {
            const std::vector<std::string> lines = sim->commands();
            if (lines.size() >= 2 && lines[lines.size() - 2] == "LOC" && lines.back() == "*WAI")
                return lines;
            std::this_thread::sleep_for(std::chrono::milliseconds(20));
        }
        return sim->commands();
    }

    void reply(const std::string &command, const std::string &bytes)
    {
        sim->addFault(qxsim::fault::reply(command, bytes));
    }

    std::unique_ptr<qxsim::Simulator> sim;
};
