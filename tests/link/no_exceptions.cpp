// SPDX-License-Identifier: GPL-3.0-or-later
// No exception crosses the C interface: every allocation that a library call makes is failed
// in turn, and the call must come back with a result instead of throwing into its caller.
// This executable replaces the global operator new, so it is one of its own.
#include <gtest/gtest.h>

#include <cerrno>
#include <cstdlib>
#include <functional>
#include <new>
#include <string>
#include <vector>

#include "qx50com.h"
#include "qxsim/simulator.h"

namespace {

// Armed on the calling thread only: the simulator's thread allocates as it likes.
thread_local long allocationsBeforeFailure = -1;
thread_local bool failed = false;

}  // namespace

void *operator new(std::size_t size)
{
    if (allocationsBeforeFailure == 0) {
        allocationsBeforeFailure = -1;
        failed = true;
        throw std::bad_alloc();
    }
    if (allocationsBeforeFailure > 0)
        --allocationsBeforeFailure;
    if (void *p = std::malloc(size != 0 ? size : 1))
        return p;
    throw std::bad_alloc();
}

void operator delete(void *p) noexcept
{
    std::free(p);
}

void operator delete(void *p, std::size_t) noexcept
{
    std::free(p);
}

namespace {

struct Call {
    const char *name;
    std::function<int32_t()> run;
};

// Fails the first allocation of the call, then the second, and so on until the call makes no
// more; each failed run must return `failure` and say why. Returns how many runs failed one.
int failEachAllocation(const Call &call, int32_t failure)
{
    SCOPED_TRACE(call.name);
    for (long n = 0;; ++n) {
        failed = false;
        allocationsBeforeFailure = n;
        int32_t rc = 0;
        bool threw = false;
        try {
            rc = call.run();
        } catch (...) {
            threw = true;
        }
        allocationsBeforeFailure = -1;
        EXPECT_FALSE(threw) << "allocation " << n;
        if (!failed)
            return static_cast<int>(n);
        EXPECT_EQ(rc, failure) << "allocation " << n;
        EXPECT_EQ(QX50CommGetSystemErrno(), ENOMEM) << "allocation " << n;
    }
}

class NoExceptions : public ::testing::Test {
protected:
    void SetUp() override
    {
        qxsim::Options options;
        options.randomMemorySeed = 7;
        sim = std::make_unique<qxsim::Simulator>(options);
        sim->start();
        ASSERT_EQ(QX50CommSetPortDevice(1, sim->devicePath().c_str()), 0);
        ASSERT_EQ(QX50CommOpen(1, 19200, 'n', 8, 1, 'n'), 0);
        // A reading long enough to need the heap on its way through the library.
        qxsim::Fault reading = qxsim::fault::make(qxsim::FaultKind::Reply, "MEAS?", 0);
        reading.text = "0.00012345678901234567,MOHM\r\n";
        sim->addFault(reading);
    }
    void TearDown() override
    {
        QX50CommClose();
        QX50CommSetPortDevice(1, nullptr);
        sim.reset();
    }
    std::unique_ptr<qxsim::Simulator> sim;
};

TEST_F(NoExceptions, EveryCallThatAllocatesReturnsAResultInstead)
{
    char a[81], b[81], c[81], d[81];
    uint8_t records[QX50_MAX_TESTS * QX50_TEST_RECORD_SIZE];
    uint8_t report[QX50_ADJ_REPORT_SIZE];
    float value = 0;
    uint16_t range = 1;
    std::string longCommand(40, 'A');
    const Call calls[] = {
        {"QX50Output", [&] { return QX50Output(longCommand.c_str()); }},
        {"QX50SendLine", [&] { return QX50SendLine(longCommand.c_str()); }},
        {"QX50GetId", [&] { return QX50GetId(a, b, c, d); }},
        {"QX50GetMesure", [&] { return QX50GetMesure(&value, a); }},
        {"QX50CheckErrorNo", [&] { return QX50CheckErrorNo(0, 1); }},
        {"QX50GetObjetAllTestsEx",
         [&] { return QX50GetObjetAllTestsEx(records, 1, QX50_MAX_TESTS, nullptr); }},
        {"QX50GetRapport", [&] { return QX50GetRapport(report); }},
        {"QX50AdjustIn", [&] { return QX50AdjustIn(&range, &value, a, sizeof a); }},
        {"QX50SetProgLimite", [&] { return QX50SetProgLimite(1, 1, 2.5f, 1, 1, 0); }},
        {"QX50SetMetal", [&] { return QX50SetMetal(3, "0.00393"); }},
    };
    for (const Call &call : calls)
        EXPECT_GT(failEachAllocation(call, QX50_ERR_SYSTEM), 0)
            << call.name << " allocated nothing that could be failed";
}

TEST_F(NoExceptions, CallsWithoutAResultCodeSwallowTheFailure)
{
    char text[81];
    int runs = failEachAllocation({"QX50GetStrMesure",
                                   [&] {
                                       QX50GetStrMesure(text, sizeof text, 1);
                                       return 0;
                                   }},
                                  0);
    EXPECT_GT(runs, 0);
}

}  // namespace
