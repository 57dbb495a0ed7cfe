// SPDX-License-Identifier: GPL-3.0-or-later
// The configuration sheet: the rules of each page, numbers in the user's separator, typed
// values out of range refused, and Cancel leaving the configuration as it was; then sending
// and reading configurations through the window, with the simulator as the instrument.
#include "qx6x_ui_fixture.h"

#include "common/number_text.h"
#include "qx6x/qx6x.h"
#include "qx6x/rep.h"
#include "qx6x/ui/config_emettre.h"
#include "qx6x/ui/config_sheet.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <string_view>

using F = CQX6xFrame;

namespace {

// Gathers a combo box's item texts in their list order, so a test compares a whole list in one
// QCOMPARE.
QStringList Items(const QComboBox *combo)
{
    QStringList items;
    for (int i = 0; i < combo->count(); ++i)
        items << combo->itemText(i);
    return items;
}

// Sizes the sheet to its size hint so each screenshot holds the whole page, then brings each of
// the PageCount pages in front in turn and names its screenshot after the prefix and the page
// index, e.g. "sheet-page0". The last page is left in front, so a caller that depends on the
// current page must set it again afterwards.
void ShowPages(CConfigQX6X &sheet, const QString &prefix)
{
    sheet.resize(sheet.sizeHint());
    for (int page = 0; page < CConfigQX6X::PageCount; ++page) {
        sheet.Tabs()->setCurrentIndex(page);
        Screenshot(&sheet, prefix + QString::number(page));
    }
}

// Records holding codes that a list of the sheet has no entry for, and numbers with more digits
// than the sheet shows. `list` names a list that must show the stored code as `shown`.
struct UntouchedRecord {
    // Used as the data row's name in okKeepsWhatTheUserLeft_data.
    const char *name;
    // Instrument type the sheet is opened for, which decides the lists it offers.
    InstrumentType instrument;
    // Writes the record's odd values straight into a default configuration, past the sheet's own
    // checks.
    void (*fill)(CQX6x &);
    // Object name of a combo box, looked up with findChild; null skips the check of what a list
    // shows.
    const char *list;
    // Text that list must show for the stored code.
    const char *shown;
};

// Each entry is one data row of okKeepsWhatTheUserLeft, identified by its index. OK must leave
// each record byte for byte as it was, whatever the sheet could not show exactly.
const UntouchedRecord kUntouched[] = {
    {"micro-ohm reference", kQX62,
     [](CQX6x &c) {
         c.current = 7;
         c.rRef = 470;
         c.rRefUnit = 3;
     },
     "1237", "uOhm"},
    {"range 9 at 1 A", kQX62,
     [](CQX6x &c) {
         c.current = 5;
         c.range = 9;
         c.mode = 1;
     },
     "1209", "200 uOhm"},
    {"range 9 at 10 A", kQX61,
     [](CQX6x &c) {
         c.current = 6;
         c.range = 9;
         c.mode = 2;
     },
     "1209", "200 uOhm"},
    {"range above the current", kQX62,
     [](CQX6x &c) {
         // currentPageRangesFollowTheCurrent shows current 2 offering "2 kOhm", "200 Ohm" and "20
         // Ohm", so range 1 can only appear as a fourth, appended entry.
         c.current = 2;
         c.range = 1;
     },
     "1209", "20 kOhm"},
    {"20 x Rref at 100 mV", kQX64,
     [](CQX6x &c) {
         // With vRef 0 the Rref list covers extRange 0 to 2. extRange 3 lies past its end, so it
         // must be shown as an extra "20 * Rref" entry.
         c.current = 7;
         c.vRef = 0;
         c.extRange = 3;
     },
     "1209", "20 * Rref"},
    {"0.02 x Rref at 1 V", kQX64,
     [](CQX6x &c) {
         // With vRef 1 the list starts at extRange 1, so extRange 0 lies below it and must still
         // show as "0.02 * Rref".
         c.current = 7;
         c.vRef = 1;
         c.extRange = 0;
     },
     "1209", "0.02 * Rref"},
    {"unknown current", kQX62,
     [](CQX6x &c) {
         c.current = 8;
         c.range = 12;
     },
     "1209", "Unknown (12)"},
    {"unknown reference voltage", kQX62,
     [](CQX6x &c) {
         c.current = 7;
         c.vRef = 3;
         c.extRange = 6;
         c.rRefUnit = 4;
     },
     "1234", "Unknown (3)"},
    {"codes past every list", kQX62,
     [](CQX6x &c) {
         // Every field here holds a code past the end of its list, so each list has to keep a code
         // it cannot name without rewriting it on OK.
         c.mode = 4;
         c.autoRange = 2;
         c.vRef = 2;
         c.rRefUnit = 0xFFFFFFFF;
         c.clamp = 3;
         c.relMode = 3;
         c.r0Source = 2;
         c.r0Unit = 4;
         c.tempMeas = 3;
         c.tempSource = 2;
         c.metal = 3;
         c.rtIndex = 11;
         c.alarmsOn = 2;
         c.lim1High = 2;
         c.lim1Unit = 4;
         c.lim1HystUnit = 5;
         c.lim2High = 3;
         c.lim2Unit = 6;
         c.lim2HystUnit = 9;
         c.anaHighUnit = 4;
         c.anaLowUnit = 7;
         c.perKmOn = 5;
         c.differenceOn = 2;
     },
     "1217", "Unknown (3)"},
    {"more digits than shown", kQX62,
     [](CQX6x &c) {
         // The switches set here enable the fields that hold these values. tempMeas with
         // tempSource enables fixedTemp, metal 2 enables alpha, alarmsOn enables the limits,
         // relMode with r0Source enables r0, and perKmOn enables the cable fields. OK therefore
         // reads these fields back, and rounding the shown text must not replace the stored
         // doubles.
         c.current = 7;
         c.rRef = 1.0 / 3;
         // In binary doubles 0.1 + 0.2 differs from 0.3, so storing the shown "0.3" would change
         // the record.
         c.startDelay = 0.1 + 0.2;
         c.measDelay = 1.0 / 7;
         c.tempMeas = 1;
         c.tempSource = 1;
         c.fixedTemp = 100.0 / 3;
         c.metal = 2;
         c.alpha = 0.1 * 3;
         c.alarmsOn = 1;
         c.lim1Value = 2.0 / 3;
         c.lim2Hyst = 1e-7 / 3;
         c.relMode = 1;
         c.r0Source = 1;
         c.r0 = 10.0 / 7;
         c.anaHigh = 1000.0 / 7;
         c.perKmOn = 1;
         c.cableLength = 1.0 / 3;
         c.strands = 7.0 / 3;
     },
     nullptr, nullptr},
};

}  // namespace

class QX6xSheetTest : public QObject {
    Q_OBJECT
private slots:
    // Qt Test calls cleanup after each test function and after each data row. Restoring '.' here
    // keeps a row that chose ',' from changing the rows and tests after it.
    void cleanup() { SetDecimalSeparator('.'); }

    void currentPageRangesFollowTheCurrent();
    void tenAmpereContinuousBecomesPulsed();
    void cyclePageReadsAndRefusesNumbers_data();
    void cyclePageReadsAndRefusesNumbers();
    void everyBadFieldOfThePageIsMarkedAtOnce();
    void cancelLeavesTheConfigurationUntouched();
    void okKeepsWhatTheUserLeft_data();
    void okKeepsWhatTheUserLeft();
    void limitsTemperatureAndMiscellaneousRules();
    void okFromTheWindowMarksModified();
    void sendsToTheSingleMemoryAfterOneQuestion();
    void sendsChosenSlotsAndGoesOnAfterAFailure();
    void readsTheSixMemoriesIntoTheCurrentFolder();
};

void QX6xSheetTest::currentPageRangesFollowTheCurrent()
{
    // A stored range above what the current offers is offered after the current's ranges.
    CQX6x config;
    config.current = 2;
    config.range = 1;
    CConfigQX6X sheet(config, kQX62);
    CPropCurCalQX6X *page = sheet.CurrentPage();
    QCOMPARE(Items(page->m_range), QStringList({"2 kOhm", "200 Ohm", "20 Ohm", "20 kOhm"}));
    // Index 3 is the appended stored range, the one left selected.
    QCOMPARE(page->m_range->currentIndex(), 3);
    // The reference controls stay disabled unless the external current is chosen.
    QVERIFY(!page->m_rRef->isEnabled());
    QVERIFY(!page->m_vRef->isEnabled());

    // Another current offers its three ranges, the one nearest the stored range chosen.
    page->m_current->setCurrentIndex(5);
    QCOMPARE(Items(page->m_range), QStringList({"2 Ohm", "200 mOhm", "20 mOhm"}));
    QCOMPARE(page->m_range->currentIndex(), 0);

    // On a QX61 or QX62 the list never keeps 10 uA.
    page->m_current->setCurrentIndex(0);
    // With 10 uA dropped, index 0 falls on the next current.
    QCOMPARE(page->m_current->currentText(), QStringLiteral("100 uA"));
    QCOMPARE(Items(page->m_range), QStringList({"20 kOhm", "2 kOhm", "200 Ohm"}));

    // The external current: the reference controls, the continuous mode, Rref ranges.
    page->m_current->setCurrentIndex(7);
    QVERIFY(page->m_rRef->isEnabled());
    QVERIFY(page->m_vRef->isEnabled());
    QVERIFY(!page->m_mode->isEnabled());
    QCOMPARE(page->m_mode->currentIndex(), 0);
    QCOMPARE(Items(page->m_range), QStringList({"0.02 * Rref", "0.2 * Rref", "2 * Rref"}));
    page->m_vRef->setCurrentIndex(1);
    QCOMPARE(Items(page->m_range), QStringList({"0.2 * Rref", "2 * Rref", "20 * Rref"}));
    QCOMPARE(page->m_range->currentIndex(), 2);  // extRange 3 less the voltage 1
    // With vRef 1 the list starts at extRange 1, so index 0 is stored as extRange 0 + 1 = 1, as
    // checked below.
    page->m_range->setCurrentIndex(0);
    page->m_rRef->setText(QStringLiteral("47"));
    // accept() reads and checks every page and then stores; result() tells whether the sheet
    // closed as accepted.
    sheet.accept();
    QCOMPARE(sheet.result(), int(QDialog::Accepted));
    QCOMPARE(config.current, 7u);
    QCOMPARE(config.extRange, 1u);
    QCOMPARE(config.vRef, 1u);
    QCOMPARE(config.rRef, 47.0);
    QCOMPARE(config.range, 1u);  // untouched with the external current

    // On a QX63 or QX64 10 A becomes 1 A.
    CQX6x other;
    // A default configuration is enough; only the current list's text is checked.
    CConfigQX6X sheet63(other, kQX63);
    sheet63.CurrentPage()->m_current->setCurrentIndex(6);
    QCOMPARE(sheet63.CurrentPage()->m_current->currentText(), QStringLiteral("1 A"));
}

void QX6xSheetTest::tenAmpereContinuousBecomesPulsed()
{
    FakeUser user;
    CQX6x config;
    CConfigQX6X sheet(config, kQX62);
    // Index 6 is the 10 A entry on a QX62, the current named by the message below.
    sheet.CurrentPage()->m_current->setCurrentIndex(6);
    // Index 0 of the mode list is the continuous mode.
    sheet.CurrentPage()->m_mode->setCurrentIndex(0);
    sheet.accept();
    QCOMPARE(config.current, 6u);
    // Stored as 1, the pulsed mode, rather than the 0 that was chosen.
    QCOMPARE(config.mode, 1u);
    // FakeUser records every message box instead of showing it.
    QCOMPARE(user.messages.size(), std::size_t(1));
    QCOMPARE(user.messages[0].text,
             QStringLiteral("The 10A current cannot be established continuously.\n\nThe "
                            "CONTINUOUS Mode will be replaced by PULSED"));
}

void QX6xSheetTest::cyclePageReadsAndRefusesNumbers_data()
{
    // Each row gives the decimal separator, the two typed texts, whether OK is expected to close
    // the sheet, and what the configuration should then hold.
    QTest::addColumn<char>("separator");
    QTest::addColumn<QString>("count");
    QTest::addColumn<QString>("delay");
    QTest::addColumn<bool>("accepted");
    QTest::addColumn<int>("storedCount");
    QTest::addColumn<double>("storedDelay");
    // 12.9 is stored as 12: the fraction is dropped, where rounding would give 13.
    QTest::newRow("truncated") << '.' << "12.9"
                               << "1.5" << true << 12 << 1.5;
    // With ',' as the separator, "2,25" reads as 2.25.
    QTest::newRow("comma") << ',' << "7"
                           << "2,25" << true << 7 << 2.25;
    // 65535 is the largest count accepted; the next row shows 65536 refused.
    QTest::newRow("largest") << '.' << "65535"
                             << "0" << true << 65535 << 0.0;
    // In refused rows nothing is stored, so the configuration keeps a fresh CQX6x's count 0 and
    // delay 1.0.
    QTest::newRow("count too large") << '.' << "65536"
                                     << "1" << false << 0 << 1.0;
    QTest::newRow("negative count") << '.' << "-3"
                                    << "1" << false << 0 << 1.0;
    QTest::newRow("not a number") << '.' << "abc"
                                  << "1" << false << 0 << 1.0;
    QTest::newRow("negative delay") << '.' << "5"
                                    << "-0.5" << false << 0 << 1.0;
    // An empty count is refused rather than read as zero.
    QTest::newRow("empty count") << '.' << ""
                                 << "1" << false << 0 << 1.0;
}

void QX6xSheetTest::cyclePageReadsAndRefusesNumbers()
{
    QFETCH(char, separator);
    QFETCH(QString, count);
    QFETCH(QString, delay);
    QFETCH(bool, accepted);
    QFETCH(int, storedCount);
    QFETCH(double, storedDelay);
    SetDecimalSeparator(separator);
    FakeUser user;
    CQX6x config;
    // The third argument opens the sheet on page 1, the page holding the memory and cycle fields.
    CConfigQX6X sheet(config, kQX62, 1);
    CPropMemQX6X *page = sheet.MemoryPage();
    // The stored delay is shown in the user's separator.
    QCOMPARE(page->m_startDelay->text(),
             separator == ',' ? QStringLiteral("0,5") : QStringLiteral("0.5"));
    // The count edit is disabled while no limit is ticked; unticking it lets the typed count be
    // read.
    QVERIFY(page->m_noLimit->isChecked());
    QVERIFY(!page->m_count->isEnabled());
    page->m_noLimit->setChecked(false);
    QVERIFY(page->m_count->isEnabled());
    page->m_count->setText(count);
    page->m_measDelay->setText(delay);
    // Another page is brought in front so that a refusal must bring page 1 back, as checked at the
    // end.
    sheet.Tabs()->setCurrentIndex(0);
    sheet.accept();
    QCOMPARE(sheet.result() == QDialog::Accepted, accepted);
    QCOMPARE(int(config.measCount), storedCount);
    QCOMPARE(config.measDelay, storedDelay);
    if (!accepted) {
        // The message names the field, and the sheet shows the page to correct.
        QCOMPARE(user.messages.size(), std::size_t(1));
        QCOMPARE(user.messages[0].icon, QMessageBox::Warning);
        QVERIFY(user.messages[0].text.contains(QStringLiteral("Measurements count:")) ||
                user.messages[0].text.contains(QStringLiteral("Delay between measurements:")));
        QCOMPARE(sheet.Tabs()->currentIndex(), 1);
    }
}

// One message for the first bad field, and every bad field of the page marked with its reason;
// a field put right loses its mark at the next OK.
void QX6xSheetTest::everyBadFieldOfThePageIsMarkedAtOnce()
{
    SetDecimalSeparator('.');
    FakeUser user;
    CQX6x config;
    // Opened on the memory page, which holds the three fields made bad below.
    CConfigQX6X sheet(config, kQX62, 1);
    CPropMemQX6X *page = sheet.MemoryPage();
    page->m_noLimit->setChecked(false);
    // Three faults at once: a count out of range, a delay that is not a number, and a negative
    // delay.
    page->m_count->setText(QStringLiteral("65536"));
    page->m_startDelay->setText(QStringLiteral("x"));
    page->m_measDelay->setText(QStringLiteral("-1"));
    sheet.accept();
    QVERIFY(sheet.result() != QDialog::Accepted);
    QCOMPARE(user.messages.size(), std::size_t(1));
    // Only the count, the first bad field, gets a message.
    QCOMPARE(user.messages[0].text,
             QStringLiteral("Measurements count: 65536 is out of range.\nType a value from 0 to "
                            "65535."));
    // The message also becomes the bad field's tooltip.
    QCOMPARE(page->m_count->toolTip(), user.messages[0].text);
    QVERIFY(page->m_startDelay->toolTip().contains(QStringLiteral("is not a number")));
    QVERIFY(page->m_measDelay->toolTip().contains(QStringLiteral("Delay between measurements:")));
    // A field with nothing wrong gets no mark.
    QVERIFY(page->m_settlingTime->toolTip().isEmpty());
    sheet.resize(sheet.sizeHint());
    Screenshot(&sheet, QStringLiteral("sheet-bad-fields"));

    // Two fields are put right and the negative delay is left, so the next OK must reach it.
    page->m_count->setText(QStringLiteral("10"));
    page->m_startDelay->setText(QStringLiteral("1"));
    sheet.accept();
    QCOMPARE(user.messages.size(), std::size_t(2));
    QVERIFY(user.messages[1].text.startsWith(QStringLiteral("Delay between measurements:")));
    // A tooltip and a style sheet mark a bad field, and both go once it is put right.
    QVERIFY(page->m_count->toolTip().isEmpty());
    QVERIFY(page->m_startDelay->styleSheet().isEmpty());
    QVERIFY(!page->m_measDelay->styleSheet().isEmpty());
}

void QX6xSheetTest::cancelLeavesTheConfigurationUntouched()
{
    // A named configuration, so the record holds a name as well as defaults.
    CQX6x config("Cnf1");
    // The encoded record is the reference: any field the sheet wrote would change these bytes.
    const auto before = config.EncodeRecord();
    {
        // Opened on page 2; fields on several pages are changed before the cancel.
        CConfigQX6X sheet(config, kQX62, 2);
        sheet.LimitsPage()->m_on->setChecked(true);
        sheet.LimitsPage()->m_limits[0].value->setText(QStringLiteral("5"));
        sheet.MemoryPage()->m_noLimit->setChecked(false);
        sheet.MemoryPage()->m_count->setText(QStringLiteral("3"));
        sheet.MiscellaneousPage()->m_perKm->setChecked(true);
        sheet.TemperaturePage()->m_source->setCurrentIndex(1);
        // The sheet goes out of scope before the comparison, so nothing it does when destroyed can
        // touch the configuration unseen.
        sheet.reject();
    }
    QVERIFY(config.EncodeRecord() == before);
}

void QX6xSheetTest::okKeepsWhatTheUserLeft_data()
{
    QTest::addColumn<int>("record");
    // One row per entry of kUntouched, carrying the entry's index.
    for (int i = 0; i < int(std::size(kUntouched)); ++i)
        QTest::newRow(kUntouched[i].name) << i;
}

void QX6xSheetTest::okKeepsWhatTheUserLeft()
{
    QFETCH(int, record);
    const UntouchedRecord &untouched = kUntouched[record];
    // Filled in directly, the record holds values the sheet's own checks would never produce.
    CQX6x made("Cnf1");
    untouched.fill(made);
    const auto stored = made.EncodeRecord();
    // The view points into stored, which outlives the loop, so every page decodes the same bytes.
    const std::string_view bytes(reinterpret_cast<const char *>(stored.data()), stored.size());
    // OK on each page in turn: every page stores its fields, whichever is in front.
    for (int page = 0; page < CConfigQX6X::PageCount; ++page) {
        // A new FakeUser per page, so the check that no message appeared covers only that page's
        // OK.
        FakeUser user;
        CQX6x config("Cnf1");
        // Each page starts from a fresh configuration decoded from the same bytes.
        config.DecodeRecord(bytes);
        CConfigQX6X sheet(config, untouched.instrument, page);
        if (untouched.list) {
            QCOMPARE(sheet.findChild<QComboBox *>(QString::fromUtf8(untouched.list))->currentText(),
                     QString::fromUtf8(untouched.shown));
        }
        // Screenshots are taken once per record, on the first pass only.
        if (page == 0)
            ShowPages(sheet, QStringLiteral("kept-%1-page").arg(record));
        // ShowPages leaves the last page in front, so the page under test is brought back here.
        sheet.Tabs()->setCurrentIndex(page);
        // Clicks the dialog's real OK button instead of calling accept(), so the button box's
        // connection is exercised too.
        sheet.findChild<QDialogButtonBox *>()->button(QDialogButtonBox::Ok)->click();
        QCOMPARE(sheet.result(), int(QDialog::Accepted));
        QVERIFY(user.messages.empty());
        QVERIFY2(config.EncodeRecord() == stored,
                 qPrintable(QStringLiteral("OK on page %1").arg(page)));
    }
}

void QX6xSheetTest::limitsTemperatureAndMiscellaneousRules()
{
    CQX6x config;
    config.tempMeas = 1;
    config.differenceOn = 1;
    // The R15 instrument type changes the temperature measurement's text, and the sheet opens on
    // page 3.
    CConfigQX6X sheet(config, kQX62R15, 3);
    ShowPages(sheet, QStringLiteral("sheet-page"));

    // Limits: both groups follow "On".
    CPropAlarQX6X *limits = sheet.LimitsPage();
    // The limit fields start disabled because the configuration's limits are off.
    QVERIFY(!limits->m_limits[0].value->isEnabled());
    limits->m_on->setChecked(true);
    QVERIFY(limits->m_limits[0].value->isEnabled() && limits->m_limits[1].high->isEnabled());
    // The unit texts keep their leading space.
    QCOMPARE(limits->m_limits[0].unit->itemText(1), QStringLiteral(" Ohm"));
    QVERIFY(limits->m_limits[0].high->isChecked() && limits->m_limits[1].low->isChecked());

    // Temperature: the value edit's label and unit follow the source, each field keeps its
    // value, alpha only for the metal "OTHER", everything off with the compensation off.
    CPropTempQX6X *temp = sheet.TemperaturePage();
    QCOMPARE(temp->m_tempMeas->itemText(1), QStringLiteral("Resistance @ 15 °C"));
    QCOMPARE(temp->m_valueLabel->text(), QStringLiteral("Measurement Period:"));
    QCOMPARE(temp->m_valueUnit->text(), QStringLiteral("s"));
    // With tempMeas 1 the value edit shows the measurement period, 60 s.
    QCOMPARE(temp->m_value->text(), QStringLiteral("60"));
    // 30 goes into the period. After the source changes, the same edit shows fixedTemp's 25, and
    // both values are stored separately at OK: tempPeriod 30 and fixedTemp 25.
    temp->m_value->setText(QStringLiteral("30"));
    temp->m_source->setCurrentIndex(1);
    QCOMPARE(temp->m_valueLabel->text(), QStringLiteral("Temperature:"));
    QCOMPARE(temp->m_valueUnit->text(), QStringLiteral("°C"));
    QCOMPARE(temp->m_value->text(), QStringLiteral("25"));
    QVERIFY(!temp->m_alpha->isEnabled());
    // Metal index 2 is the one that enables alpha; it is stored as metal 2.
    temp->m_metal->setCurrentIndex(2);
    QVERIFY(temp->m_alpha->isEnabled());
    temp->m_tempMeas->setCurrentIndex(0);
    QVERIFY(!temp->m_value->isEnabled() && !temp->m_metal->isEnabled() &&
            !temp->m_rtIndex->isEnabled() && !temp->m_source->isEnabled());
    // Turning the measurement back on, at index 2, enables the fields again so that OK reads them;
    // it is stored as tempMeas 2.
    temp->m_tempMeas->setCurrentIndex(2);

    // Miscellaneous: R0 with the relative measurement, its value when fixed; the Ohm/km
    // fields with their box; the special function on the QX62 types.
    CPropDiversQX6X *misc = sheet.MiscellaneousPage();
    QCOMPARE(misc->m_relMode->itemText(1), QStringLiteral("(R-R0)   "));
    QVERIFY(!misc->m_r0Group->isEnabled());
    misc->m_relMode->setCurrentIndex(1);
    QVERIFY(misc->m_r0Source->isEnabled() && !misc->m_r0->isEnabled());
    misc->m_r0Source->setCurrentIndex(1);
    QVERIFY(misc->m_r0->isEnabled() && misc->m_r0Unit->isEnabled());
    QVERIFY(!misc->m_cableLength->isEnabled());
    misc->m_perKm->setChecked(true);
    QVERIFY(misc->m_cableLength->isEnabled() && misc->m_strands->isEnabled());
    QVERIFY(misc->m_special->isEnabled());
    QCOMPARE(misc->m_special->currentText(), QStringLiteral("Difference"));
    // Index 0 turns the special function off, so differenceOn is stored as 0.
    misc->m_special->setCurrentIndex(0);
    // A strand count of 0 is refused: OK leaves the sheet open and brings page 4 in front.
    misc->m_strands->setText(QStringLiteral("0"));
    FakeUser user;
    sheet.accept();
    QCOMPARE(sheet.result(), int(QDialog::Rejected));  // no strands refused
    QCOMPARE(sheet.Tabs()->currentIndex(), 4);
    misc->m_strands->setText(QStringLiteral("3"));
    sheet.accept();
    QCOMPARE(sheet.result(), int(QDialog::Accepted));
    // Set by ticking "On" on the limits page.
    QCOMPARE(config.alarmsOn, 1u);
    QCOMPARE(config.tempPeriod, 30.0);
    QCOMPARE(config.fixedTemp, 25.0);
    QCOMPARE(config.tempSource, 1u);
    QCOMPARE(config.tempMeas, 2u);
    QCOMPARE(config.metal, 2u);
    QCOMPARE(config.relMode, 1u);
    QCOMPARE(config.r0Source, 1u);
    QCOMPARE(config.perKmOn, 1u);
    QCOMPARE(config.strands, 3.0);
    QCOMPARE(config.differenceOn, 0u);

    // Elsewhere the special function shows "None" and keeps what the configuration holds.
    CQX6x on64;
    on64.differenceOn = 1;
    CConfigQX6X sheet64(on64, kQX64);
    // On a QX64 the special function is disabled and shows "None". Accepting leaves the stored
    // differenceOn 1 as it was.
    QVERIFY(!sheet64.MiscellaneousPage()->m_special->isEnabled());
    QCOMPARE(sheet64.MiscellaneousPage()->m_special->currentText(), QStringLiteral("None"));
    sheet64.accept();
    QCOMPARE(on64.differenceOn, 1u);
}

void QX6xSheetTest::okFromTheWindowMarksModified()
{
    QX6xRun run;
    CQX6xFrame *frame = run.Frame();
    // The new configuration goes into the root, where GetAt(0) finds it.
    frame->Run(F::ID_NEW_CONFIGURATION, F::Source::Tree);
    CQX6xDocument *document = frame->Document();
    auto *config = static_cast<CQX6x *>(document->Doc().Root().GetAt(0));
    // Both the core document's flag and the window document's flag are cleared, so a later
    // modified state can only come from the edit.
    document->Doc().SetModifiedFlag(false);
    document->SetModifiedFlag(false);
    // Selecting the configuration in the tree lets ID_EDIT_CONFIGURATION act on it.
    frame->Tree()->SelectElement(config);

    // FakeUser runs this hook in place of showing the dialog, and its return value stands as the
    // dialog's result.
    run.user.onDialog = [](QDialog &dialog) {
        auto &sheet = static_cast<CConfigQX6X &>(dialog);
        sheet.MemoryPage()->m_memory->setChecked(true);
        // The box is ticked but the sheet is never accepted, so nothing is stored and the document
        // stays unmodified.
        return int(QDialog::Rejected);
    };
    frame->Run(F::ID_EDIT_CONFIGURATION, F::Source::Tree);
    QCOMPARE(config->memoryOn, 0u);
    QVERIFY(!document->IsModified());

    QString title;
    int page = -1;
    run.user.onDialog = [&title, &page](QDialog &dialog) {
        auto &sheet = static_cast<CConfigQX6X &>(dialog);
        title = sheet.windowTitle();
        page = sheet.Tabs()->currentIndex();
        sheet.MemoryPage()->m_memory->setChecked(true);
        // accept() stores the ticked box into the configuration before the result is returned.
        sheet.accept();
        return sheet.result();
    };
    frame->Run(F::ID_EDIT_CONFIGURATION, F::Source::Tree);
    QCOMPARE(title, QStringLiteral("Configuration 'Cnf1'"));
    QCOMPARE(page, 0);
    QCOMPARE(config->memoryOn, 1u);
    QVERIFY(document->IsModified());
    // The list now shows the selected configuration's parameters, and cell (4, 1) shows the new
    // "ON".
    QCOMPARE(CellText(frame->List(), 4, 1), QStringLiteral("ON"));
}

void QX6xSheetTest::sendsToTheSingleMemoryAfterOneQuestion()
{
    // A single-memory instrument type, answered by the simulator.
    QX6xRun run(kQX61, "QX61");
    // Connect() is expected to return 0 when the port opens.
    QCOMPARE(run.Connect(), 0);
    CQX6xFrame *frame = run.Frame();
    frame->Run(F::ID_NEW_CONFIGURATION, F::Source::Tree);
    auto *config = static_cast<CQX6x *>(frame->Document()->Doc().Root().GetAt(0));
    // A count the defaults would not give, so the instrument's reply shows whether this
    // configuration arrived.
    config->measCount = 42;
    frame->Tree()->SelectElement(config);

    // No sends nothing.
    run.sim->clearReceived();
    // FakeUser's answer queue is empty here, so the question is answered with No.
    frame->Run(F::ID_SEND_PROGRAMMING, F::Source::Tree);
    QCOMPARE(run.user.messages.back().text,
             QStringLiteral("Send to the instrument configuration 'Cnf1' ?"));
    QVERIFY(run.sim->commands().empty());

    // One Yes is queued for the next question.
    run.user.answers = {QMessageBox::Yes};
    frame->Run(F::ID_SEND_PROGRAMMING, F::Source::Tree);
    // Two messages in all, one question per send; the accepted send adds none.
    QCOMPARE(run.user.messages.size(), std::size_t(2));
    // rfind(prefix, 0) == 0 tests that the CYCLE? reply begins with the count 42.
    QVERIFY(run.sim->ask("CYCLE?").front().rfind("42,", 0) == 0);
}

void QX6xSheetTest::sendsChosenSlotsAndGoesOnAfterAFailure()
{
    QX6xRun run(kQX64, "QX64");
    QCOMPARE(run.Connect(), 0);
    CQX6xFrame *frame = run.Frame();
    // Three new configurations, named Cnf1 to Cnf3.
    for (int i = 0; i < 3; ++i)
        frame->Run(F::ID_NEW_CONFIGURATION, F::Source::Tree);
    CRep &root = frame->Document()->Doc().Root();
    // Counts 10, 11 and 12 tell the three apart on the instrument.
    for (std::size_t i = 0; i < 3; ++i)
        static_cast<CQX6x *>(root.GetAt(i))->measCount = std::uint16_t(10 + i);
    // The second cannot go to a QX64: its current does not exist there.
    static_cast<CQX6x *>(root.GetAt(1))->current = 6;
    // Together with current 6, this makes Cnf2 a configuration the QX64 refuses.
    static_cast<CQX6x *>(root.GetAt(1))->mode = 1;

    // Nothing selected in the list: the folder's three presets slots 1 to 3.
    frame->Tree()->SelectElement(&root);
    // With no list rows selected, the send dialog takes its presets from the selected folder, the
    // root.
    frame->List()->clearSelection();
    QStringList presets;
    run.user.onDialog = [&presets](QDialog &dialog) {
        auto &send = static_cast<CConfigEmettreQX62_QX64 &>(dialog);
        // Records the current text of each of the six slot lists before accepting.
        for (int k = 0; k < 6; ++k)
            presets << send.SlotList(k)->currentText();
        Screenshot(&send, QStringLiteral("send-dialog"));
        send.accept();
        return int(QDialog::Accepted);
    };
    run.sim->clearReceived();
    frame->Run(F::ID_SEND_PROGRAMMING, F::Source::Tree);
    // The three configurations fill slots 1 to 3 and the other three slots stay empty.
    QCOMPARE(presets, QStringList({"Cnf1", "Cnf2", "Cnf3", "", "", ""}));

    // Slot 2 failed with its message; slots 1 and 3 were stored all the same.
    QCOMPARE(run.user.messages.size(), std::size_t(1));
    // The single message is the refusal for slot 2; sending went on without a further question.
    QVERIFY(run.user.messages[0].text.startsWith(QStringLiteral("QX63 and QX64 don't have 10A")));
    const auto lines = run.sim->commands();
    // SAVE_CONF is counted per slot: once for slots 1 and 3, never for slot 2.
    QVERIFY(std::count(lines.begin(), lines.end(), "SAVE_CONF 1") == 1);
    QVERIFY(std::count(lines.begin(), lines.end(), "SAVE_CONF 2") == 0);
    QVERIFY(std::count(lines.begin(), lines.end(), "SAVE_CONF 3") == 1);
    // Loading slot 3 and reading its count, 12, shows that slot 3 holds the third configuration,
    // 10 + 2.
    run.sim->ask("LOAD_CONF 3");
    QVERIFY(run.sim->ask("CYCLE?").front().rfind("12,", 0) == 0);
}

void QX6xSheetTest::readsTheSixMemoriesIntoTheCurrentFolder()
{
    QX6xRun run(kQX62, "QX62");
    QCOMPARE(run.Connect(), 0);
    CQX6xFrame *frame = run.Frame();
    // The new folder is the root's first element, and is selected to be the target of the read.
    frame->Run(F::ID_NEW_FOLDER, F::Source::Tree);
    CRep &root = frame->Document()->Doc().Root();
    auto *folder = static_cast<CRep *>(root.GetAt(0));
    frame->Tree()->SelectElement(folder);
    // Both modified flags are cleared, so the check below can only be met by the read.
    frame->Document()->SetModifiedFlag(false);
    frame->Document()->Doc().SetModifiedFlag(false);
    // Run from the list: the configurations are read into the current folder.
    frame->Run(F::ID_READ_PROGRAMMING, F::Source::List);
    // One configuration per memory, the sixth named Cnf6.
    QCOMPARE(folder->GetCount(), std::size_t(6));
    QCOMPARE(folder->GetAt(5)->name, std::string("Cnf6"));
    QVERIFY(frame->Document()->IsModified());
    // The list shows the folder's six new rows.
    QCOMPARE(RowCount(frame->List()), 6);
}

// QTEST_MAIN supplies main(), which creates the application and runs every private slot. The class
// is declared with Q_OBJECT in this .cpp file, so its moc output must be included here.
QTEST_MAIN(QX6xSheetTest)
#include "test_qx6x_ui_sheet.moc"
