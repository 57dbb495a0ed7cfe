// SPDX-License-Identifier: GPL-3.0-or-later
// What a host sent the simulator, read once it has stopped coming.
#pragma once

#include "qxsim/simulator.h"

#include <chrono>
#include <string>
#include <thread>

// Every byte the host has sent since the simulator last forgot its traffic, once it has stopped
// coming for a moment (two seconds at the most).
inline std::string settledTraffic(const qxsim::Simulator &sim)
{
    std::string seen = sim.received();
    for (auto until = std::chrono::steady_clock::now() + std::chrono::seconds(2);
         std::chrono::steady_clock::now() < until;) {
        std::this_thread::sleep_for(std::chrono::milliseconds(60));
        std::string now = sim.received();
        if (now == seen)
            break;
        seen = now;
    }
    return seen;
}
