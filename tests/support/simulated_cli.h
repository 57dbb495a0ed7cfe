// SPDX-License-Identifier: GPL-3.0-or-later
// kelvane-cli against a simulated QX50 on a pseudo-terminal, run as a user runs it.
#pragma once

#include "cli_run.h"

#include "qxsim/simulator.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

// A QX50 whose memory holds object 1 with two tests (the second an error) and object 4 with one.
inline qxsim::Options qx50WithThreeTests()
{
    qxsim::Options options;
    options.fixture = nlohmann::json::parse(R"({"memory": [
        {"object": 1, "tests": [{"number": 1, "mode": 2, "range": 2, "value": 1234},
                                {"number": 2, "mode": 3, "range": 5, "error": 7}]},
        {"object": 4, "tests": [{"number": 1, "range": 1, "value": 5}]}]})");
    return options;
}

class SimulatedCliTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        sim = std::make_unique<qxsim::Simulator>(qx50WithThreeTests());
        sim->start();
    }

    // kelvane-cli on the simulator's device. The standard input is not a terminal, so nothing
    // asks for confirmation.
    CliResult cli(const std::string &arguments)
    {
        return runCli("--device '" + sim->devicePath() + "' " + arguments + " </dev/null");
    }

    std::unique_ptr<qxsim::Simulator> sim;
};
