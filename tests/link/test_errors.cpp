// SPDX-License-Identifier: GPL-3.0-or-later
// The instrument's error list, the texts of the codes and what the library says of itself.
#include <dlfcn.h>

#include <cstring>

#include "link_fixture.h"

using qxsim::FaultKind;

TEST_F(LinkTest, ErrorQueryReadsTheNumberAndShowsTheBoxOnlyWhenAsked)
{
    openSim();
    // A first argument of 1 asks for a box, yet a zero result shows none: a box appears only for a
    // nonzero error.
    EXPECT_EQ(QX50CheckError(1), 0);
    EXPECT_TRUE(boxes.empty());
    EXPECT_EQ(traffic(), "ERR?\n");  // no "REM", and not the last command

    // instrumentError arms the simulator so that the LIMIT command leaves error 15 queued, and the
    // next ERR? reads it back.
    instrumentError("LIMIT", 15);
    ASSERT_EQ(QX50Output("LIMIT 1,ON,1.000000,OHM,HI,BUZ_LO"), 0);
    EXPECT_EQ(QX50CheckError(1), 15);
    ASSERT_EQ(boxes.size(), 1u);
    // Each recorded box is stored as its title, a '|' separator, then its text; the title here
    // must be QX50Com.
    EXPECT_EQ(boxes[0].substr(0, boxes[0].find('|')), "QX50Com");
    std::string text = boxes[0].substr(boxes[0].find('|') + 1);
    // The text opens with the instrument error heading and later quotes the last command sent, the
    // whole LIMIT line, on its own indented line.
    EXPECT_EQ(text.find("Message d'erreur de l'appareil.:\n  "), 0u);
    EXPECT_NE(text.find("\nDernière commande envoyée.:\n  LIMIT 1,ON,1.000000,OHM,HI,BUZ_LO\n"),
              std::string::npos);

    // QX50CheckErrWithTO reads a queued error 8 just as QX50CheckError does, and a first argument
    // of 0 returns the code without a box.
    sim->pushError(8);
    boxes.clear();
    EXPECT_EQ(QX50CheckErrWithTO(0, 2), 8);
    EXPECT_TRUE(boxes.empty());
}

TEST_F(LinkTest, UnreadableErrorRepliesAreTheirOwnCode)
{
    openSim();
    // A bare number with no comma, a reply of only commas, and a non-numeric first field all give
    // -103 rather than any instrument code.
    reply("ERR?", "7\n");
    EXPECT_EQ(QX50CheckError(1), -103);
    reply("ERR?", ",,,\n,,\n");
    EXPECT_EQ(QX50CheckError(1), -103);
    reply("ERR?", "x,what\n");
    EXPECT_EQ(QX50CheckError(1), -103);
    // Silence on ERR? gives -106, the code whose text below says the apparatus does not answer.
    addFault(FaultKind::Silence, "ERR?");
    EXPECT_EQ(QX50CheckErrWithTO(1, 1), -106);
    // A first line with no field at all (only commas, cut at 80) gets a second chance.
    reply("ERR?", std::string(80, ',') + "\n5,Unknown mnemonic\n");
    EXPECT_EQ(QX50CheckError(0), 5);
    EXPECT_TRUE(boxes.empty());
}

TEST_F(LinkTest, NumberedErrorQueryIsACommand)
{
    openSim();
    sim->pushError(4);
    // Unlike QX50CheckError, this variant sends REM first and puts its second argument on the wire
    // as the query's number.
    EXPECT_EQ(QX50CheckErrorNo(0, 1), 4);
    EXPECT_EQ(traffic(), "REM\nERR? 1\n");
    // A reply of only "4" lacks the expected fields, and this variant returns -1 for it rather
    // than -103.
    reply("ERR?", "4\n");
    EXPECT_EQ(QX50CheckErrorNo(0, 2), -1);
}

TEST_F(LinkTest, ClearingErrorsChecksTheResult)
{
    openSim();
    sim->pushError(3);
    // Clearing sends CL_ERR, then checks with ERR?; the queued error 3 is gone afterwards, so the
    // result is 0.
    EXPECT_EQ(QX50ClearErreurs(), 0);
    EXPECT_EQ(traffic(), "REM\nCL_ERR\nERR?\n");
    EXPECT_TRUE(sim->errors().empty());
}

TEST(Texts, EveryCodeInEveryLanguage)
{
    struct Case {
        int32_t code;
        int32_t language;
        const char *text;
    } cases[] = {
        {-106, 1, "The apparatus does not answer."},
        {-106, 0, "L'appareil ne répond pas."},
        {-3, 1, "Communication: Unable to open the port."},
        {-100, 1, "System error:\n"},
        {8, 1, "The device is in \"keyboard active\" mode."},
        {15, 1, "The limits  configuration is not correct."},
        {19, 0,
         "La mémoire de l'appareil est polluée.\nLes données de certains Tests ne sont pas "
         "cohérentes!"},
        {19, 3, "The instrument memory seems to be corrupted!\nTest Data is not coherent."},
        {-1, 2, "Comunicación:  ¡El puerto no existe!"},
        {4, 3, "Eines der Argumente ist außer den zulässigen Grenzen für diese Art von Argument."},
        {-106, 4, "L'apparecchio non risponde a."},
        {0, 4, "Nessun errore."},
        {99, 3, "Unknown error!!"},
        {-106, 5, "Unknown error!!"},
        {0, -1, "Unknown error!!"},
    };
    // Each text must come back whole, with result 0, in a 500-byte buffer; code 99, language 5 and
    // language -1 all give the fallback text, not an error result.
    for (const Case &c : cases) {
        char buffer[500];
        EXPECT_EQ(QX50ComGetTextError(c.code, buffer, sizeof buffer, c.language), 0);
        EXPECT_STREQ(buffer, c.text) << c.code << " in " << c.language;
    }
    // All 27 codes are known in all five languages.
    for (int32_t code : {0, -1, -2, -3, -28, -102, -103, -104, -105, -100, 1,  7,    3, 4,
                         5, 2,  11, 8,  12,  13,   14,   15,   16,   17,   18, -106, 19})
        for (int32_t language = 0; language < 5; ++language) {
            char buffer[500];
            // The return value is ignored here; only the text is compared with the fallback.
            QX50ComGetTextError(code, buffer, sizeof buffer, language);
            EXPECT_STRNE(buffer, "Unknown error!!") << code << " in " << language;
        }
}

TEST(Texts, CutsNeverSplitACharacter)
{
    char buffer[10];
    std::memset(buffer, 'x', sizeof buffer);
    // A 10-byte buffer holds nine characters and the terminator, so the English text is cut to
    // "The appar".
    ASSERT_EQ(QX50ComGetTextError(-106, buffer, 10, 1), 0);
    EXPECT_STREQ(buffer, "The appar");
    // "L'appareil ne r" + "é": the cut falls inside the two bytes of the "é".
    char cut[17];
    // 17 bytes leave room for 16 characters; the 16th would be the first byte of "é", so the cut
    // backs off to 15 and still terminates.
    QX50ComGetTextError(-106, cut, sizeof cut, 0);
    EXPECT_STREQ(cut, "L'appareil ne r");
    char untouched = 'x';
    // A zero size returns -1 and writes nothing, not even a terminator.
    EXPECT_EQ(QX50ComGetTextError(-106, &untouched, 0, 1), -1);
    EXPECT_EQ(untouched, 'x');
}

TEST(Library, NamesItselfAndItsVersion)
{
    char name[64];
    // Both the name call and the revision call return the caller's own buffer pointer.
    EXPECT_EQ(QX50ComGetDllName(name, sizeof name), name);
    EXPECT_STREQ(name, "libQX50Com.so.2");
    char rev[8];
    EXPECT_EQ(QX50ComGetDllRev(rev, sizeof rev), rev);
    EXPECT_STREQ(rev, "B.03");
    char shortRev[3];
    // A 3-byte buffer keeps two characters plus the terminator.
    QX50ComGetDllRev(shortRev, sizeof shortRev);
    EXPECT_STREQ(shortRev, "B.");
    // low starts at 1 so that the test can see the call writes 0 into it.
    uint32_t high = 0, low = 1;
    QX50ComGetDllRevBin(&high, &low);
    EXPECT_EQ(high, 0x00020003u);
    EXPECT_EQ(low, 0u);

    void *instance = QX50ComGetDllInstance();
    ASSERT_NE(instance, nullptr);
    Dl_info info{};
    // The instance handle must equal the base address that dladdr reports for the object holding
    // QX50CommOpen, that is, the load base of the library itself.
    ASSERT_NE(dladdr(reinterpret_cast<void *>(&QX50CommOpen), &info), 0);
    EXPECT_EQ(info.dli_fbase, instance);
}
