// SPDX-License-Identifier: GPL-3.0-or-later
#include "../support/cli_run.h"
#include "tests/qx50/bytes.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <nlohmann/json.hpp>

namespace {

// Object 3 "Obj n°3" (Windows-1252) with two tests, then an empty object "B".
// Test 1: range 1, Unselfic, 5 digits, threshold 1 active high 0.5000 Ohm-shifted,
// compensation on (copper, measured ambient, Celsius), comment "été".
// Test 2: range 7, Auto, error code 7, nothing else.
std::string handMadeFile(std::string_view header = "ZARN,KELVANE,0,B.05\n", bool oldVersion = false)
{
    // The builder appends each field in file order and bytes() returns the whole file; the comment
    // above gives what the fields hold.
    D50Bytes b;
    b.str(header).count(2);
    // The literal is split after \xB0 because a hex escape takes every hex digit that follows it,
    // and 3 is one.
    b.u32(0)
        .str("Obj n\xB0"
             "3")
        .count(2);
    b.u8(3).u8(1).u8(1).u8(1);
    // The older format has one more byte in each test record; convert drops it, so converting
    // handMadeFile("Z.00", true) gives the bytes of handMadeFile().
    if (oldVersion)
        b.u8(0);
    b.u32(5).u8(1).u8(1).u8(1).u8(4).u8(0);
    b.u32(0).u8(0).u8(0).u8(0).u8(0).u8(0);
    b.u8(1).u8(1).u8(1).u8(0);
    // As the outputs below show, 2000 and 2150 come out as 20.0 and 21.5 degrees, 393 as 3.93 e-3,
    // and the fourth value, 5, as the measure 0.0005 mOhm.
    b.u32(2000).u32(2150).u32(393).u32(5).u32(0).str("\xE9t\xE9");
    b.u8(3).u8(2).u8(3).u8(7);
    if (oldVersion)
        b.u8(0);
    b.u32(0).u8(0).u8(0).u8(0).u8(0).u8(0);
    b.u32(0).u8(0).u8(0).u8(0).u8(0).u8(0);
    b.u8(0).u8(0).u8(0).u8(0);
    // In the second test the measure field holds 0xFF07, which JSON reports as measured and the
    // text outputs show as Err7.
    b.u32(0).u32(0).u32(0).u32(0xFF07).u32(0).str("");
    b.u32(0).str("B").count(0);
    return b.bytes();
}

// The title line export writes before its rows, compared byte for byte, spelling and trailing
// space included.
const char *const kTitles = "Objet name\tObject \tTest\tMeasure\tUnit\tType\tThreshold 1: "
                            "Way\tThreshold 1: Measure\tThreshold 2: Way\t"
                            "Threshold 2: Measure\tTref\tTamb\tMode\tMetal\tAlpha\tComment\n";

// expected holds the document's own Windows-1252 bytes; without --encoding the standard output is
// that text in UTF-8, while --encoding windows-1252 and a file written with -o carry the bytes
// unchanged.
TEST(CliD50, ExportWritesTheDocumentBytes)
{
    TempFolder dir;
    writeWholeFile(dir / "site.d50", handMadeFile());
    const std::string expected = std::string("site.d50\n") + kTitles +
                                 "Obj n\xB0"
                                 "3\t3\t1\t0.0005\tmOhm\tUnselfic\t0.5000\tHigh\t\t\t20.0 \xB0"
                                 "C\t21.5 \xB0"
                                 "C\tMeasured\tCopper\t3.93 e-3\t\xE9t\xE9\n"
                                 "Obj n\xB0"
                                 "3\t3\t2\tErr7\tOhm\tAuto\t\t\t\t\t \t \t \t \t \t\n";
    // The standard output reads as every text of kelvane-cli does: UTF-8.
    const CliResult r = runCli("export " + dir / "site.d50");
    EXPECT_EQ(r.status, 0) << r.err;
    std::string utf8;  // "°" and "é" are Latin-1 in Windows-1252
    // Each byte from 0x80 up becomes two UTF-8 bytes, which works because the bytes used here,
    // 0xB0 and 0xE9, are the same code points in Windows-1252 and Latin-1: 0xE9 gives 0xC3 0xA9.
    for (const char c : expected) {
        const auto byte = static_cast<unsigned char>(c);
        if (byte < 0x80) {
            utf8 += c;
        } else {
            utf8 += static_cast<char>(0xC0 | byte >> 6);
            utf8 += static_cast<char>(0x80 | (byte & 0x3F));
        }
    }
    EXPECT_EQ(r.out, utf8);
    EXPECT_NE(r.out.find("Obj n\u00B03"), std::string::npos);
    const CliResult asStored = runCli("export " + dir / "site.d50" + " --encoding windows-1252");
    EXPECT_EQ(asStored.status, 0) << asStored.err;
    EXPECT_EQ(asStored.out, expected);

    const CliResult toFile = runCli("export " + dir / "site.d50" + " -o " + dir / "site.txt");
    EXPECT_EQ(toFile.status, 0) << toFile.err;
    EXPECT_EQ(toFile.out, "");
    EXPECT_EQ(readWholeFile(dir / "site.txt"), expected);
}

// With only the file, ls lists each object's name and test count; with a 1-based object number it
// lists that object's tests in the list view columns. The upper-case extension is accepted.
TEST(CliD50, LsListsObjectsAndTheListViewColumns)
{
    TempFolder dir;
    writeWholeFile(dir / "site.D50", handMadeFile());
    const CliResult objects = runCli("ls " + dir / "site.D50");
    EXPECT_EQ(objects.status, 0) << objects.err;
    EXPECT_EQ(objects.out, "Obj n\u00B03\t2\nB\t0\n");

    const CliResult tests = runCli("ls " + dir / "site.D50" + " 1");
    EXPECT_EQ(tests.status, 0) << tests.err;
    EXPECT_EQ(tests.out, " 3\t 1\t0.0005\tmOhm\tUnselfic\t0.5000 High\t \t20.0 \u00B0C\t21.5 "
                         "\u00B0C\tMeasured\tCopper\t3.93 e-3\t\u00E9t\u00E9\n"
                         " 3\t 2\tErr7\t Ohm\tAuto\t \t \t \t \t \t \t \t\n");

    // Object 2 has no tests, so it lists nothing; numbers out of range or unreadable fail with
    // status 1 and name the file.
    EXPECT_EQ(runCli("ls " + dir / "site.D50" + " 2").out, "");
    for (const char *bad : {"0", "3", "x", "-1"}) {
        const CliResult r = runCli("ls " + dir / "site.D50" + " " + bad);
        EXPECT_EQ(r.status, 1) << bad;
        EXPECT_NE(r.err.find("site.D50"), std::string::npos) << r.err;
    }
}

// The old file differs from the current one by its header and by the extra byte in each test.
TEST(CliD50, ConvertSavesTheCurrentFormat)
{
    TempFolder dir;
    writeWholeFile(dir / "old.d50", handMadeFile("Z.00", true));
    ASSERT_EQ(runCli("convert " + dir / "old.d50" + " " + dir / "new.d50").status, 0);
    const std::string current = handMadeFile();
    EXPECT_EQ(readWholeFile(dir / "new.d50"), current);
    // A file this program wrote comes back unchanged.
    ASSERT_EQ(runCli("convert " + dir / "new.d50" + " " + dir / "again.d50").status, 0);
    EXPECT_EQ(readWholeFile(dir / "again.d50"), current);
}

TEST(CliD50, ConvertToCsvAndJson)
{
    TempFolder dir;
    writeWholeFile(dir / "site.d50", handMadeFile());
    // The CSV uses CRLF line ends; the row shows temperatures with two decimals, alpha as 3.93 and
    // the threshold flags as 1 and 0.
    ASSERT_EQ(runCli("convert " + dir / "site.d50" + " " + dir / "site.csv").status, 0);
    const std::string csv = readWholeFile(dir / "site.csv");
    EXPECT_EQ(csv.substr(0, csv.find("\r\n")),
              "object,object_name,object_number,test_number,measure,unit,type,threshold1_active,"
              "threshold1,"
              "threshold1_way,threshold2_active,threshold2,threshold2_way,compensation,tref,tamb,"
              "temperature_unit,"
              "ambient_mode,metal,alpha_e-3,alarm_state,comment");
    EXPECT_NE(
        csv.find(
            "\r\n1,Obj "
            "n\u00B03,3,1,0.0005,mOhm,Unselfic,1,0.5000,High,0,,,1,20.00,21.50,C,Measured,Copper,"
            "3.93,3,\u00E9t\u00E9\r\n"),
        std::string::npos)
        << csv;

    ASSERT_EQ(runCli("convert " + dir / "site.d50" + " " + dir / "site.json").status, 0);
    // JSON keeps raw values: the header with its newline, the threshold as value 5 with 4
    // decimals, tamb in hundredths and the measured value 0xFF07 of test 2.
    const auto json = nlohmann::json::parse(readWholeFile(dir / "site.json"));
    EXPECT_EQ(json["header"], "ZARN,KELVANE,0,B.05\n");
    ASSERT_EQ(json["objects"].size(), 2u);
    EXPECT_EQ(json["objects"][0]["name"], "Obj n\u00B03");
    const auto &test = json["objects"][0]["tests"][0];
    EXPECT_EQ(test["comment"], "\u00E9t\u00E9");
    EXPECT_EQ(test["threshold1"]["value"], 5);
    EXPECT_EQ(test["threshold1"]["decimals"], 4);
    EXPECT_EQ(test["tamb_centi"], 2150);
    EXPECT_EQ(json["objects"][0]["tests"][1]["measured"], 0xFF07);
    EXPECT_EQ(json["objects"][1]["tests"].size(), 0u);
}

// A header naming another program, a file cut short, a missing file and unsupported extensions all
// fail with status 1, naming the file where checked.
TEST(CliD50, BadFilesAreClearErrors)
{
    TempFolder dir;
    writeWholeFile(dir / "foreign.d50", handMadeFile("ZARN,OTHER PROGRAM,0,B.05\n"));
    std::string cut = handMadeFile();
    // Dropping the last 10 bytes ends the file before its last record is complete.
    cut.resize(cut.size() - 10);
    writeWholeFile(dir / "cut.d50", cut);
    writeWholeFile(dir / "keep.d50", "untouched");

    CliResult r = runCli("export " + dir / "foreign.d50");
    EXPECT_EQ(r.status, 1);
    EXPECT_NE(r.err.find("foreign.d50: not a QX50 document"), std::string::npos) << r.err;
    r = runCli("convert " + dir / "cut.d50" + " " + dir / "keep.d50");
    EXPECT_EQ(r.status, 1);
    EXPECT_NE(r.err.find("cut.d50"), std::string::npos) << r.err;
    // The failed convert leaves the existing output file as it was.
    EXPECT_EQ(readWholeFile(dir / "keep.d50"), "untouched");
    r = runCli("ls " + dir / "missing.d50");
    EXPECT_EQ(r.status, 1);
    EXPECT_NE(r.err.find("missing.d50"), std::string::npos) << r.err;

    EXPECT_EQ(runCli("ls " + dir / "notes.txt").status, 1);
    EXPECT_EQ(runCli("convert " + dir / "keep.d50" + " " + dir / "out.xml").status, 1);
    EXPECT_EQ(runCli("convert " + dir / "cut.txt" + " " + dir / "out.csv").status, 1);
}

TEST(CliD50, InvalidCodesShowErrAndWarnOnce)
{
    std::string file = handMadeFile();
    // The type byte of the first test: header string, object count, reserved, name, count, object,
    // test.
    const std::size_t typeAt = 1 + 20 + 2 + 4 + 1 + 7 + 2 + 2;
    // The assertion checks that the offset lands on a byte holding 1 before it is zeroed, so a
    // change to handMadeFile's layout fails here instead of altering another field.
    ASSERT_EQ(file[typeAt], 1);
    file[typeAt] = 0;
    TempFolder dir;
    writeWholeFile(dir / "bad.d50", file);
    // An invalid type code does not stop ls: the column reads Err, the status stays 0, and find
    // and rfind agreeing means the warning is printed only once.
    const CliResult r = runCli("ls " + dir / "bad.d50" + " 1");
    EXPECT_EQ(r.status, 0);
    EXPECT_NE(r.out.find("\tErr\t"), std::string::npos) << r.out;
    EXPECT_NE(r.err.find("warning"), std::string::npos) << r.err;
    EXPECT_EQ(r.err.find("warning"), r.err.rfind("warning"));
}

// print writes a PDF whose text pdfText extracts. Header and footer take LEFT|CENTRE|RIGHT parts
// whose &[...] fields are replaced; giving a footer replaces the default one, which shows the file
// name, as the --scope run without a footer confirms.
TEST(CliD50, PrintWritesTheTableToPdf)
{
    TempFolder dir;
    writeWholeFile(dir / "site.d50", handMadeFile());
    const CliResult r =
        runCli("print " + dir / "site.d50" + " -o " + dir / "site.pdf" +
               " --columns type,comment --header 'L &[Pages]|&[Object]|' --footer '||p &[Page]'");
    ASSERT_EQ(r.status, 0) << r.err;
    // pdftotext guesses the widths of the gaps; the words and their order are what counts.
    std::string text = pdfText(dir / "site.pdf");
    // std::unique with this predicate folds each run of spaces into one, so the checks do not
    // depend on gap widths.
    text.erase(
        std::unique(text.begin(), text.end(), [](char a, char b) { return a == ' ' && b == ' '; }),
        text.end());
    const std::size_t first = text.find(" 3 1 0.0005 mOhm Unselfic \u00E9t\u00E9");
    EXPECT_NE(first, std::string::npos) << text;
    // The row of test 2 must come after the row of test 1.
    EXPECT_GT(text.find(" 3 2 Err7 Ohm Auto"), first) << text;
    for (const char *shown : {"L 1", "Obj n\u00B03", "p 1", "Obj/Test Measure Unit Type Comment"})
        EXPECT_NE(text.find(shown), std::string::npos) << shown << "\n" << text;
    EXPECT_EQ(text.find("&["), std::string::npos) << text;
    EXPECT_EQ(text.find("site.d50"), std::string::npos) << "the footer was replaced";

    // The selected object, by position or name; one without tests prints nothing.
    EXPECT_EQ(runCli("print " + dir / "site.d50" + " -o " + dir / "one.pdf" +
                     " --scope 'selected:Obj n\u00B03'")
                  .status,
              0);
    EXPECT_NE(pdfText(dir / "one.pdf").find("site.d50"), std::string::npos);
    const CliResult empty =
        runCli("print " + dir / "site.d50" + " -o " + dir / "empty.pdf" + " --scope selected:2");
    // Selecting an object with no tests is an error with status 1, and no PDF is created.
    EXPECT_EQ(empty.status, 1);
    EXPECT_NE(empty.err.find("nothing to print"), std::string::npos) << empty.err;
    EXPECT_FALSE(std::filesystem::exists(dir / "empty.pdf"));

    const struct {
        const char *options;
        int status;
        const char *message;
    } mistakes[] = {
        {"--columns type,colour", 2, "colour"},
        {"--header 'one|two'", 2, "LEFT|CENTRE|RIGHT"},
        {"--footer 'a|b|c|d'", 2, "LEFT|CENTRE|RIGHT"},
        {"--scope some", 2, "selected:OBJECT"},
        {"--scope selected:3", 1, "no object '3'"},
        {"Cnf1", 2, "takes no element path"},
    };
    // Usage mistakes give status 2 and an object that cannot be found gives 1; in no case is the
    // PDF written.
    for (const auto &m : mistakes) {
        const CliResult bad =
            runCli("print " + dir / "site.d50" + " -o " + dir / "bad.pdf " + m.options);
        EXPECT_EQ(bad.status, m.status) << m.options;
        EXPECT_NE(bad.err.find(m.message), std::string::npos) << bad.err;
        EXPECT_FALSE(std::filesystem::exists(dir / "bad.pdf"));
    }
}

}  // namespace
