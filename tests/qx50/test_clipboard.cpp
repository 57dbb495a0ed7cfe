// SPDX-License-Identifier: GPL-3.0-or-later
#include "bytes.h"
#include "common/archive.h"
#include "qx50/clipboard.h"
#include "separator.h"

#include <gtest/gtest.h>

namespace {

// The comment differs with the number, so two samples are never equal.
CTest sample(std::uint8_t number)
{
    CTest t;
    t.SetObjectNumber(2);
    t.SetTestNumber(number);
    t.SetRange(7);
    t.SetType(3);
    t.SetMeasured(5);
    t.SetReserved(-2);
    t.SetComment("c" + std::to_string(number));
    return t;
}

TEST(Clipboard, RecordsPayloadLayout)
{
    const std::string payload = QX50RecordsPayload({sample(1), sample(2)});
    // A payload is a 4-byte record count followed by 168 bytes per record.
    ASSERT_EQ(payload.size(), 4u + 2 * 168);
    EXPECT_EQ(payload.substr(0, 4), std::string("\x02\0\0\0", 4));
    const std::string first = payload.substr(4, 168);
    EXPECT_EQ(first[0], 2);
    EXPECT_EQ(first[1], 1);
    EXPECT_EQ(first[2], 7);  // range before type in the record
    EXPECT_EQ(first[3], 3);
    // Measured sits at 30..33 and reserved at 34..37, both little-endian, so -2 reads FE FF FF FF.
    // The comment starts at 38 with its terminator.
    EXPECT_EQ(first.substr(30, 4), std::string("\x05\0\0\0", 4));
    EXPECT_EQ(first.substr(34, 4), "\xFE\xFF\xFF\xFF");
    EXPECT_EQ(first.substr(38, 3), std::string("c1\0", 3));

    const std::vector<CTest> back = ParseQX50RecordsPayload(payload);
    ASSERT_EQ(back.size(), 2u);
    EXPECT_EQ(back[0], sample(1));
    EXPECT_EQ(back[1], sample(2));
    // An empty list round-trips to an empty list.
    EXPECT_TRUE(ParseQX50RecordsPayload(QX50RecordsPayload({})).empty());
}

TEST(Clipboard, PayloadSizeMustMatchItsCount)
{
    const std::string one = QX50RecordsPayload({sample(1)});
    // These cases are an empty payload, a cut count, one record one byte short (171 = 4 + 167),
    // one byte too many, and counts that disagree with the record bytes. Each must throw rather
    // than return partial records.
    const std::string cases[] = {
        "",
        one.substr(0, 3),
        one.substr(0, 171),
        one + "x",
        D50Bytes().u32(2).raw(one.substr(4)).bytes(),            // count says more than is there
        D50Bytes().u32(0).raw(one.substr(4)).bytes(),            // count says less
        D50Bytes().u32(0xFFFFFFFFu).raw(one.substr(4)).bytes(),  // would be 700 GB
    };
    for (const std::string &payload : cases)
        EXPECT_THROW(ParseQX50RecordsPayload(payload), ArchiveError) << payload.size();
}

TEST(Clipboard, PastedRecordsAreMaskedAndTerminated)
{
    std::string payload = QX50RecordsPayload({sample(1)});
    std::string &r = payload;
    // Offset 4 skips the count, so these writes land in the first record.
    r[4 + 2] = '\x7F';   // range
    r[4 + 3] = '\xFF';   // type
    r[4 + 8] = '\xFF';   // threshold 1 flags
    r[4 + 14] = '\xFF';  // threshold 2 flags
    r[4 + 16] = '\xFF';  // temperature flags
    r[4 + 9] = '\x55';   // reserved bytes travel unchanged
    // This fills the 130 bytes from 38 to 167 with no terminator.
    for (std::size_t i = 38; i < 168; ++i)
        r[4 + i] = 'x';  // a comment without its terminator
    const CTest t = ParseQX50RecordsPayload(payload).at(0);
    // Range keeps three bits (0x7F to 7), type keeps two (0xFF to 3), threshold flags keep 0x7F
    // and temperature flags keep 0x1F.
    EXPECT_EQ(t.Range(), 7);
    EXPECT_EQ(t.Type(), 3);
    EXPECT_EQ(t.ThresholdFlags(1), 0x7F);
    EXPECT_EQ(t.ThresholdFlags(2), 0x7F);
    EXPECT_EQ(t.TemperatureFlags(), 0x1F);
    EXPECT_EQ(t.Data()[9], 0x55);
    // Byte 166 is forced to zero, so the comment is the 128 bytes from 38 to 165. Byte 167 is left
    // as pasted.
    EXPECT_EQ(t.Data()[166], 0);
    EXPECT_EQ(t.Comment(), std::string(128, 'x'));
    EXPECT_EQ(t.Data()[167], 'x');
}

TEST(Clipboard, TextWithAndWithoutTitle)
{
    // With a '.' separator, range 7 measured 5 shows as 0.5000.
    ScopedSeparator sep('.');
    const std::string title = "Object \tTest\tMeasure\tUnit\tType\tThreshold 1: Way\tThreshold 1: "
                              "Measure\tThreshold 2: Way\t"
                              "Threshold 2: Measure\tTref\tTamb\tMode\tMetal\tAlpha\tComment";
    EXPECT_EQ(TestsTitleLine(), title);
    // Inactive thresholds leave their fields empty, while the temperature columns each hold one
    // space.
    const std::string line1 = "2\t1\t0.5000\tOhm\tAuto\t\t\t\t\t \t \t \t \t \tc1";
    const std::string line2 = "2\t2\t0.5000\tOhm\tAuto\t\t\t\t\t \t \t \t \t \tc2";
    // Lines are joined by newlines with none after the last. With no tests the title alone or an
    // empty string remains.
    EXPECT_EQ(TestsText({sample(1), sample(2)}, false), line1 + "\n" + line2);
    EXPECT_EQ(TestsText({sample(1)}, true), title + "\n" + line1);
    EXPECT_EQ(TestsText({}, true), title);
    EXPECT_EQ(TestsText({}, false), "");
}

}  // namespace
