// SPDX-License-Identifier: GPL-3.0-or-later
#include "common/observer_list.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

namespace {

// A view that closes itself when told, and one that closes a neighbour: neither the
// removed neighbour nor a destroyed callback may run afterwards in the same round.
TEST(ObserverList, ObserversMayRemoveThemselvesAndOthersWhileTold)
{
    ObserverList list;
    std::string calls;
    int self = 0, victim = 0;
    // The state lives in the callback itself, so a callback destroyed while it runs is
    // caught by the address sanitizer.
    auto owned = std::make_shared<std::string>("a");
    self = list.Add([&, owned] {
        list.Remove(self);
        calls += *owned;
    });
    list.Add([&] {
        calls += "b";
        list.Remove(victim);
    });
    victim = list.Add([&] { calls += "c"; });
    list.Add([&] { calls += "d"; });
    owned.reset();

    list.NotifyAll();
    EXPECT_EQ(calls, "abd");
    list.NotifyAll();
    EXPECT_EQ(calls, "abdbd");
}

TEST(ObserverList, AnObserverAddedWhileTheRoundRunsWaitsForTheNextRound)
{
    ObserverList list;
    int late = 0;
    bool added = false;
    list.Add([&] {
        if (!added) {
            added = true;
            list.Add([&] { ++late; });
        }
    });
    list.NotifyAll();
    EXPECT_EQ(late, 0);
    list.NotifyAll();
    EXPECT_EQ(late, 1);
}

}  // namespace
