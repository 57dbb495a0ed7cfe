// SPDX-License-Identifier: GPL-3.0-or-later
#include "qxsim/simulator.h"

#include <fcntl.h>
#include <poll.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <condition_variable>
#include <deque>
#include <mutex>
#include <stdexcept>
#include <system_error>
#include <thread>

#include "burst_memory.h"
#include "family_instrument.h"
#include "fixture.h"
#include "pty.h"
#include "qx50_instrument.h"
#include "random_memory.h"

namespace qxsim {
namespace {

using Clock = std::chrono::steady_clock;

// The instrument's input buffer: a longer line is kept only this far, and refused.
constexpr std::size_t kLineLimit = 1024;

// QX50 gets its own class, and the six family names share FamilyInstrument, which is given the
// model name. Any other name, including a different letter case, throws, so constructing the
// simulator fails.
std::unique_ptr<Instrument> makeInstrument(const std::string &model)
{
    if (model == "QX50")
        return std::make_unique<QX50Instrument>();
    for (const char *family : {"QX61", "QX62", "QX63", "QX64", "QX61-R15", "QX62-R15"})
        if (model == family)
            return std::make_unique<FamilyInstrument>(model);
    throw std::invalid_argument("unknown model \"" + model + "\"");
}

// A fault with an empty command hits every line. Otherwise the line must equal the command or
// continue with a space after it, so "MEM" hits "MEM" and "MEM 3" but not "MEMORY".
bool matches(const Fault &f, const std::string &line)
{
    if (f.command.empty() || line == f.command)
        return true;
    return line.size() > f.command.size() && line.compare(0, f.command.size(), f.command) == 0 &&
           line[f.command.size()] == ' ';
}

// Scrambled, but still one line: no line end, CR or NUL may appear in it.
std::string garble(std::string text)
{
    // Each character is XORed with the same mask, so the reply keeps its length.
    for (char &c : text) {
        c = static_cast<char>(c ^ 0x5A);
        if (c == '\n' || c == '\r' || c == '\0')
            c = '?';
    }
    return text;
}

// The header is '#', the number of count digits, then the count. A length of 5 gives "#3005", and
// 1234 gives "#41234".
std::string blockHeader(std::size_t length)
{
    std::string count = std::to_string(length);
    // Three count digits as the instrument writes them; a longer count takes what it needs.
    if (count.size() < 3)
        count.insert(0, 3 - count.size(), '0');
    return "#" + std::to_string(count.size()) + count;
}

// What the faults that hit one line do to its handling and its reply.
struct Effects {
    bool silence = false;
    // The error number is pushed to the instrument in place of handling the line, and nothing is
    // sent back.
    std::optional<int> error;
    bool garble = false;
    bool incoherent = false;
    bool badHeader = false;
    // The block data is padded with NULs or truncated to this length before the header is built.
    std::optional<std::size_t> blockLength;
    // Replaces the whole output, line end included.
    std::optional<std::string> reply;
    std::optional<std::size_t> cut;
    // Number of reply bytes written before the device vanishes.
    std::optional<std::size_t> vanishAfter;
    // Summed over all matching faults, unlike the other fields, where the last matching fault
    // wins.
    Clock::duration delay{};
};

}  // namespace

struct Simulator::Impl {
    // The fixture's faults are applied first. The options' faults are appended after them, and
    // takeFaults walks them in that order.
    explicit Impl(Options o) : options(std::move(o)), instrument(makeInstrument(options.model))
    {
        // Null for family models; requireQX50 turns that into a logic_error for the QX50-only
        // accessors.
        qx50 = dynamic_cast<QX50Instrument *>(instrument.get());
        applyFixture(options.fixture, *instrument, qx50, faults);
        if (options.edition && !qx50) {
            Identity id = instrument->identity();
            id.version = *options.edition;
            instrument->setIdentity(id);
        }
        if (options.randomMemorySeed && qx50)
            qx50->setMemory(randomMemory(*options.randomMemorySeed));
        if (auto *family = dynamic_cast<FamilyInstrument *>(instrument.get());
            family && options.randomBurstsSeed)
            family->setBursts(randomBursts(*options.randomBurstsSeed, options.model.at(3) - '0'));
        faults.insert(faults.end(), options.faults.begin(), options.faults.end());
    }

    QX50Instrument &requireQX50() const
    {
        if (!qx50)
            throw std::logic_error("the simulated " + options.model + " has no QX50 state");
        return *qx50;
    }

    void serve();
    void readInput();
    void handleLine(const std::string &raw, Clock::time_point arrival, bool overlong);
    Effects takeFaults(const std::string &line);
    std::string frame(std::optional<Reply> reply, const Effects &e) const;
    void writeOut(const std::string &out, Clock::time_point ready);
    bool passOn(std::string &held);
    Clock::time_point nextTick(Clock::time_point after) const;
    bool writeByte(const char *data, std::size_t size);
    bool waitUntil(Clock::time_point deadline);
    bool interrupted() const { return stopping || vanishRequested; }
    void doVanish();
    // One byte on the wake pipe makes any poll or ppoll in the serving thread return. The result
    // is ignored because a full non-blocking pipe is still readable.
    void wake() const
    {
        char c = 1;
        [[maybe_unused]] ssize_t n = ::write(wakePipe[1], &c, 1);
    }
    // Ten bit times per byte: at 9600 baud, 10'000'000'000 / 9600 gives about 1.04 ms. Zero when
    // pacing is off, before start or at a baud of 0, which turns off all wire timing.
    Clock::duration byteTime() const
    {
        unsigned baud = options.pace && pty ? pty->baud() : 0;
        return baud ? std::chrono::duration_cast<Clock::duration>(
                          std::chrono::nanoseconds(10'000'000'000LL / baud))
                    : Clock::duration::zero();
    }

    Options options;
    std::unique_ptr<Instrument> instrument;
    QX50Instrument *qx50 = nullptr;

    mutable std::mutex mutex;
    mutable std::condition_variable changed;
    // Guarded by mutex:
    std::vector<Fault> faults;
    std::string received;
    std::string sent;
    std::vector<std::string> commands;
    // Counts lines whose handling has finished; waitForLines waits on it.
    std::size_t answered = 0;
    bool vanished = false;

    std::unique_ptr<Pty> pty;
    std::string path;
    std::thread thread;
    int wakePipe[2] = {-1, -1};
    std::atomic<bool> stopping{false};
    std::atomic<bool> vanishRequested{false};

    // Serving thread only: the line being received, complete lines with the time
    // their line end reaches the instrument, and when each direction of the wire is next free.
    std::string partial;
    bool overlong = false;  // the line being received outgrew kLineLimit
    struct Line {
        std::string text;
        Clock::time_point arrival;
        bool overlong;
    };
    std::deque<Line> lines;
    Clock::time_point rxFree{};
    Clock::time_point txFree{};
    // The adapter's latency timer runs on its own from power-up and starts again whenever it
    // passes a full buffer on.
    Clock::time_point timerStart = Clock::now();
};

// Each pass drains the wake pipe, then checks for a stop, then a requested vanish. Queued lines
// are handled one at a time, each at its arrival time, before any more input is read.
void Simulator::Impl::serve()
{
    while (true) {
        char drain[64];
        // The pipe is non-blocking and is read until empty, so a level-triggered poll does not
        // keep returning for old wake-ups.
        while (::read(wakePipe[0], drain, sizeof drain) > 0) {
        }
        if (stopping)
            return;
        if (vanishRequested)
            doVanish();
        bool gone;
        {
            std::lock_guard lock(mutex);
            gone = vanished;
        }
        // Once vanished, the pty is closed, so only the wake pipe is watched until a stop arrives.
        if (gone) {
            pollfd p{wakePipe[0], POLLIN, 0};
            ::poll(&p, 1, -1);
            continue;
        }
        if (!lines.empty()) {
            // False means a stop or vanish cut the wait; the line stays queued and the top of the
            // loop deals with the interruption.
            if (!waitUntil(lines.front().arrival))
                continue;
            Line line = std::move(lines.front());
            lines.pop_front();
            handleLine(line.text, line.arrival, line.overlong);
            continue;
        }
        pollfd p[3] = {
            {pty->closeEvents(), POLLIN, 0}, {pty->fd(), POLLIN, 0}, {wakePipe[0], POLLIN, 0}};
        // A failed poll, such as one interrupted by a signal, is simply retried.
        if (::poll(p, 3, -1) < 0)
            continue;
        // A close comes before whatever the next host sends: the half line of a
        // host that went away must not run into the next session's first command.
        if ((p[0].revents & POLLIN) && pty->hostClosed()) {
            partial.clear();
            overlong = false;
        }
        if (p[1].revents & POLLIN)
            readInput();
    }
}

// Times each byte on the host-to-instrument wire. A line arrives when its '\n' has gone by:
// "ABC\r\n" sent to an idle wire at 9600 baud arrives about 5 × 1.04 ms after the read.
void Simulator::Impl::readInput()
{
    char buffer[4096];
    ssize_t n = ::read(pty->fd(), buffer, sizeof buffer);
    if (n <= 0)
        return;
    Clock::time_point now = Clock::now();
    Clock::duration bt = byteTime();
    // A byte cannot arrive before the bytes ahead of it have finished.
    Clock::time_point arrival = std::max(now, rxFree);
    {
        std::lock_guard lock(mutex);
        // The raw bytes, line ends included, are recorded before any splitting.
        received.append(buffer, static_cast<std::size_t>(n));
    }
    for (ssize_t i = 0; i < n; ++i) {
        arrival += bt;
        if (buffer[i] == '\n') {
            lines.push_back(
                Line{std::move(partial), bt == Clock::duration::zero() ? now : arrival, overlong});
            partial.clear();
            overlong = false;
        } else if (partial.size() < kLineLimit) {
            partial += buffer[i];
        } else {
            overlong = true;
        }
    }
    if (bt != Clock::duration::zero())
        rxFree = arrival;
}

// Called with the mutex held. A fault with times > 0 counts down on each hit and is removed at
// zero, so times 2 survives one hit and is erased on the second. A fault with times of zero or
// less stays until cleared.
Effects Simulator::Impl::takeFaults(const std::string &line)
{
    Effects e;
    for (auto it = faults.begin(); it != faults.end();) {
        const Fault &f = *it;
        if (!matches(f, line)) {
            ++it;
            continue;
        }
        switch (f.kind) {
        case FaultKind::Silence: e.silence = true; break;
        case FaultKind::Error: e.error = f.error; break;
        case FaultKind::Garble: e.garble = true; break;
        case FaultKind::IncoherentRecord: e.incoherent = true; break;
        case FaultKind::BadHeader: e.badHeader = true; break;
        case FaultKind::BlockLength: e.blockLength = f.length; break;
        case FaultKind::Reply: e.reply = f.text; break;
        case FaultKind::Cut: e.cut = f.length; break;
        case FaultKind::Vanish: e.vanishAfter = f.length; break;
        case FaultKind::Delay: e.delay += f.delay; break;
        }
        if (f.times > 0 && --it->times == 0) {
            it = faults.erase(it);
        } else {
            ++it;
        }
    }
    return e;
}

// A block reply gets its header from the data's final size, so a BlockLength fault still yields a
// consistent header. A line reply sends data and then each extra line, each with its own line end.
// Cut applies last, even to a replacement reply.
std::string Simulator::Impl::frame(std::optional<Reply> reply, const Effects &e) const
{
    const std::string eol = options.crlf ? "\r\n" : "\n";
    std::string out;
    if (reply && reply->block) {
        std::string &data = reply->data;
        // Requires at least two data bytes; a shorter block is left as it is.
        if (e.incoherent && data.size() >= 2)
            data[0] = data[1] = '\0';
        if (e.blockLength)
            data.resize(*e.blockLength, '\0');
        out = blockHeader(data.size()) + data + eol;
        if (e.badHeader)
            out[0] = '?';
    } else if (reply) {
        out = (e.garble ? garble(reply->data) : reply->data) + eol;
        for (const std::string &more : reply->more)
            out += (e.garble ? garble(more) : more) + eol;
    }
    if (e.reply)
        out = *e.reply;
    if (e.cut && *e.cut < out.size())
        out.resize(*e.cut);
    return out;
}

// Matching and handling use the line without its trailing CR, while commands() keeps the raw text.
// Under an error or silence the instrument never sees the line, so its state is left unchanged.
void Simulator::Impl::handleLine(const std::string &raw, Clock::time_point arrival, bool overlong)
{
    std::string line = raw;
    if (!line.empty() && line.back() == '\r')
        line.pop_back();
    Effects e;
    std::string out;
    {
        std::lock_guard lock(mutex);
        commands.push_back(raw);
        e = takeFaults(line);
        if (overlong)
            e.error = kArgumentTooLong;
        if (e.error) {
            instrument->pushError(*e.error);
        } else if (!e.silence) {
            out = frame(instrument->handle(line), e);
        }
    }
    if (e.silence || e.error)
        out.clear();
    // The delay counts from the line's arrival, not from when handling finished.
    Clock::time_point ready = arrival + e.delay;
    // A stop or vanish during the delay returns before answered is counted, so waitForLines does
    // not see this line.
    if (e.delay != Clock::duration::zero() && !waitUntil(ready))
        return;
    if (e.vanishAfter) {
        // vanishAfter is clamped to the output size; 0 writes nothing before the hang-up.
        writeOut(out.substr(0, std::min(*e.vanishAfter, out.size())), ready);
        // The hang-up flushes what the host has not read yet; give the bytes
        // that made it onto the line the time to be read, as a real line would.
        waitUntil(Clock::now() + std::chrono::milliseconds(100));
        doVanish();
    } else {
        writeOut(out, ready);
    }
    std::lock_guard lock(mutex);
    // Counted only after the reply is written, so a waiter woken here finds the reply in sent().
    ++answered;
    changed.notify_all();
}

// Writes a reply as the line would carry it: at the host's line rate when pacing,
// each byte reaching the host once its ten bits have gone by. The bytes are timed
// from when the reply was ready on the wire's own clock, not from when this thread
// got to run, so that a late wake-up on a busy machine is caught up rather than
// added to the transfer. Behind a simulated adapter, the bytes wait in its buffer for
// the timer.
void Simulator::Impl::writeOut(const std::string &out, Clock::time_point ready)
{
    Clock::duration bt = byteTime();
    // Without pacing or an adapter, the whole reply goes in one write.
    if (bt == Clock::duration::zero() && options.latencyTimer == Clock::duration::zero()) {
        writeByte(out.data(), out.size());
        return;
    }
    constexpr std::size_t adapterBuffer = 62;
    std::string held;
    Clock::time_point due{};  // when the held bytes go on to the host
    // Starting from txFree queues a reply behind the bytes of the one before.
    Clock::time_point t = std::max(ready, txFree);
    for (char c : out) {
        t += bt;
        txFree = t;
        if (options.latencyTimer == Clock::duration::zero()) {
            if (!waitUntil(t) || !writeByte(&c, 1))
                return;
            continue;
        }
        // Held bytes whose tick falls before or at this byte's time are passed on before this byte
        // joins the buffer.
        if (!held.empty() && due <= t && (!waitUntil(due) || !passOn(held)))
            return;
        // The first byte into an empty buffer sets the tick that will release it.
        if (held.empty())
            due = nextTick(t);
        held += c;
        // A full buffer goes on as soon as its last byte is in, and the timer starts again from
        // there.
        if (held.size() == adapterBuffer) {
            if (!waitUntil(t) || !passOn(held))
                return;
            timerStart = t;
        }
    }
    // Whatever is left goes on at its tick, unless a stop or vanish comes first.
    if (!held.empty() && waitUntil(due))
        passOn(held);
}

bool Simulator::Impl::passOn(std::string &held)
{
    bool written = writeByte(held.data(), held.size());
    held.clear();
    return written;
}

// The first time the latency timer runs out after `after`.
Clock::time_point Simulator::Impl::nextTick(Clock::time_point after) const
{
    Clock::duration period = options.latencyTimer;
    // Strictly after `after`: with a 16 ms period from timerStart 0, 5 ms gives 16 ms, and 16 ms
    // gives 32 ms.
    return timerStart + ((after - timerStart) / period + 1) * period;
}

// Writes `size` bytes, waiting while the host's input queue is full. False when
// the bytes could not all go (the host went away, the device vanished, a stop).
bool Simulator::Impl::writeByte(const char *data, std::size_t size)
{
    // Partial writes are resumed. EAGAIN waits up to 100 ms for room and then tries again, and any
    // other error returns false.
    std::size_t done = 0;
    while (done < size) {
        ssize_t n;
        int error;
        {
            // Recorded under the lock with the write itself, so that a host which has
            // already read the reply never sees it missing from sent().
            std::lock_guard lock(mutex);
            n = ::write(pty->fd(), data + done, size - done);
            error = errno;
            if (n > 0)
                sent.append(data + done, static_cast<std::size_t>(n));
        }
        if (n > 0) {
            done += static_cast<std::size_t>(n);
            continue;
        }
        if (n < 0 && error == EINTR)
            continue;
        if (n < 0 && error != EAGAIN)
            return false;
        pollfd p[2] = {{pty->fd(), POLLOUT, 0}, {wakePipe[0], POLLIN, 0}};
        // A wake-up returns false only when a stop or vanish is pending; otherwise the write is
        // tried again.
        if (::poll(p, 2, 100) > 0 && (p[1].revents & POLLIN) && interrupted())
            return false;
        if (p[0].revents & (POLLHUP | POLLERR))
            return false;
    }
    return true;
}

// Sleeps until `deadline`; false when a stop or a vanish cut the wait short.
bool Simulator::Impl::waitUntil(Clock::time_point deadline)
{
    while (!interrupted()) {
        auto left = deadline - Clock::now();
        if (left <= Clock::duration::zero())
            return true;
        auto ns = std::chrono::duration_cast<std::chrono::nanoseconds>(left).count();
        // Splits the remaining time for ppoll: 1.5 s becomes 1 second and 500'000'000 ns.
        timespec ts{static_cast<time_t>(ns / 1'000'000'000), static_cast<long>(ns % 1'000'000'000)};
        pollfd p{wakePipe[0], POLLIN, 0};
        ::ppoll(&p, 1, &ts, nullptr);
    }
    return false;
}

// Closing the pty and setting vanished under the lock wakes vanish(), which waits for vanished.
// Clearing the request stops serve from vanishing again.
void Simulator::Impl::doVanish()
{
    std::lock_guard lock(mutex);
    if (pty)
        pty->close();
    vanished = true;
    vanishRequested = false;
    changed.notify_all();
}

Simulator::Simulator(Options options) : impl_(std::make_unique<Impl>(std::move(options))) {}

// Stopping first joins the thread before the members it uses are destroyed.
Simulator::~Simulator()
{
    stop();
}

// The wake pipe is non-blocking so that draining and waking never block. If creating the Pty
// throws, the pipe is closed and reset so start can be tried again. stopping is cleared so the
// simulator can serve again after a stop.
void Simulator::start()
{
    if (impl_->thread.joinable())
        throw std::logic_error("the simulator is already serving");
    if (::pipe2(impl_->wakePipe, O_NONBLOCK | O_CLOEXEC) < 0)
        throw std::system_error(errno, std::generic_category(), "pipe2");
    try {
        impl_->pty = std::make_unique<Pty>();
    } catch (...) {
        ::close(impl_->wakePipe[0]);
        ::close(impl_->wakePipe[1]);
        impl_->wakePipe[0] = impl_->wakePipe[1] = -1;
        throw;
    }
    impl_->path = impl_->pty->slavePath();
    impl_->stopping = false;
    impl_->thread = std::thread([this] { impl_->serve(); });
}

// Does nothing when not serving. The pty and pipe are released only after the join, once the
// thread can no longer touch them.
void Simulator::stop()
{
    if (!impl_->thread.joinable())
        return;
    impl_->stopping = true;
    impl_->wake();
    impl_->thread.join();
    impl_->pty.reset();
    ::close(impl_->wakePipe[0]);
    ::close(impl_->wakePipe[1]);
    impl_->wakePipe[0] = impl_->wakePipe[1] = -1;
}

std::string Simulator::devicePath() const
{
    return impl_->path;
}

std::string Simulator::received() const
{
    std::lock_guard lock(impl_->mutex);
    return impl_->received;
}

std::vector<std::string> Simulator::commands() const
{
    std::lock_guard lock(impl_->mutex);
    return impl_->commands;
}

std::string Simulator::sent() const
{
    std::lock_guard lock(impl_->mutex);
    return impl_->sent;
}

// The counter is reset along with the logs, so waitForLines counts from zero afterwards.
void Simulator::clearReceived()
{
    std::lock_guard lock(impl_->mutex);
    impl_->received.clear();
    impl_->sent.clear();
    impl_->commands.clear();
    impl_->answered = 0;
}

// True once at least count lines have been answered since the last clear; false when the timeout
// passes first.
bool Simulator::waitForLines(std::size_t count, std::chrono::milliseconds timeout) const
{
    std::unique_lock lock(impl_->mutex);
    return impl_->changed.wait_for(lock, timeout, [&] { return impl_->answered >= count; });
}

// Appended last, so this fault is matched after all earlier ones and wins over them for every kind
// except Delay.
void Simulator::addFault(const Fault &fault)
{
    std::lock_guard lock(impl_->mutex);
    impl_->faults.push_back(fault);
}

void Simulator::clearFaults()
{
    std::lock_guard lock(impl_->mutex);
    impl_->faults.clear();
}

// Without a serving thread, the device vanishes at once. Otherwise the serving thread does it
// between lines, and this call blocks until it has. If the device has already vanished, the call
// returns at once.
void Simulator::vanish()
{
    if (!impl_->thread.joinable()) {
        impl_->doVanish();
        return;
    }
    impl_->vanishRequested = true;
    impl_->wake();
    std::unique_lock lock(impl_->mutex);
    impl_->changed.wait(lock, [&] { return impl_->vanished; });
}

// Goes straight to the instrument: no faults, no framing and no line ends. The line is not
// recorded in commands(). A line with no reply gives an empty vector.
std::vector<std::string> Simulator::ask(const std::string &line)
{
    std::lock_guard lock(impl_->mutex);
    std::optional<Reply> reply = impl_->instrument->handle(line);
    std::vector<std::string> lines;
    if (reply) {
        lines.push_back(reply->data);
        lines.insert(lines.end(), reply->more.begin(), reply->more.end());
    }
    return lines;
}

Identity Simulator::identity() const
{
    std::lock_guard lock(impl_->mutex);
    return impl_->instrument->identity();
}

void Simulator::setIdentity(const Identity &identity)
{
    std::lock_guard lock(impl_->mutex);
    impl_->instrument->setIdentity(identity);
}

bool Simulator::remote() const
{
    std::lock_guard lock(impl_->mutex);
    return impl_->instrument->remote();
}

int Simulator::lastError() const
{
    std::lock_guard lock(impl_->mutex);
    return impl_->instrument->lastError();
}

std::vector<int> Simulator::errors() const
{
    std::lock_guard lock(impl_->mutex);
    return impl_->instrument->errors();
}

void Simulator::pushError(int number)
{
    std::lock_guard lock(impl_->mutex);
    impl_->instrument->pushError(number);
}

// The QX50-only accessors from here on throw logic_error for a family model.
Memory Simulator::memory() const
{
    std::lock_guard lock(impl_->mutex);
    return impl_->requireQX50().memory();
}

void Simulator::setMemory(const Memory &memory)
{
    std::lock_guard lock(impl_->mutex);
    impl_->requireQX50().setMemory(memory);
}

ProgrammingState Simulator::programming() const
{
    std::lock_guard lock(impl_->mutex);
    return impl_->requireQX50().programming();
}

void Simulator::setProgramming(const ProgrammingState &state)
{
    std::lock_guard lock(impl_->mutex);
    impl_->requireQX50().setProgramming(state);
}

bool Simulator::keypadLocked() const
{
    std::lock_guard lock(impl_->mutex);
    return impl_->requireQX50().keypadLocked();
}

void Simulator::setKeypadLocked(bool locked)
{
    std::lock_guard lock(impl_->mutex);
    impl_->requireQX50().setKeypadLocked(locked);
}

AdjustmentReport Simulator::adjustmentReport() const
{
    std::lock_guard lock(impl_->mutex);
    return impl_->requireQX50().adjustmentReport();
}

void Simulator::setAdjustmentReport(const AdjustmentReport &report)
{
    std::lock_guard lock(impl_->mutex);
    impl_->requireQX50().setAdjustmentReport(report);
}

Measurement Simulator::measurement() const
{
    std::lock_guard lock(impl_->mutex);
    return impl_->requireQX50().measurement();
}

void Simulator::setMeasurement(const Measurement &measurement)
{
    std::lock_guard lock(impl_->mutex);
    impl_->requireQX50().setMeasurement(measurement);
}

}  // namespace qxsim
