// SPDX-License-Identifier: GPL-3.0-or-later
#include "../support/cli_run.h"
#include "tests/qx6x/bytes.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <cmath>
#include <limits>
#include <optional>
#include <sstream>
#include <vector>

namespace {

// Non-finite samples that Expect counts as skipped rather than kept: kA holds one NaN and one
// infinity, and kD holds one negative infinity.
constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();
constexpr double kInf = std::numeric_limits<double>::infinity();

// One burst as the test writes it into the document: the delay between samples, the samples
// themselves, and the instrument's own min, max and average. The CLI must echo those three under
// "instrument" exactly, without recomputing them.
struct HandBurst {
    std::string name;
    double measDelay;
    std::vector<double> values;
    // Every burst shares these defaults. The JSON and CSV checks expect 0.0125 to come out as
    // 0.012500000000000001, which is that double printed to 17 significant digits.
    double min = 0.0121, max = 0.0125, avg = 0.0123;
};

// Appends one burst object to b field by field. Only the name, the sample count, the delay, the
// instrument figures and the samples vary. Every other field holds the same fixed value for every
// burst.
void WriteBurst(Qx6Bytes &b, const HandBurst &burst)
{
    b.base(burst.name);
    // The second u32 is the sample count, so it must equal the number of samples the loop below
    // writes, or the reader will misalign.
    b.u32(1).u32(static_cast<std::uint32_t>(burst.values.size())).u32(0).f64(0.0).u32(4);
    b.f64(0.25).u32(0).f64(burst.measDelay).f64(burst.min).f64(burst.max).f64(burst.avg);
    b.f64(20.0).f64(0.4).f64(0.0).u8(2).u8(2).u8(2).u8(2).u8(2).u32(2);
    // Each sample is an f64 followed by two single-byte fields.
    for (double v : burst.values)
        b.f64(v).u8(2).u8(4);
}

// The root holds burst "A", folder "Été" (Windows-1252) and burst "D"; the folder holds an
// empty burst "B" and burst "C" whose delay is 0 (no time base).
const HandBurst kA{"A", 0.5, {0.0121, kNaN, 0.0125, 0.0123, kInf, 0.0122, 0.0124}};
// An empty burst: its count is 0 and every computed figure is expected as null.
const HandBurst kB{"B", 1.0, {}};
// A delay of 0 means no sample has a time. Its seconds stays null, and any --from or --to window
// drops all of its samples.
const HandBurst kC{"C", 0.0, {1.5, 2.5, 2.0}};
// The spread is tiny next to the values. The kept samples differ from 1e-5 by +1, -1, +3 and 0
// (×1e-9), so the mean is 1e-5 + 0.75e-9 and the stddev is about 1.71e-9. A relative 1e-9 check on
// that stddev needs an accurate two-pass sum.
const HandBurst kD{"D", 0.1, {1e-5 + 1e-9, 1e-5 - 1e-9, 1e-5 + 3e-9, -kInf, 1e-5}};

// Builds the document depth-first. The root is written with 3 children: A, the folder holding B
// and C, then D. Each burst after the first reuses class 1 through a class tag instead of
// repeating the class name.
std::string Qx6File()
{
    Qx6Bytes b;
    b.base("Folders Root").u16(3);
    b.newClass("CBurst");  // class 1
    WriteBurst(b, kA);     // object 2
    b.newClass("CRep").base("\xC9t\xE9").u16(2);  // class 3, object 4
    // Tag 0x8001 names the already-seen class 1 (CBurst), so B, C and D are read as new bursts of
    // that class.
    b.u16(0x8001);
    WriteBurst(b, kB);
    b.u16(0x8001);
    WriteBurst(b, kC);
    // D follows the folder's two children, so it falls back into the root as its third child.
    b.u16(0x8001);
    WriteBurst(b, kD);
    return b.data;
}

// Expected figures for one row. Any optional left empty must appear as JSON null (see
// ExpectFigure).
struct Figures {
    std::size_t count = 0, skipped = 0;
    // min, max and mean are set only when a value is kept, stddev only with two or more, and
    // seconds only with a positive delay.
    std::optional<double> min, max, mean, stddev, seconds;
};

// Two passes in long double over the values whose times k x delay lie in [from, to].
Figures Expect(const HandBurst &burst, std::optional<double> from = {},
               std::optional<double> to = {})
{
    Figures f;
    std::vector<double> kept;
    std::optional<std::size_t> first, last;
    for (std::size_t k = 0; k < burst.values.size(); ++k) {
        // Sample k lies at k × delay. For kA, with delay 0.5, sample 3 lies at 1.5 s.
        const double t = static_cast<double>(k) * burst.measDelay;
        // With a window asked for and no positive delay, samples are dropped without counting as
        // skipped. This is why kC with --to 100 keeps nothing.
        if ((from || to) && !(burst.measDelay > 0))
            continue;
        // Both bounds are inclusive. A sample outside the window is neither kept nor skipped.
        if ((from && t < *from) || (to && t > *to))
            continue;
        // Only non-finite samples inside the window count as skipped. kA's NaN at index 1 and
        // infinity at index 4 give skipped 2 and count 5.
        if (!std::isfinite(burst.values[k])) {
            ++f.skipped;
            continue;
        }
        kept.push_back(burst.values[k]);
        // first holds the earliest kept index and last the latest. A skipped sample moves neither
        // of them.
        first = first.value_or(k);
        last = k;
    }
    f.count = kept.size();
    if (kept.empty())
        return f;
    // The sum runs in long double, so the reference is more precise than a plain double sum.
    long double sum = 0;
    f.min = f.max = kept[0];
    for (double v : kept) {
        sum += v;
        f.min = std::min(*f.min, v);
        f.max = std::max(*f.max, v);
    }
    const long double mean = sum / kept.size();
    f.mean = static_cast<double>(mean);
    // This is the sample deviation with an n − 1 divisor. A lone value has none, which is why the
    // CSV row for "Two" leaves stddev empty.
    if (kept.size() > 1) {
        long double squares = 0;
        for (double v : kept)
            squares += (v - mean) * (v - mean);
        f.stddev = static_cast<double>(std::sqrt(squares / (kept.size() - 1)));
    }
    // seconds is the time from the first to the last kept sample. For kA: 6 × 0.5 − 0 × 0.5 = 3.0,
    // which is what the CSV test reads.
    if (burst.measDelay > 0)
        f.seconds = static_cast<double>(*last) * burst.measDelay -
                    static_cast<double>(*first) * burst.measDelay;
    return f;
}

// A missing expectation requires JSON null. Otherwise the value must be a number within a relative
// 1e-9 of the expectation.
void ExpectFigure(const nlohmann::json &actual, std::optional<double> expected,
                  const std::string &what)
{
    if (!expected) {
        EXPECT_TRUE(actual.is_null()) << what << ": " << actual;
        return;
    }
    ASSERT_TRUE(actual.is_number()) << what << ": " << actual;
    // The tolerance scales with the expected value. An expected 0, such as the span of a single
    // value, must therefore match exactly.
    EXPECT_NEAR(actual.get<double>(), *expected, 1e-9 * std::fabs(*expected)) << what;
}

// Checks one JSON burst row. Counts must match exactly, computed figures within tolerance, and
// span must equal max − min whenever any value was kept.
void ExpectRow(const nlohmann::json &row, const std::string &path, const HandBurst &burst,
               const Figures &f)
{
    EXPECT_EQ(row["path"], path);
    EXPECT_EQ(row["count"], f.count) << path;
    EXPECT_EQ(row["skipped"], f.skipped) << path;
    ExpectFigure(row["min"], f.min, path + " min");
    ExpectFigure(row["max"], f.max, path + " max");
    ExpectFigure(row["mean"], f.mean, path + " mean");
    ExpectFigure(row["stddev"], f.stddev, path + " stddev");
    ExpectFigure(row["span"], f.min ? std::optional(*f.max - *f.min) : std::nullopt,
                 path + " span");
    ExpectFigure(row["seconds"], f.seconds, path + " seconds");
    // The instrument figures are copied from the file, not computed, so they are compared exactly.
    EXPECT_EQ(row["instrument"]["min"], burst.min);
    EXPECT_EQ(row["instrument"]["max"], burst.max);
    EXPECT_EQ(row["instrument"]["mean"], burst.avg);
}

// Without a path argument every burst is listed in depth-first order. Each path joins the folder
// name, converted from Windows-1252 to UTF-8, and the burst name with '/'.
TEST(CliStats, BurstsOfTheWholeTreeDepthFirst)
{
    TempFolder dir;
    writeWholeFile(dir / "doc.qx6", Qx6File());
    const CliResult r = runCli("stats " + dir / "doc.qx6" + " --format json");
    ASSERT_EQ(r.status, 0) << r.err;
    const auto rows = nlohmann::json::parse(r.out)["bursts"];
    ASSERT_EQ(rows.size(), 4u) << r.out;
    ExpectRow(rows[0], "A", kA, Expect(kA));
    ExpectRow(rows[1], "\xC3\x89t\xC3\xA9/B", kB, Expect(kB));
    ExpectRow(rows[2], "\xC3\x89t\xC3\xA9/C", kC, Expect(kC));
    ExpectRow(rows[3], "D", kD, Expect(kD));
    // Checks the raw text, because parsing the JSON would hide how many digits were printed.
    EXPECT_NE(r.out.find("\"max\": 0.012500000000000001"), std::string::npos)
        << "17 significant digits: " << r.out;
}

// Each case adds a window or a path. The third case shows that path matching ignores case,
// including accented letters. The second shows that naming a folder selects every burst inside it.
TEST(CliStats, TimeWindowAndPath)
{
    TempFolder dir;
    writeWholeFile(dir / "doc.qx6", Qx6File());
    struct {
        std::string arguments;
        std::vector<std::pair<std::string, Figures>> rows;
    } cases[] = {
        {"--from 0.5 --to 2.5",
         {{"A", Expect(kA, 0.5, 2.5)},
          {"\xC3\x89t\xC3\xA9/B", Expect(kB, 0.5, 2.5)},
          {"\xC3\x89t\xC3\xA9/C", Expect(kC, 0.5, 2.5)},
          {"D", Expect(kD, 0.5, 2.5)}}},
        {"'\xC3\x89t\xC3\xA9' --to 100", {{"\xC3\x89t\xC3\xA9/B", Expect(kB)}, {"\xC3\x89t\xC3\xA9/C", Expect(kC, {}, 100.0)}}},
        {"\xC3\xA9t\xC3\xA9/c", {{"\xC3\x89t\xC3\xA9/C", Expect(kC)}}},
        {"A --from 1.5", {{"A", Expect(kA, 1.5)}}},
        {"D --from 0.1 --to 0.3", {{"D", Expect(kD, 0.1, 0.3)}}},
    };
    for (const auto &c : cases) {
        const CliResult r = runCli("stats " + dir / "doc.qx6" + " " + c.arguments + " --format json");
        ASSERT_EQ(r.status, 0) << c.arguments << ": " << r.err;
        const auto rows = nlohmann::json::parse(r.out)["bursts"];
        ASSERT_EQ(rows.size(), c.rows.size()) << c.arguments << ": " << r.out;
        for (std::size_t i = 0; i < rows.size(); ++i) {
            // The burst is found from the last path component, so "Été/C" maps back to kC.
            const std::string name = c.rows[i].first.substr(c.rows[i].first.rfind('/') + 1);
            const HandBurst &burst = name == "A" ? kA : name == "B" ? kB : name == "C" ? kC : kD;
            ExpectRow(rows[i], c.rows[i].first, burst, c.rows[i].second);
        }
    }
    // kC has delay 0, so even the wide window [−∞, 100] keeps none of its samples.
    EXPECT_EQ(Expect(kC, {}, 100.0).count, 0u) << "no time base: the window keeps nothing";
    // In double, 3 × 0.1 is 0.30000000000000004, just above 0.3. Only indices 1 and 2 of kD fall
    // inside the window.
    EXPECT_EQ(Expect(kD, 0.1, 0.3).count + Expect(kD, 0.1, 0.3).skipped, 2u)
        << "0.1 x 3 lies above 0.3";
}

TEST(CliStats, CsvAndTextForms)
{
    TempFolder dir;
    writeWholeFile(dir / "doc.qx6", Qx6File());
    // With -o the CSV goes to the file, so stdout must stay empty.
    const CliResult csv = runCli("stats " + dir / "doc.qx6" + " A --format csv -o " + dir / "a.csv");
    ASSERT_EQ(csv.status, 0) << csv.err;
    EXPECT_EQ(csv.out, "");
    const std::string text = readWholeFile(dir / "a.csv");
    const std::string header = "path,count,skipped,min,max,mean,stddev,span,seconds,"
                               "instrument.min,instrument.max,instrument.mean\r\n";
    ASSERT_EQ(text.substr(0, header.size()), header);
    std::vector<std::string> fields;
    // Drops the header and the closing CRLF, then splits the single data row on commas. This
    // assumes no field contains a comma.
    std::stringstream row(text.substr(header.size(), text.size() - header.size() - 2));
    for (std::string field; std::getline(row, field, ',');)
        fields.push_back(field);
    ASSERT_EQ(fields.size(), 12u) << text;
    const Figures f = Expect(kA);
    EXPECT_EQ(fields[0], "A");
    // kA keeps 5 samples and skips its NaN and infinity.
    EXPECT_EQ(fields[1], "5");
    EXPECT_EQ(fields[2], "2");
    EXPECT_NEAR(std::stod(fields[5]), *f.mean, 1e-9 * *f.mean);
    EXPECT_NEAR(std::stod(fields[6]), *f.stddev, 1e-9 * *f.stddev);
    // Field 8 is seconds: 6 × 0.5 for kA's last kept index 6.
    EXPECT_EQ(std::stod(fields[8]), 3.0);

    const CliResult empty = runCli("stats " + dir / "doc.qx6" + " '\xC3\x89t\xC3\xA9/B' --format csv");
    // An empty burst prints 0 counts and leaves every computed column blank. Its instrument
    // figures still appear, to 17 significant digits.
    EXPECT_EQ(empty.out, header + "\xC3\x89t\xC3\xA9/B,0,0,,,,,,,0.0121,0.012500000000000001,0.0123\r\n");

    // In the display unit (mOhm) with the user's separator.
    const CliResult table = runCli("stats " + dir / "doc.qx6" + " A");
    ASSERT_EQ(table.status, 0) << table.err;
    // 12.1 is kA's minimum, 0.0121 Ohm, times 1000.
    EXPECT_NE(table.out.find("12.1"), std::string::npos) << table.out;
    EXPECT_NE(table.out.find("mOhm"), std::string::npos) << table.out;
}

// Status 1 marks failures while running: a missing or truncated file, an unknown path, or a
// reversed window. Status 2 marks bad usage. In every case stderr must name the culprit and stdout
// must stay empty.
TEST(CliStats, Errors)
{
    TempFolder dir;
    writeWholeFile(dir / "doc.qx6", Qx6File());
    // Only the first 40 bytes are kept, so reading stops partway through the document.
    writeWholeFile(dir / "broken.qx6", Qx6File().substr(0, 40));
    struct {
        std::string arguments;
        int status;
        std::string message;
    } cases[] = {
        {dir / "missing.qx6", 1, "missing.qx6"},
        {dir / "broken.qx6", 1, "broken.qx6"},
        {dir / "doc.qx6" + " Nowhere", 1, "Nowhere"},
        {dir / "doc.qx6" + " --from 3 --to 1", 1, "--from"},
        {dir / "doc.qx6" + " --format xml", 2, "--format"},
        {dir / "doc.qx6" + " --from soon", 2, "--from"},
        {"", 2, "FILE"},
    };
    for (const auto &c : cases) {
        const CliResult r = runCli("stats " + c.arguments);
        EXPECT_EQ(r.status, c.status) << c.arguments << ": " << r.err;
        EXPECT_NE(r.err.find(c.message), std::string::npos) << c.arguments << ": " << r.err;
        EXPECT_EQ(r.out, "") << c.arguments;
    }
}

}  // namespace

namespace {

// One test record of a .d50 object: the range byte, the raw measured integer, and an active and
// crossed flag for each of two thresholds.
struct HandTest {
    std::uint8_t range;
    std::uint32_t measured;
    std::uint8_t active1 = 0, crossed1 = 0, active2 = 0, crossed2 = 0;
};

// The document bytes of a .d50 file, field by field.
std::string D50File(const std::vector<std::pair<std::string, std::vector<HandTest>>> &objects)
{
    Qx6Bytes b;
    // A header line, then the object count as 16 bits.
    b.str("ZARN,KELVANE,0,B.05\n").u16(static_cast<std::uint16_t>(objects.size()));
    std::uint8_t number = 0;
    for (const auto &[name, tests] : objects) {
        // Objects are numbered from 1. Each test repeats its object's number and its own 1-based
        // number.
        ++number;
        b.u32(0).str(name).u16(static_cast<std::uint16_t>(tests.size()));
        std::uint8_t testNumber = 0;
        for (const HandTest &t : tests) {
            b.u8(number).u8(++testNumber).u8(1).u8(t.range);
            b.u32(100).u8(1).u8(t.active1).u8(0).u8(2).u8(t.crossed1);
            b.u32(200).u8(0).u8(t.active2).u8(0).u8(2).u8(t.crossed2);
            b.u8(0).u8(0).u8(0).u8(0);
            // The measured value is the fourth u32 in this group, just before an empty text.
            b.u32(2000).u32(2000).u32(393).u32(t.measured).u32(0).str("");
        }
    }
    return b.data;
}

TEST(CliStats, ObjectsOfAQx50Document)
{
    TempFolder dir;
    writeWholeFile(dir / "site.d50",
                   D50File({{"Obj n\xB0"
                             "1",
                             {{1, 12345, 1, 1},           // 1.2345 mOhm, threshold 1 crossed
                              {5, 2000, 0, 1, 1, 1},      // 2 Ohm; threshold 1 off, 2 crossed
                              {7, 0xFF07, 1, 1, 1, 1},    // Err7 that crossed both
                              {2, 500, 1, 0}}},           // 0.5 mOhm
                            {"Empty", {}},
                            {"Two", {{6, 150, 0, 0, 1, 0}}}}));  // 1.5 Ohm
    const CliResult r = runCli("stats " + dir / "site.d50" + " --format json");
    ASSERT_EQ(r.status, 0) << r.err;
    const auto rows = nlohmann::json::parse(r.out)["objects"];
    ASSERT_EQ(rows.size(), 4u) << r.out;

    // Expected figures per object. The final "*" row totals the whole document: 5 tests, 4 values.
    struct Row {
        std::string object;
        std::size_t tests, count, errors, crossed1, crossed2;
        std::vector<double> values;
    } expected[] = {
        {"Obj n\xC2\xB0"
         "1",
         4, 3, 1, 2, 2, {0.0012345, 2.0, 0.0005}},
        {"Empty", 0, 0, 0, 0, 0, {}},
        {"Two", 1, 1, 0, 0, 0, {1.5}},
        {"*", 5, 4, 1, 2, 2, {0.0012345, 2.0, 0.0005, 1.5}},
    };
    for (std::size_t i = 0; i < rows.size(); ++i) {
        const Row &e = expected[i];
        const auto &row = rows[i];
        EXPECT_EQ(row["object"], e.object);
        EXPECT_EQ(row["tests"], e.tests) << e.object;
        EXPECT_EQ(row["count"], e.count) << e.object;
        EXPECT_EQ(row["errors"], e.errors) << e.object;
        EXPECT_EQ(row["crossed1"], e.crossed1) << e.object;
        EXPECT_EQ(row["crossed2"], e.crossed2) << e.object;
        // The values go through Expect with delay 1.0 only to get min, max, mean and stddev.
        // Seconds is not checked for objects.
        const HandBurst asSeries{e.object, 1.0, e.values};
        const Figures f = Expect(asSeries);
        ExpectFigure(row["min"], f.min, e.object + " min");
        ExpectFigure(row["max"], f.max, e.object + " max");
        ExpectFigure(row["mean"], f.mean, e.object + " mean");
        ExpectFigure(row["stddev"], f.stddev, e.object + " stddev");
        ExpectFigure(row["span"], f.min ? std::optional(*f.max - *f.min) : std::nullopt,
                     e.object + " span");
    }

    const CliResult one = runCli("stats " + dir / "site.d50" + " Two --format csv");
    ASSERT_EQ(one.status, 0) << one.err;
    // Selecting one object still ends the CSV with the "*" row for the whole document. A single
    // value gives an empty stddev and a span of 0.
    EXPECT_EQ(one.out.substr(0, one.out.find("*")),
              "object,tests,count,errors,crossed1,crossed2,min,max,mean,stddev,span\r\n"
              "Two,1,1,0,0,0,1.5,1.5,1.5,,0\r\n")
        << "a lone value has no standard deviation";
    EXPECT_EQ(one.out.substr(one.out.find("*"), 13), "*,5,4,1,2,2,0") << "the whole document";

    const CliResult text = runCli("stats " + dir / "site.d50");
    ASSERT_EQ(text.status, 0) << text.err;
    EXPECT_NE(text.out.find("Obj n\xC2\xB0"
                            "1"),
              std::string::npos)
        << text.out;

    const CliResult unknown = runCli("stats " + dir / "site.d50" + " Nobody");
    EXPECT_EQ(unknown.status, 1);
    EXPECT_NE(unknown.err.find("Nobody"), std::string::npos) << unknown.err;
    // A .d50 document has no sample times, so a window is a usage error (status 2).
    EXPECT_EQ(runCli("stats " + dir / "site.d50" + " --from 1").status, 2);
}

}  // namespace
