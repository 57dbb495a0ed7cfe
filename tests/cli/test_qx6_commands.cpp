// SPDX-License-Identifier: GPL-3.0-or-later
#include "../support/cli_run.h"
#include "tests/qx6x/bytes.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

namespace {

// 2000-01-01 18:00 as an OLE date.
constexpr double kDate = 36526.75;

// Writes a configuration record with Qx6Bytes' chained writers; only `current` and `carrier` vary,
// and the tests rely on the other bytes only through the texts the CLI prints from them.
std::string Record(std::uint32_t current, std::uint16_t carrier)
{
    Qx6Bytes r;
    r.u32(current).u32(3).u32(1).u32(0).u32(3).f64(100.0).u32(2).u32(0).u16(0);
    r.f64(0.5).f64(0.5).f64(1.0).u16(0).u16(carrier);
    r.u32(0)
        .u32(0)
        .u32(0)
        .f64(100.0)
        .u32(2)
        .u32(0)
        .u32(0)
        .f64(25.0)
        .f64(60.0)
        .u32(0)
        .f64(0.4)
        .u32(10)
        .u32(0);
    r.u32(1).f64(11000.0).u32(1).f64(100.0).u32(1).u32(0).f64(-100.0).u32(1).f64(1.0).u32(1);
    r.f64(250.0).u32(1).f64(0.0).u32(1).f64(1000.0).f64(1.0).u32(0);
    return r.data;
}

// The root holds configuration "Cnf1" (difference function on) and folder "Mesures été"
// (Windows-1252), which holds burst "B_01" of three measurements.
std::string HandMadeFile()
{
    // The u16 written after the root (2) and after the folder (1) equal the number of elements
    // written after each.
    Qx6Bytes b;
    b.base("Folders Root", kDate).u16(2);
    b.newClass("CQX6x").base("Cnf1", kDate).raw(Record(1, 1));
    // The name is written in Windows-1252; the CLI prints it and matches paths against it in
    // UTF-8, as the expected outputs show.
    b.newClass("CRep").base("Mesures \xE9t\xE9", kDate).u16(1);
    b.newClass("CBurst").base("B_01", kDate);
    b.u32(1).u32(3).u32(2).f64(0.0).u32(4).f64(0.25).u32(1).f64(0.5);
    // describe shows these as minimum 12.1, maximum 12.5 and average 12.3 mOhm, 21.25 as an
    // ambient 21.2 °C and 0.393 as Tc.
    for (double v : {0.0121, 0.0125, 0.0123, 21.25, 0.393, 0.0})
        b.f64(v);
    b.u8(2).u8(2).u8(2).u8(2).u8(2).u32(2);
    // Each value is followed by two bytes that the CSV shows as unit_code and decimals: 0.012345
    // with 2,4 is "mOhm,2,4", 5.0 with 1,0 is "Ohm,1,0", 1500.0 with 0,3 is "kOhm,0,3".
    b.f64(0.012345).u8(2).u8(4).f64(5.0).u8(1).u8(0).f64(1500.0).u8(0).u8(3);
    return b.data;
}

// Each listed line holds the name, kind, date and summary, separated by tabs; a second argument
// lists inside that folder.
TEST(CliQx6, LsListsAFolder)
{
    TempFolder dir;
    writeWholeFile(dir / "doc.qx6", HandMadeFile());
    const CliResult root = runCli("ls " + dir / "doc.qx6");
    EXPECT_EQ(root.status, 0) << root.err;
    EXPECT_EQ(root.out, "Cnf1\tConfiguration\t2000-01-01 18:00:00\tCurrent :  100 uA Continuous - "
                        "Range :  200 Ohm - "
                        "Measurements cycle :  Unlimited - Delay: 0.5 s - Current setting time: "
                        "0.5 s - Delay between "
                        "measurements: 1.0 s\n"
                        "Mesures \xC3\xA9t\xC3\xA9\tFolder\t2000-01-01 18:00:00\tFolder\n");

    const CliResult folder = runCli("ls " + dir / "doc.qx6" + " 'Mesures \xC3\xA9t\xC3\xA9'");
    EXPECT_EQ(folder.status, 0) << folder.err;
    EXPECT_EQ(
        folder.out,
        "B_01\tBurst\t2000-01-01 18:00:00\t3 measurements - Delay between measurements: 0.5 s - "
        "Current: 100 mA - Pulsed - Rref= 0.25 Ohm\"\n");

    // A configuration holds no elements, so listing it fails, and a path that does not exist is
    // named in the error.
    EXPECT_NE(runCli("ls " + dir / "doc.qx6" + " Cnf1").status, 0)
        << "a configuration is not a folder";
    const CliResult missing = runCli("ls " + dir / "doc.qx6" + " Nothing/Here");
    EXPECT_NE(missing.status, 0);
    EXPECT_NE(missing.err.find("Nothing/Here"), std::string::npos) << missing.err;
}

// Without --instrument the configuration is described without "Special function:"; with QX62 the
// description ends with it.
TEST(CliQx6, DescribeFollowsTheInstrument)
{
    TempFolder dir;
    writeWholeFile(dir / "doc.qx6", HandMadeFile());
    const CliResult qx61 = runCli("describe " + dir / "doc.qx6" + " Cnf1");
    EXPECT_EQ(qx61.status, 0) << qx61.err;
    EXPECT_EQ(qx61.out.find("Special function:"), std::string::npos);
    EXPECT_NE(qx61.out.find("Temp\xC3\xA9rature compensation:\tOFF\r\n"), std::string::npos)
        << qx61.out;

    const CliResult qx62 = runCli("--instrument QX62 describe " + dir / "doc.qx6" + " Cnf1");
    // The last 30 characters are exactly the 17 of "Special function:", a tab, the 10 of
    // "Difference" and "\r\n".
    EXPECT_EQ(qx62.out.substr(qx62.out.size() - 30), "Special function:\tDifference\r\n");

    // The lower-case path still finds "Mesures été/B_01": matching ignores case.
    const CliResult burst =
        runCli("describe " + dir / "doc.qx6" + " 'mesures \xC3\xA9t\xC3\xA9/b_01'");
    EXPECT_EQ(burst.status, 0) << burst.err;
    // Each value keeps its own decimals: 0.012345 Ohm becomes 12.3450 mOhm with 4 decimals, 1500
    // becomes 1.500 kOhm with 3, and times advance by the burst's 0.5 s delay.
    EXPECT_EQ(burst.out,
              "Burst\tB_01\r\n\r\n"
              "Measurements Cycle:\t3 measurements - Delay between measurements: 0.5 s\r\n"
              "Current:\t100 mA - Pulsed - Rref= 0.25 Ohm\r\n"
              "Measurements type:\tR @ 20\xC2\xB0"
              "C - Tc = 0.393 %/\xC2\xB0"
              "C\r\n"
              "Ambiant Temp\xC3\xA9rature:\t21.2 \xC2\xB0"
              "C\r\n\r\n"
              "Maximum:\t12.5     mOhm\r\n"
              "Minimum:\t12.1     mOhm\r\n"
              "Average:\t12.3     mOhm\r\n\r\n"
              "Measurements List:\t\r\n"
              "     0.0 s\t 12.3450\tmOhm\r\n"
              "     0.5 s\t       5\t Ohm\r\n"
              "     1.0 s\t   1.500\tkOhm\r\n");

    // The root's description is that of the configuration directly in it followed by "\r\n\r\n";
    // the folder adds nothing.
    const CliResult root = runCli("describe " + dir / "doc.qx6");
    EXPECT_EQ(root.out, qx61.out + "\r\n\r\n")
        << "the root describes the configurations directly in it";
}

TEST(CliQx6, ConvertToEachFormat)
{
    TempFolder dir;
    const std::string file = HandMadeFile();
    writeWholeFile(dir / "doc.qx6", file);
    // Converting .qx6 to .qx6 gives back exactly the bytes it read.
    ASSERT_EQ(runCli("convert " + dir / "doc.qx6" + " " + dir / "again.qx6").status, 0);
    EXPECT_EQ(readWholeFile(dir / "again.qx6"), file);

    // One CSV row per measurement, with time_s equal to index times 0.5 s.
    ASSERT_EQ(runCli("convert " + dir / "doc.qx6" + " " + dir / "doc.csv").status, 0);
    EXPECT_EQ(readWholeFile(dir / "doc.csv"),
              "folder,burst,burst_number,index,time_s,value_ohm,unit,unit_code,decimals\r\n"
              "Mesures \xC3\xA9t\xC3\xA9,B_01,1,0,0,0.012345,mOhm,2,4\r\n"
              "Mesures \xC3\xA9t\xC3\xA9,B_01,1,1,0.5,5,Ohm,1,0\r\n"
              "Mesures \xC3\xA9t\xC3\xA9,B_01,1,2,1,1500,kOhm,0,3\r\n");

    ASSERT_EQ(runCli("convert " + dir / "doc.qx6" + " " + dir / "doc.json").status, 0);
    const auto json = nlohmann::json::parse(readWholeFile(dir / "doc.json"));
    EXPECT_EQ(json["format"], "qx6");
    const auto &root = json["root"];
    EXPECT_EQ(root["name"], "Folders Root");
    EXPECT_EQ(root["created"]["oleDate"], kDate);
    EXPECT_EQ(root["elements"][0]["configuration"]["differenceOn"], 1);
    EXPECT_EQ(root["elements"][0]["configuration"]["lim2Value"], -100.0);
    // The folder is the root's second element, and its burst is the folder's first.
    const auto &burst = root["elements"][1]["elements"][0]["burst"];
    EXPECT_EQ(root["elements"][1]["name"], "Mesures \xC3\xA9t\xC3\xA9");
    EXPECT_EQ(burst["ref15"], 0);
    EXPECT_EQ(burst["measType"], 2);
    EXPECT_EQ(burst["values"], nlohmann::json({0.012345, 5.0, 1500.0}));
    EXPECT_EQ(burst["valueDecimals"], nlohmann::json({4, 0, 3}));

    // A .qx6 has no .d50 form, so this conversion is a usage error.
    EXPECT_EQ(runCli("convert " + dir / "doc.qx6" + " " + dir / "doc.d50").status, 2);
}

TEST(CliQx6, DamagedFileIsNamedAndLeftAlone)
{
    TempFolder dir;
    // Cut after 300 bytes, the file ends partway through its elements.
    const std::string damaged = HandMadeFile().substr(0, 300);
    writeWholeFile(dir / "cut.qx6", damaged);
    for (const char *command : {"ls", "describe"}) {
        const CliResult r = runCli(std::string(command) + " " + dir / "cut.qx6");
        EXPECT_EQ(r.status, 1) << command;
        EXPECT_NE(r.err.find("cut.qx6"), std::string::npos) << r.err;
        EXPECT_NE(r.err.find("ends early"), std::string::npos) << r.err;
    }
    // Converting the damaged file onto itself fails and leaves its bytes as they were.
    const CliResult convert = runCli("convert " + dir / "cut.qx6" + " " + dir / "cut.qx6");
    EXPECT_EQ(convert.status, 1);
    EXPECT_EQ(readWholeFile(dir / "cut.qx6"), damaged);
}

TEST(CliQx6, PrintWritesTheDescriptionUnderItsFolder)
{
    TempFolder dir;
    writeWholeFile(dir / "doc.qx6", HandMadeFile());
    const CliResult burst = runCli("print " + dir / "doc.qx6" +
                                   " 'mesures \xC3\xA9t\xC3\xA9/b_01' -o " + dir / "burst.pdf");
    ASSERT_EQ(burst.status, 0) << burst.err;
    const std::string text = pdfText(dir / "burst.pdf");
    // The page header names the file, the folder holding the burst and the page count.
    EXPECT_NE(text.find("doc.qx6 - Mesures \xC3\xA9t\xC3\xA9 - Page 1/1"), std::string::npos)
        << text;
    const std::size_t first = text.find("Burst");
    EXPECT_NE(first, std::string::npos) << text;
    // The description comes first, then the measurements in time order.
    EXPECT_GT(text.find("1.0 s"), text.find("0.5 s"));
    EXPECT_GT(text.find("0.5 s"), first);

    const CliResult root = runCli("print " + dir / "doc.qx6" + " -o " + dir / "root.pdf");
    ASSERT_EQ(root.status, 0) << root.err;
    EXPECT_NE(pdfText(dir / "root.pdf").find("doc.qx6 - Folders Root - Page 1/1"),
              std::string::npos);

    // A missing element fails with 1; --columns given for a configuration is a usage error, 2;
    // neither creates x.pdf.
    EXPECT_EQ(runCli("print " + dir / "doc.qx6" + " Nothing -o " + dir / "x.pdf").status, 1);
    EXPECT_EQ(runCli("print " + dir / "doc.qx6" + " Cnf1 --columns all -o " + dir / "x.pdf").status,
              2);
    EXPECT_FALSE(std::filesystem::exists(dir / "x.pdf"));
}

}  // namespace
