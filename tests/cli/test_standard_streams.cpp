// SPDX-License-Identifier: GPL-3.0-or-later
// "-" as the standard stream, through kelvane-cli against the simulated QX50 and QX62: a document
// written to the standard output holds the bytes the file would hold and nothing else, and a
// document read from the standard input gives what the file gives.
#include "../support/simulated_cli.h"

#include <gtest/gtest.h>

#include <regex>
#include <sstream>

namespace {

// `memory` answers as a QX50 with stored tests and `family` as a QX62 holding the two bursts of
// the fixture; `dir` is a new folder for each test.
class CliStreams : public ::testing::Test {
protected:
    void SetUp() override
    {
        memory = std::make_unique<qxsim::Simulator>(qx50WithThreeTests());
        memory->start();
        qxsim::Options qx62;
        qx62.model = "QX62";
        qx62.fixture = nlohmann::json::parse(R"({"bursts": [
            {"values": ["12.3450 MOHM", "12.3460 MOHM", "12.3470 MOHM"]},
            {"values": ["5 OHM", "6 OHM"], "current": "EXT", "rRef": "2.5 OHM"}]})");
        family = std::make_unique<qxsim::Simulator>(qx62);
        family->start();
    }

    // `arguments` with {QX50}, {QX62} and {DIR} replaced by the simulators' options and the
    // test's folder.
    std::string expand(std::string arguments) const
    {
        // {DIR} becomes the folder path ending in a separator, so "{DIR}m.d50" names a file inside
        // it; every occurrence of each placeholder is replaced.
        const std::pair<std::string, std::string> names[] = {
            {"{QX50}", "--device '" + memory->devicePath() + "'"},
            {"{QX62}", "--device '" + family->devicePath() + "' --instrument QX62"},
            {"{DIR}", dir / ""}};
        for (const auto &[name, value] : names)
            for (std::size_t at; (at = arguments.find(name)) != std::string::npos;)
                arguments.replace(at, name.size(), value);
        return arguments;
    }

    CliResult cli(const std::string &arguments, const std::string &input = "/dev/null")
    {
        // The standard input is always a file, /dev/null unless one is given, so no command ever
        // waits on the terminal.
        return runCli(expand(arguments) + " <'" + input + "'");
    }

    // A .d50 and a .qx6 document read from the simulators into files.
    void readDocuments()
    {
        // The later cases read m.d50 and b.qx6 from here.
        const CliResult d50 = cli("{QX50} read-memory --all -o {DIR}m.d50");
        ASSERT_EQ(d50.status, 0) << d50.err;
        const CliResult qx6 = cli("{QX62} bursts read --all -o {DIR}b.qx6");
        ASSERT_EQ(qx6.status, 0) << qx6.err;
    }

    std::unique_ptr<qxsim::Simulator> memory;
    std::unique_ptr<qxsim::Simulator> family;
    TempFolder dir;
};

// A PDF names the moment it was made; nothing else of it may differ.
std::string withoutCreationDate(const std::string &pdf)
{
    // Removes the whole "/CreationDate (...)" entry, so two PDFs made moments apart compare equal.
    return std::regex_replace(pdf, std::regex(R"(/CreationDate \([^)]*\))"), "");
}

// A burst read is dated when it is read.
std::string withoutDates(const std::string &text)
{
    // Each "YYYY-MM-DD hh:mm:ss" becomes "DATE", so two reads made at different times list the
    // same.
    return std::regex_replace(text, std::regex(R"(\d{4}-\d\d-\d\d \d\d:\d\d:\d\d)"), "DATE");
}

}  // namespace

TEST_F(CliStreams, DocumentsWrittenToTheStandardOutputAreTheFilesBytesAlone)
{
    readDocuments();
    struct Case {
        const char *arguments;  // {OUT}: the file, then "-"
        const char *file;
        // Each case normalises both outputs before comparing; asIs, a lambda with no captures,
        // converts to this function pointer.
        std::string (*same)(const std::string &);
    };
    const auto asIs = [](const std::string &bytes) { return bytes; };
    const Case cases[] = {
        {"{QX50} read-memory --objects 4 -o {OUT}", "r.d50", asIs},
        {"print {DIR}m.d50 -o {OUT}", "p.pdf", withoutCreationDate},
        {"export {DIR}m.d50 -o {OUT} --encoding windows-1252", "e.txt", asIs},
        {"convert {DIR}m.d50 {OUT} --to csv", "c.csv", asIs},
        {"convert {DIR}b.qx6 {OUT} --to json", "c.json", asIs},
        {"convert {DIR}b.qx6 {OUT} --to qx6", "c.qx6", asIs},
        {"stats {DIR}b.qx6 -o {OUT} --format csv", "s.csv", asIs},
        {"print {DIR}b.qx6 'Burst 1' -o {OUT}", "d.pdf", withoutCreationDate},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.arguments);
        std::string arguments = c.arguments;
        // Both copies start from the same string, so the one position and the 5 characters of
        // "{OUT}" serve for each.
        const std::size_t at = arguments.find("{OUT}");
        std::string toFile = arguments;
        toFile.replace(at, 5, dir / c.file);
        const CliResult file = cli(toFile);
        ASSERT_EQ(file.status, 0) << file.err;
        std::string toStream = arguments;
        toStream.replace(at, 5, "-");
        const CliResult stream = cli(toStream);
        ASSERT_EQ(stream.status, 0) << stream.err;
        // Without this check, an empty stream output would pass against a file that came out empty
        // too.
        EXPECT_FALSE(stream.out.empty());
        EXPECT_EQ(c.same(stream.out), c.same(readWholeFile(dir / c.file)));
        // What the command says about the file it wrote is said on the standard error.
        if (!file.out.empty()) {
            // The summary up to " written to", which the file run prints on the standard output,
            // must appear on the standard error of the stream run, leaving the standard output for
            // the document alone.
            EXPECT_NE(stream.err.find(file.out.substr(0, file.out.find(" written to"))),
                      std::string::npos);
        }
    }
}

TEST_F(CliStreams, InstrumentReadsOnTheStandardOutputHoldANewDocument)
{
    readDocuments();
    for (const char *command : {"bursts read --all", "config read"}) {
        SCOPED_TRACE(command);
        const std::string stream = dir / "stream.qx6";
        // The shell sends "-o -" into a file; that file is then listed through the standard input
        // with --kind qx6.
        const CliResult r = cli(std::string("{QX62} ") + command + " -o - >'" + stream + "'");
        ASSERT_EQ(r.status, 0) << r.err;
        const CliResult file = cli(std::string("{QX62} ") + command + " -o {DIR}new.qx6");
        ASSERT_EQ(file.status, 0) << file.err;
        const CliResult listed = cli("ls - --kind qx6", stream);
        ASSERT_EQ(listed.status, 0) << listed.err;
        // Each read is dated when it is made, so the dates are masked before the two listings are
        // compared.
        EXPECT_EQ(withoutDates(listed.out), withoutDates(cli("ls {DIR}new.qx6").out));
        // Removed so that the next command writes a new file of that name.
        std::filesystem::remove(dir / "new.qx6");
    }
}

TEST_F(CliStreams, DocumentsReadFromTheStandardInputGiveWhatTheFilesGive)
{
    readDocuments();
    struct Case {
        const char *arguments;  // {IN}: the file, then "- --kind KIND" with the file as input
        const char *file;
        const char *kind;
    };
    const Case cases[] = {
        {"ls {IN}", "m.d50", "d50"},
        {"ls {IN} 2", "m.d50", "d50"},
        {"ls {IN}", "b.qx6", "qx6"},
        {"describe {IN} 'Burst 1'", "b.qx6", "qx6"},
        {"stats {IN}", "b.qx6", "qx6"},
        {"stats {IN} --format json", "m.d50", "d50"},
        {"convert {IN} - --to json", "m.d50", "d50"},
        {"convert {IN} - --to d50", "m.d50", "d50"},
        {"convert {IN} - --to csv", "b.qx6", "qx6"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.arguments);
        std::string arguments = c.arguments;
        // "{IN}" is 4 characters long; the named run gets the path, and the unnamed run gets "-"
        // with its kind while the same file is fed to its standard input.
        const std::size_t at = arguments.find("{IN}");
        std::string named = arguments;
        named.replace(at, 4, dir / c.file);
        const CliResult file = cli(named);
        ASSERT_EQ(file.status, 0) << file.err;
        std::string unnamed = arguments;
        unnamed.replace(at, 4, std::string("- --kind ") + c.kind);
        const CliResult stream = cli(unnamed, dir / c.file);
        ASSERT_EQ(stream.status, 0) << stream.err;
        EXPECT_EQ(stream.out, file.out);
    }
    // The standard input and output both streams: a pipe through the whole memory.
    const CliResult piped = runCli(expand("{QX50} read-memory --all -o - </dev/null | '" KELVANE_CLI
                                          "' convert - {DIR}piped.json --kind d50"));
    ASSERT_EQ(piped.status, 0) << piped.err;
    ASSERT_EQ(cli("convert {DIR}m.d50 {DIR}m.json").status, 0);
    EXPECT_EQ(readWholeFile(dir / "piped.json"), readWholeFile(dir / "m.json"));
}

TEST_F(CliStreams, WhatAStreamCannotTellOrKeepIsRefused)
{
    readDocuments();
    struct Case {
        const char *arguments;
        const char *input;
        int status;
        const char *says;
    };
    // A stream has no extension to tell its kind or format, so --kind and --to are required; for a
    // .qx6 the choice of --to leaves out d50.
    const Case cases[] = {
        {"ls -", "m.d50", 2, "add --kind d50|qx6"},
        {"convert {DIR}m.d50 -", "/dev/null", 2, "add --to d50|qx6|csv|json"},
        {"convert {DIR}b.qx6 - --to d50", "/dev/null", 2, "add --to qx6|csv|json"},
        {"ls - --kind qx6", "m.d50", 1, "the standard input is not a readable QX6x document"},
        {"stats - --kind d50", "b.qx6", 1, "the standard input: "},
        {"{QX62} bursts read --all --erase -o -", "/dev/null", 2, "nothing erased"},
        // Messages name the standard input as such.
        {"ls - 9 --kind d50", "m.d50", 1, "kelvane-cli ls: the standard input: no object 9"},
        {"describe - 'Burst 9' --kind qx6", "b.qx6", 1,
         "kelvane-cli describe: the standard input: no element at \"Burst 9\""},
        {"stats - nowhere --kind d50", "m.d50", 1,
         "kelvane-cli stats: the standard input: no object named \"nowhere\""},
        {"ls -", "m.d50", 2, "kelvane-cli ls: the standard input has no file name"},
        // A document the standard output cannot take whole (a full disk) is a failure.
        {"convert {DIR}b.qx6 - --to qx6 >/dev/full", "/dev/null", 1,
         "kelvane-cli convert: cannot write the standard output"},
        {"{QX62} bursts read --all -o - >/dev/full", "/dev/null", 1,
         "kelvane-cli bursts read: cannot write the standard output"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.arguments);
        // An input that starts with '/' is used as it stands; any other is a file in the test
        // folder.
        const std::string input = c.input[0] == '/' ? c.input : dir / c.input;
        const CliResult r = cli(c.arguments, input);
        EXPECT_EQ(r.status, c.status) << r.err;
        // No case may leave part of a document on the standard output.
        EXPECT_EQ(r.out, "");
        EXPECT_NE(r.err.find(c.says), std::string::npos) << r.err;
    }
    // The refused read-and-erase never reached the instrument.
    const CliResult listed = cli("{QX62} bursts list");
    EXPECT_NE(listed.out.find("Burst 1\t2"), std::string::npos) << listed.out;
}

namespace {

// The bytes of a line that --verbose wrote with escapes.
std::string unescaped(const std::string &text)
{
    // Undoes the escapes of --verbose: "\x06" becomes the single byte 0x06, "\r", "\n" and "\t"
    // become those characters, any other escaped character stands for itself, and a backslash at
    // the very end is kept.
    std::string bytes;
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] != '\\' || i + 1 == text.size()) {
            bytes += text[i];
            continue;
        }
        const char c = text[++i];
        // Two hex digits must follow the x; with fewer, the x is kept as a plain character.
        if (c == 'x' && i + 2 < text.size()) {
            bytes += static_cast<char>(std::stoi(text.substr(i + 1, 2), nullptr, 16));
            i += 2;
        } else {
            bytes += c == 'r' ? '\r' : c == 'n' ? '\n' : c == 't' ? '\t' : c;
        }
    }
    return bytes;
}

}  // namespace

TEST_F(CliStreams, VerboseTracesEachLineOnTheStandardErrorAlone)
{
    struct Case {
        const char *arguments;
        qxsim::Simulator *instrument;
    };
    const Case cases[] = {
        {"{QX50} identify", memory.get()},
        {"{QX50} memory --format json", memory.get()},
        {"{QX50} read-memory --objects 4 -o -", memory.get()},
        {"{QX62} bursts list", family.get()},
    };
    // Matches a trace such as "[  12.345] > text": the seconds with three decimals, the direction
    // (> for a line sent, < for a line received), then the escaped bytes.
    const std::regex traced(R"(\[ *(\d+\.\d{3})\] ([<>]) (.*))");
    for (const Case &c : cases) {
        SCOPED_TRACE(c.arguments);
        c.instrument->clearReceived();
        const CliResult verbose = cli(std::string("-v ") + c.arguments);
        ASSERT_EQ(verbose.status, 0) << verbose.err;
        // Taken right after the verbose run, before the plain run adds to what the simulator
        // recorded.
        const std::vector<std::string> commands = c.instrument->commands();
        const std::string replies = c.instrument->sent();
        const CliResult plain = cli(c.arguments);
        ASSERT_EQ(plain.status, 0) << plain.err;
        // --verbose changes nothing on the standard output.
        EXPECT_EQ(verbose.out, plain.out);

        std::vector<std::string> sent;
        std::string received;
        double last = 0;
        std::istringstream lines(verbose.err);
        for (std::string line; std::getline(lines, line);) {
            std::smatch m;
            // Any other line must be something the plain run also writes on the standard error.
            if (!std::regex_match(line, m, traced)) {
                // What the command says beside its result.
                EXPECT_NE(plain.err.find(line), std::string::npos) << line;
                continue;
            }
            const double seconds = std::stod(m[1]);
            // The times never go backwards and stay under a minute.
            EXPECT_GE(seconds, last) << line;
            EXPECT_LT(seconds, 60.0) << line;
            last = seconds;
            const std::string bytes = unescaped(m[3]);
            // One trace line per instrument line: the newline ending each received line is added
            // back below, so the replies compare as the bytes the simulator sent.
            EXPECT_EQ(bytes.find_first_of("\n"), std::string::npos) << line;
            if (m[2] == ">")
                sent.push_back(bytes);
            else
                received += bytes + "\n";
        }
        // Every line the instrument got and every byte it gave, in order, as they were.
        EXPECT_EQ(sent, commands);
        EXPECT_EQ(received, replies);
    }
    // -q and -v together are a usage error that names --quiet.
    const CliResult both = cli("-q {QX50} identify -v");
    EXPECT_EQ(both.status, 2);
    EXPECT_EQ(both.out, "");
    EXPECT_NE(both.err.find("--quiet"), std::string::npos) << both.err;
}
