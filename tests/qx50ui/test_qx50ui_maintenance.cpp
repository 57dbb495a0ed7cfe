// SPDX-License-Identifier: GPL-3.0-or-later
// Programming the QX50, adjusting its ranges, its adjustment counters and the live readings,
// with the simulator as the instrument.
#include "qx50ui_fixture.h"

#include "../qx50/separator.h"
#include "app/dlg_identification.h"
#include "common/number_text.h"
#include "framework/commands.h"
#include "framework/strings.h"
#include "qx50/adjustment.h"
#include "qx50/ui/dlg_compteur_etalonnage.h"
#include "qx50/ui/dlg_etalonnage.h"
#include "qx50/ui/dlg_meas.h"
#include "qx50/ui/dlg_programmation.h"
#include "qxsim/faults.h"

#include <QCheckBox>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QTimer>

using namespace std::chrono_literals;

namespace {

// What the instrument received since it last forgot, without the "REM" and error queries that
// come with every command. A last line sent through the session marks the end, so that nothing
// still on its way is missed.
QStringList Lines(QX50Run &run)
{
    // A "*WAI" sent through the session queues behind every command already given to it. Once the
    // simulator has it last, every earlier command has arrived.
    run.app.Session().Call([] { return QX50Output("*WAI"); });
    // Runs the event loop while waiting, so the session and the simulator keep working.
    if (!QTest::qWaitFor([&run] {
            const auto commands = run.sim->commands();
            return !commands.empty() && commands.back() == "*WAI";
        }))
        qFatal("the simulator did not receive the marker");
    QStringList lines;
    // REM, ERR? queries and the marker are dropped; rfind from position 0 tests for the ERR?
    // prefix.
    for (const std::string &line : run.sim->commands())
        if (line != "REM" && line != "*WAI" && line.rfind("ERR?", 0) != 0)
            lines << QString::fromStdString(line);
    return lines;
}

// Waits for what is on its way, then forgets all the instrument received.
void Forget(QX50Run &run)
{
    // Draining first keeps a late command of the previous step out of the next step's lines.
    Lines(run);
    run.sim->clearReceived();
}

template <typename T>
T *Control(const QWidget &dialog, const char *name)
{
    // Controls are found by object name, so a renamed control stops the run here instead of
    // handing on a null pointer.
    T *control = dialog.findChild<T *>(QString::fromLatin1(name));
    if (!control)
        qFatal("no control %s", name);
    return control;
}

QString Text(const QWidget &dialog, const char *name)
{
    return Control<QLineEdit>(dialog, name)->text();
}

bool Checked(const QWidget &dialog, const char *name)
{
    return Control<QAbstractButton>(dialog, name)->isChecked();
}

bool Enabled(const QWidget &dialog, const char *name)
{
    return Control<QWidget>(dialog, name)->isEnabled();
}

void Type(QWidget &dialog, const char *name, const QString &text)
{
    auto *edit = Control<QLineEdit>(dialog, name);
    // Clearing and then typing key by key sends the text through the line edit as a user's input
    // would go.
    edit->clear();
    QTest::keyClicks(edit, text);
}

void Click(QWidget &dialog, const char *name)
{
    Control<QAbstractButton>(dialog, name)->click();
}

qxsim::ProgrammingState SampleProgramming()
{
    // Codes follow the instrument's numbering, one above the dialog's: mode 2, metal 3 and range 5
    // show as measurementType1, metal2 and range4.
    qxsim::ProgrammingState p;
    p.mode = 2;
    p.metal = 3;
    p.range = 5;
    p.temperatureDisplay = true;
    p.limit1 = {true, true, false, 2, 1, 1500};
    p.limit2 = {false, false, true, 0, 2, 1500};
    // Temperatures and the coefficient are hundredths: 2000 reads as 20.0, 2350 as 23.5, 393 as
    // 3.93.
    p.referenceTemperature = 2000;
    p.ambientTemperature = 2350;
    p.coefficient = 393;
    return p;
}

// The adjustment dialog with its timer in the test's hands.
struct Adjustment {
    Adjustment(QX50Run &run, bool maker) : dialog(run.app.Session(), maker ? "ZARN" : "Client")
    {
        // With the timer stopped, every tick comes from the test, so the number of measurements is
        // exactly what the test asks for.
        dialog.Timer()->stop();
    }
    // One measurement's worth of ticks.
    void Second()
    {
        // Ten ticks make one measurement. A series of five readings takes the launch plus four of
        // these.
        for (int i = 0; i < 10; ++i)
            dialog.OnTimer();
    }
    QStringList Measurements() const
    {
        QStringList values;
        auto *list = Control<QListWidget>(dialog, "measurements");
        for (int i = 0; i < list->count(); ++i)
            values << list->item(i)->text();
        return values;
    }
    CDlgEtalonnage dialog;
};

// Sets the text the simulator answers to ADJ_IN? on this range. Copying the whole measurement
// first keeps the other ranges' inputs.
void SetAdjustInput(qxsim::Simulator &sim, int range, const std::string &text)
{
    qxsim::Measurement m = sim.measurement();
    m.adjustInput[static_cast<std::size_t>(range)] = text;
    sim.setMeasurement(m);
}

// A series on `range` with these readings, one a second.
void MeasureSeries(QX50Run &run, Adjustment &a, int range, const QString &trueValue,
                   const std::vector<std::string> &readings)
{
    // A click on the range already chosen would drop a PT100 first point.
    if (!Checked(a.dialog, QStringLiteral("range%1").arg(range).toLatin1().constData()))
        a.dialog.OnRange(range);
    Type(a.dialog, "trueValue", trueValue);
    // The first reading must be in place before OnLaunch, which takes the first measurement at
    // once. Each later reading then takes one Second.
    SetAdjustInput(*run.sim, range, readings.front());
    a.dialog.OnLaunch();
    for (std::size_t i = 1; i < readings.size(); ++i) {
        SetAdjustInput(*run.sim, range, readings[i]);
        a.Second();
    }
}

std::string Today()
{
    const QDate today = QDate::currentDate();
    // The same day-month-year text the dialog sends with ADJ_DATE after a successful save.
    return AdjustmentDateText(today.day(), today.month(), today.year());
}

}  // namespace

class TestQX50UiMaintenance : public QObject {
    Q_OBJECT
private slots:
    // One row has the point and two threshold decimals, the other the comma and none. The ambient
    // word is 65535 in both and reads as 655.4 or 655,4.
    void programmingRecordReachesTheControls_data()
    {
        QTest::addColumn<char>("separator");
        QTest::addColumn<int>("decimals");
        QTest::addColumn<QString>("threshold");
        QTest::addColumn<QString>("alpha");
        QTest::addColumn<QString>("ambient");
        QTest::newRow("point, 2 decimals") << '.' << 2 << "15.00"
                                           << "3.93"
                                           << "655.4";
        QTest::newRow("comma, 0 decimals") << ',' << 0 << "1500"
                                           << "3,93"
                                           << "655,4";
    }
    void programmingRecordReachesTheControls()
    {
        QFETCH(char, separator);
        QFETCH(int, decimals);
        QFETCH(QString, threshold);
        QFETCH(QString, alpha);
        QFETCH(QString, ambient);
        // No memory is needed for programming, so the simulator starts empty.
        QX50Run run({});
        ScopedSeparator scoped(separator);
        qxsim::ProgrammingState p = SampleProgramming();
        p.limit1.decimals = static_cast<uint8_t>(decimals);
        // 65535 is the largest ambient word and is read unsigned.
        p.ambientTemperature = 65535;
        run.sim->setProgramming(p);
        // A locked keypad must show as the lock box checked.
        run.sim->setKeypadLocked(true);

        CDlgProgrammation dialog(run.app.Session());
        // The dialog reads the instrument's set-up while it is built; IsRead reports that the
        // reading succeeded.
        QVERIFY(dialog.IsRead());
        // Waits until the instrument is back in local operation after the reading.
        QTRY_VERIFY(!run.sim->remote());
        // Threshold 1 and alpha follow the separator and the record's decimals, while threshold 2
        // keeps no decimals in either row.
        QCOMPARE(Text(dialog, "threshold1Value"), threshold);
        QCOMPARE(Text(dialog, "alpha"), alpha);
        QCOMPARE(Text(dialog, "ambientTemperature"), ambient);
        QCOMPARE(Text(dialog, "referenceTemperature"), QStringLiteral("20") + separator + u'0');
        QCOMPARE(Text(dialog, "threshold2Value"), QStringLiteral("1500"));
        // Each group's radio button is the record's code minus one; the boxes follow the record's
        // flags.
        for (const char *on :
             {"measurementType1", "metal2", "range4", "temperatureDisplay", "threshold1On",
              "threshold1Way1", "threshold1Unit0", "threshold1Beeper1", "threshold2Way0",
              "threshold2Unit1", "threshold2Beeper2", "temperatureUnit0", "ambientSource0", "lock"})
            QVERIFY2(Checked(dialog, on), on);
        QVERIFY(!Checked(dialog, "threshold2On"));

        // The "On" boxes carry their groups.
        QVERIFY(Enabled(dialog, "threshold1Value"));
        QVERIFY(!Enabled(dialog, "threshold2Value"));
        QVERIFY(!Enabled(dialog, "threshold2Beeper0"));
        // Checking threshold2On enables its value field again.
        Click(dialog, "threshold2On");
        QVERIFY(Enabled(dialog, "threshold2Value"));
        // temperatureDisplay was checked. Unchecking it disables alpha and the metal buttons but
        // leaves the lock enabled.
        Click(dialog, "temperatureDisplay");
        QVERIFY(!Enabled(dialog, "alpha"));
        QVERIFY(!Enabled(dialog, "metal0"));
        QVERIFY(Enabled(dialog, "lock"));
        // adjustSize gives the dialog its natural size before its picture is saved.
        dialog.adjustSize();
        Screenshot(&dialog, QStringLiteral("programming"));
    }

    // Edits the set-up read from the simulator and sends it twice from the same dialog.
    void sendProgramsTheInstrumentInOrderAndCanSendAgain()
    {
        QX50Run run({});
        ScopedSeparator comma(',');
        run.sim->setProgramming(SampleProgramming());
        CDlgProgrammation dialog(run.app.Session());
        Click(dialog, "measurementType2");
        Click(dialog, "range6");
        // Alpha and threshold 1 are typed with the comma. The temperatures "77" and "73.4" reach
        // the commands unchanged.
        Type(dialog, "alpha", "4,1");
        Type(dialog, "referenceTemperature", "77");
        Type(dialog, "ambientTemperature", "73.4");
        // Fahrenheit makes both temperature commands end in FAR.
        Click(dialog, "temperatureUnit1");
        Type(dialog, "threshold1Value", "12,5");
        Click(dialog, "threshold1Unit1");
        Click(dialog, "lock");
        // Forget drops the reading made when the dialog was built, so only the send's commands
        // remain.
        Forget(run);
        dialog.OnSend();
        QCOMPARE(run.user.messages.size(), std::size_t(0));
        // The commands go out in a fixed order: configuration, metal, compensation, ambient, both
        // limits, the lock, then LOC for local operation. Limits carry six decimals, and threshold
        // 2's 1500 is sent even though it is off.
        QCOMPARE(Lines(run),
                 QStringList({"CFG AUTO,OHM2500", "METAL OTHER,4.1", "TCOMPENSATION ON,77,FAR",
                              "TAMBIANT ENTRY,73.4,FAR", "LIMIT 1,ON,12.500000,OHM,HI,BUZ_LO",
                              "LIMIT 2,OFF,1500.000000,OHM,LO,BUZ_NONE", "LOC_PROG LOCK", "LOC"}));
        const qxsim::ProgrammingState p = run.sim->programming();
        // The instrument now holds mode 3 and range 7, one above measurementType2 and range6.
        // Alpha 4,1 is kept as 410 hundredths.
        QCOMPARE(p.mode, 3);
        QCOMPARE(p.range, 7);
        QCOMPARE(p.coefficient, 410);
        QVERIFY(p.fahrenheit);
        // 12.5 kept with three decimals.
        QCOMPARE(p.limit1.value, 12500);  // 12.5 kept with three decimals
        QVERIFY(p.limit1.ohm);
        QVERIFY(run.sim->keypadLocked());

        // The dialog stays open and sends again.
        Click(dialog, "lock");
        Forget(run);
        // The lock was unchecked before this second send, so the same eight commands unlock the
        // keypad.
        dialog.OnSend();
        QCOMPARE(Lines(run).size(), 8);
        QVERIFY(!run.sim->keypadLocked());

        // "Close" sends nothing.
        Forget(run);
        // Close rejects the dialog without sending any command.
        Click(dialog, "close");
        QCOMPARE(dialog.result(), int(QDialog::Rejected));
        QVERIFY(Lines(run).isEmpty());
    }

    // The simulator answers TAMBIANT with error 16. The commands after it are skipped, but LOC
    // still goes out.
    void instrumentRefusalStopsTheSendWithTheLibraryText()
    {
        QX50Run run({});
        run.sim->setProgramming(SampleProgramming());
        CDlgProgrammation dialog(run.app.Session());
        run.sim->addFault(qxsim::fault::error("TAMBIANT", 16));
        Forget(run);
        dialog.OnSend();
        // Unedited, the sample set-up goes out as mode SELF and range OHM25, with 3.93 and Celsius
        // temperatures written with a point.
        QCOMPARE(Lines(run),
                 QStringList({"CFG SELF,OHM25", "METAL OTHER,3.93", "TCOMPENSATION ON,20.0,CEL",
                              "TAMBIANT ENTRY,23.5,CEL", "LOC"}));
        // The library's own box for the instrument error, then the text of the code.
        QVERIFY(!run.user.messages.empty());
        // The last message is the session's text for code 16.
        QCOMPARE(run.user.messages.back().text, run.app.Session().ErrorText(16));
    }

    // Each row types one refused text. 186 is the numbered temperature-setting message; 0 is a
    // message whose own text names the field, the typed value or the limit.
    void refusedFieldsSendNothing_data()
    {
        QTest::addColumn<QString>("control");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<int>("message");
        QTest::addColumn<QString>("says");
        QTest::newRow("empty reference temperature") << "referenceTemperature"
                                                     << "" << 186 << "Temperature setting error. ";
        QTest::newRow("temperature not a number") << "ambientTemperature"
                                                  << "2x" << 0 << "2x";
        QTest::newRow("alpha not a number") << "alpha"
                                            << "nan" << 0 << "Alpha";
        QTest::newRow("threshold not a number") << "threshold2Value"
                                                << "1e" << 0 << "Threshold 2";
        QTest::newRow("threshold empty") << "threshold1Value"
                                         << "" << 0 << "Threshold 1";
        QTest::newRow("threshold too large") << "threshold1Value"
                                             << "30000" << 0 << "25000";
        QTest::newRow("no measurement type") << ""
                                             << "" << 0 << "measurement type";
    }
    // For every refused field, nothing is sent and the simulator keeps its coefficient.
    void refusedFieldsSendNothing()
    {
        QFETCH(QString, control);
        QFETCH(QString, typed);
        QFETCH(int, message);
        QFETCH(QString, says);
        QX50Run run({});
        qxsim::ProgrammingState p = SampleProgramming();
        if (control.isEmpty())
            p.mode = 0;  // a record that chooses no measurement type
        run.sim->setProgramming(p);
        CDlgProgrammation dialog(run.app.Session());
        QVERIFY(dialog.IsRead());
        if (!control.isEmpty())
            Type(dialog, control.toLatin1().constData(), typed);
        Forget(run);
        dialog.OnSend();
        // Not even CFG is sent: every field is checked before the first command.
        QCOMPARE(Lines(run), QStringList());
        QVERIFY(!run.user.messages.empty());
        QCOMPARE(run.user.messages.front().id, message);
        QVERIFY2(run.user.messages.front().text.contains(says),
                 qPrintable(run.user.messages.front().text));
        QCOMPARE(run.sim->programming().coefficient, p.coefficient);
    }

    // A silent PROG? keeps the programming dialog from opening, and one message says why.
    void unreadableSetUpIsNotOffered()
    {
        QX50Run run({});
        run.sim->addFault(qxsim::fault::silence("PROG?", 0));
        run.user.dialogs.clear();
        RunProgrammingDialog(run.app.Session(), run.app.MainFrame());
        QCOMPARE(run.user.dialogs, std::vector<QString>());
        QCOMPARE(run.user.messages.size(), std::size_t(1));
        const QString silence = run.user.messages.front().text;
        QVERIFY(!silence.isEmpty());

        // The lock is part of the set-up: without it the dialog cannot send either.
        run.sim->clearFaults();
        // Now only the lock query is silenced. The dialog is built but not read, its send button
        // is disabled, and the same message is shown.
        run.sim->addFault(qxsim::fault::silence("LOC_PROG?"));
        run.user.messages.clear();
        CDlgProgrammation dialog(run.app.Session());
        QVERIFY(!dialog.IsRead());
        QVERIFY(!Enabled(dialog, "send"));
        QCOMPARE(run.user.messages.size(), std::size_t(1));
        QCOMPARE(run.user.messages.front().text, silence);
        // Even after a failed reading, the instrument returns to local operation.
        QTRY_VERIFY(!run.sim->remote());
    }

    // Return and Enter, on each dialog and on a line edit inside it, must leave the programming
    // and the adjustment dialogs open and send nothing.
    void enterNeitherSendsNorCloses()
    {
        QX50Run run({});
        CDlgProgrammation programming(run.app.Session());
        Adjustment adjustment(run, true);
        for (QDialog *dialog :
             {static_cast<QDialog *>(&programming), static_cast<QDialog *>(&adjustment.dialog)}) {
            // The dialog must be shown and exposed before key clicks reach it.
            dialog->show();
            QVERIFY(QTest::qWaitForWindowExposed(dialog));
            Forget(run);
            for (QWidget *target : {static_cast<QWidget *>(dialog),
                                    static_cast<QWidget *>(dialog->findChild<QLineEdit *>())}) {
                QTest::keyClick(target, Qt::Key_Return);
                QTest::keyClick(target, Qt::Key_Enter);
            }
            QVERIFY(dialog->isVisible());
            QVERIFY(Lines(run).isEmpty());
            dialog->hide();
        }
    }

    // The report's date is shown with slashes, and the dialog opens on range 7 with that range's
    // EEPROM gain and offset.
    void fivePointSeriesThenSavedWithTodaysDate()
    {
        QX50Run run({});
        qxsim::AdjustmentReport report = run.sim->adjustmentReport();
        report.serialNumber = "50-2077";
        report.date = "15032024";
        report.gain[7] = 1.0125f;
        report.offset[7] = -0.5f;
        run.sim->setAdjustmentReport(report);
        Adjustment a(run, true);
        QCOMPARE(Text(a.dialog, "serialNumber"), QStringLiteral("50-2077"));
        QCOMPARE(Text(a.dialog, "date"), QStringLiteral("15/03/2024"));
        // FormatWidth8 writes the expected text the way the dialog writes the gain.
        QCOMPARE(Text(a.dialog, "eepromGain"),
                 QString::fromStdString(FormatWidth8(1.0125f, false)));
        QCOMPARE(Text(a.dialog, "eepromOffset"),
                 QString::fromStdString(FormatWidth8(-0.5f, false)));
        QVERIFY(Checked(a.dialog, "range7"));
        QVERIFY(!Enabled(a.dialog, "launch"));
        Forget(run);
        // Five readings on range 2 (MOHM25) average (10.0 + 10.1 + 10.2 + 10.3 + 10.4) / 5 = 10.2.
        MeasureSeries(run, a, 2, "10", {"10.0", "10.1", "10.2", "10.3", "10.4"});
        // A reading of "10.0" is listed as 10.
        QCOMPARE(a.Measurements(), QStringList({"10", "10.1", "10.2", "10.3", "10.4"}));
        QCOMPARE(Text(a.dialog, "count"), QStringLiteral("5"));
        QCOMPARE(Text(a.dialog, "measurementsAverage"), QStringLiteral("10.2"));
        QCOMPARE(Text(a.dialog, "average"), QStringLiteral("10.2"));
        // CFG puts the range in adjustment mode once, then each measurement sends one ADJ_IN?,
        // five in all.
        QCOMPARE(Lines(run), QStringList({"CFG ASELF,MOHM25", "ADJ_IN? MOHM25", "ADJ_IN? MOHM25",
                                          "ADJ_IN? MOHM25", "ADJ_IN? MOHM25", "ADJ_IN? MOHM25"}));
        // The series is over: a sixth second measures nothing.
        a.Second();
        // Still six commands: the series stopped by itself after five readings and freed the
        // controls.
        QCOMPARE(Lines(run).size(), 6);
        QVERIFY(Enabled(a.dialog, "save"));
        QVERIFY(Enabled(a.dialog, "calculation"));
        QVERIFY(!Enabled(a.dialog, "stop"));
        QVERIFY(Enabled(a.dialog, "range0"));

        a.dialog.OnCalculation();
        // The maker's gain is the true value over the average: 10 / 10.2.
        QCOMPARE(Text(a.dialog, "newGain"),
                 QString::fromStdString(FormatWidth8(10.0f / 10.2f, false)));
        Screenshot(&a.dialog, QStringLiteral("adjustment-maker"));

        Forget(run);
        Click(a.dialog, "save");
        const QStringList lines = Lines(run);
        // ADJ_EXEC? carries the range, the true value and the average with six decimals. ADJ_DATE
        // with today's date follows, then ADJ_RPT? to read the report again.
        QCOMPARE(lines.value(0), QStringLiteral("ADJ_EXEC? MOHM25,10.000000,10.200000"));
        QCOMPARE(lines.value(1), QString::fromStdString("ADJ_DATE " + Today()));
        QCOMPARE(lines.value(2), QStringLiteral("ADJ_RPT?"));
        // 213 is the success message, and the range's counter goes from 0 to 1.
        QCOMPARE(run.user.MessageIds(), std::vector<int>{213});
        QCOMPARE(run.user.messages.back().text,
                 QStringLiteral("Range  MOHM25 adjusted with succes."));
        QCOMPARE(run.sim->adjustmentReport().counter[2], 1);
        // The report read again: the date and the new EEPROM gain of the range.
        QCOMPARE(Text(a.dialog, "date"), QString::fromStdString(DateWithSlashes(Today())));
        // Back on range 2, the dialog shows the gain the instrument now holds for it.
        a.dialog.OnRange(2);
        QCOMPARE(Text(a.dialog, "eepromGain"),
                 QString::fromStdString(FormatWidth8(run.sim->adjustmentReport().gain[2], false)));
        // Every save ends idle with the fields cleared.
        QCOMPARE(Text(a.dialog, "trueValue"), QString());
        QVERIFY(a.Measurements().isEmpty());
        QVERIFY(!Enabled(a.dialog, "save"));
    }

    // A series stopped after two readings is saved with their average: (10.1 + 10.3) / 2 = 10.2.
    void stoppedSeriesIsSavedWithItsAverage()
    {
        QX50Run run({});
        Adjustment a(run, true);
        MeasureSeries(run, a, 5, "10", {"10.1", "10.3"});
        QVERIFY(Enabled(a.dialog, "stop"));
        // While a series runs, the range buttons are disabled.
        QVERIFY(!Enabled(a.dialog, "range1"));
        Click(a.dialog, "stop");
        QCOMPARE(a.Measurements().size(), 2);
        QCOMPARE(Text(a.dialog, "measurementsAverage"), QStringLiteral("10.2"));
        // Nothing more is measured once stopped.
        Forget(run);
        a.Second();
        QVERIFY(Lines(run).isEmpty());
        QVERIFY(Enabled(a.dialog, "launch"));
        Click(a.dialog, "save");
        QCOMPARE(Lines(run).value(0), QStringLiteral("ADJ_EXEC? OHM25,10.000000,10.200000"));
        QCOMPARE(run.user.MessageIds(), std::vector<int>{213});
    }

    // A true value of 200 against an average of 100 gets failure message 212. The counter stays 0,
    // the date stays 01012025, and the readings are cleared.
    void refusedAdjustmentKeepsTheReport()
    {
        QX50Run run({});
        Adjustment a(run, false);
        MeasureSeries(run, a, 3, "200", {"100", "100", "100", "100", "100"});
        Forget(run);
        Click(a.dialog, "save");
        QCOMPARE(Lines(run), QStringList({"ADJ_EXEC? MOHM250,200.000000,100.000000"}));
        // The failure text quotes the true value and the average.
        QCOMPARE(run.user.MessageIds(), std::vector<int>{212});
        QCOMPARE(run.user.messages.back().text,
                 QStringLiteral("Adjustment failure.\nMeasurments must be too far from theorical "
                                "value\nTheorical value: 200\nMeasured value: 100"));
        QCOMPARE(run.sim->adjustmentReport().counter[3], 0);
        QCOMPARE(run.sim->adjustmentReport().date, std::string("01012025"));
        QVERIFY(a.Measurements().isEmpty());
    }

    // Range 0 (PT100) takes two points. The first save keeps the point, shows 229 and sends no
    // ADJ_EXEC?.
    void pt100TakesTwoPointsAndARangeChangeDropsTheFirst()
    {
        QX50Run run({});
        Adjustment a(run, true);
        Forget(run);
        MeasureSeries(run, a, 0, "0", {"100", "100", "100", "100", "100"});
        QVERIFY(!Enabled(a.dialog, "calculation"));  // no first point yet
        Click(a.dialog, "save");
        QCOMPARE(run.user.MessageIds(), std::vector<int>{229});
        QVERIFY(!Lines(run).join(u'\n').contains(QStringLiteral("ADJ_EXEC")));

        // A change of range drops the point held: the next save is a first point again.
        a.dialog.OnRange(1);
        // Range 1 is now checked, so MeasureSeries clicks range 0 again, and this point is once
        // more a first point.
        MeasureSeries(run, a, 0, "0", {"100", "100", "100", "100", "100"});
        Click(a.dialog, "save");
        QCOMPARE(run.user.MessageIds(), std::vector<int>({229, 229}));
        QVERIFY(!Lines(run).join(u'\n').contains(QStringLiteral("ADJ_EXEC")));

        MeasureSeries(run, a, 0, "100", {"138.5", "138.5", "138.5", "138.5", "138.5"});
        a.dialog.OnCalculation();
        // With points (0, 100) and (100, 138.5), the gain is the change in true value over the
        // change in measure: 100 / 38.5.
        QCOMPARE(Text(a.dialog, "newGain"),
                 QString::fromStdString(FormatWidth8(100.0f / 38.5f, false)));
        Forget(run);
        // Confirmation 230 lists both points; Ok lets the save go on to success 213.
        run.user.answers = {QMessageBox::Ok};
        Click(a.dialog, "save");
        QCOMPARE(run.user.MessageIds(), std::vector<int>({229, 229, 230, 213}));
        QCOMPARE(run.user.messages[2].text,
                 QStringLiteral("The 2 adjustment points will be transmit to the instrument:\n"
                                "Point 1:  Applied:\t0\tmeasure:\t100\n"
                                "Point 2:  Applied:\t100\tmeasure:\t138.5"));
        const QStringList lines = Lines(run);
        // The second point's true value and measure come first, then the first point's.
        QCOMPARE(lines.value(0),
                 QStringLiteral("ADJ_EXEC? PT100,100.000000,138.500000,0.000000,100.000000"));
        QCOMPARE(lines.value(1), QString::fromStdString("ADJ_DATE " + Today()));
        QCOMPARE(run.sim->adjustmentReport().counter[0], 1);
    }

    // Each row is refused by the dialog before any command: a true value not above 0 or not a
    // number, or an average of 0.
    void adjustmentValuesAreCheckedBeforeSending_data()
    {
        QTest::addColumn<int>("range");
        QTest::addColumn<QString>("trueValue");
        QTest::addColumn<QString>("reading");
        QTest::addColumn<QString>("says");
        QTest::newRow("true value zero") << 2 << "0"
                                         << "10"
                                         << "greater than 0";
        QTest::newRow("true value negative") << 2 << "-10"
                                             << "10"
                                             << "greater than 0";
        QTest::newRow("true value not a number") << 2 << "ten"
                                                 << "10"
                                                 << "greater than 0";
        QTest::newRow("average zero") << 2 << "10"
                                      << "0"
                                      << "average is 0";
        QTest::newRow("probe average zero") << 0 << "20"
                                            << "0"
                                            << "average is 0";
        QTest::newRow("probe true value not a number") << 0 << "-"
                                                       << "107"
                                                       << "not a number";
    }
    void adjustmentValuesAreCheckedBeforeSending()
    {
        QFETCH(int, range);
        QFETCH(QString, trueValue);
        QFETCH(QString, reading);
        QFETCH(QString, says);
        QX50Run run({});
        Adjustment a(run, true);
        MeasureSeries(run, a, range, trueValue, std::vector<std::string>(5, reading.toStdString()));
        Forget(run);
        Click(a.dialog, "save");
        QVERIFY(Lines(run).isEmpty());
        QCOMPARE(run.user.messages.size(), std::size_t(1));
        QVERIFY2(run.user.messages.front().text.contains(says),
                 qPrintable(run.user.messages.front().text));
        // The point is still there to be corrected.
        QVERIFY(Enabled(a.dialog, "save"));
        QCOMPARE(a.Measurements().size(), 5);
        // A change of range offers to save it; a refusal keeps it on its range.
        run.user.answers = {QMessageBox::Yes};
        // Picks a range other than the current one. Yes to the offer tries the save again, which
        // fails the same way, so the range and the five readings stay.
        a.dialog.OnRange(range == 7 ? 6 : 7);
        QVERIFY(Lines(run).isEmpty());
        QCOMPARE(a.Measurements().size(), 5);
        QVERIFY(Checked(a.dialog, QStringLiteral("range%1").arg(range).toLatin1().constData()));
    }

    // Closing with an unsaved point asks with 228. Yes saves it, as 213 and the ADJ_EXEC? line
    // show.
    void closingAsksForAnUnsavedPoint()
    {
        QX50Run run({});
        Adjustment a(run, true);
        MeasureSeries(run, a, 2, "10", std::vector<std::string>(5, "10"));
        a.dialog.show();
        QVERIFY(QTest::qWaitForWindowExposed(&a.dialog));
        Forget(run);
        run.user.answers = {QMessageBox::Yes};
        QVERIFY(a.dialog.close());
        QCOMPARE(run.user.MessageIds(), std::vector<int>({228, 213}));
        QCOMPARE(Lines(run).value(0), QStringLiteral("ADJ_EXEC? MOHM25,10.000000,10.000000"));

        // A point that cannot be sent keeps the window open; "Quit" leaves without asking.
        Adjustment b(run, true);
        // A true value of 0 cannot be sent. Yes to 228 brings a self-explaining message (id 0),
        // and close() returns false.
        MeasureSeries(run, b, 2, "0", std::vector<std::string>(5, "10"));
        b.dialog.show();
        QVERIFY(QTest::qWaitForWindowExposed(&b.dialog));
        run.user.messages.clear();
        run.user.answers = {QMessageBox::Yes};
        QVERIFY(!b.dialog.close());
        QVERIFY(b.dialog.isVisible());
        QCOMPARE(run.user.MessageIds(), std::vector<int>({228, 0}));
        Forget(run);
        run.user.messages.clear();
        // Quit closes without the question and sends nothing.
        Click(b.dialog, "quit");
        QVERIFY(!b.dialog.isVisible());
        QVERIFY(run.user.messages.empty());
        QVERIFY(Lines(run).isEmpty());
    }

    // A silent ADJ_RPT? gives one message and leaves the report fields empty.
    void unreadableReportShowsNothingAsTheInstruments()
    {
        QX50Run run({});
        run.sim->addFault(qxsim::fault::silence("ADJ_RPT?"));
        Adjustment a(run, true);
        QCOMPARE(run.user.messages.size(), std::size_t(1));
        QVERIFY(!run.user.messages.front().text.isEmpty());
        for (const char *field : {"serialNumber", "date", "eepromGain", "eepromOffset"})
            QVERIFY2(Text(a.dialog, field).isEmpty(), field);
    }

    void calculationThatCannotBeMadeSaysSo()
    {
        QX50Run run({});
        Adjustment a(run, true);
        // An average of 0 leaves nothing to divide the true value by, so the gain field stays
        // empty.
        MeasureSeries(run, a, 4, "1000", {"0", "0", "0", "0", "0"});
        a.dialog.OnCalculation();
        QCOMPARE(run.user.messages.size(), std::size_t(1));
        QVERIFY(run.user.messages.front().text.contains(QStringLiteral("cannot be calculated")));
        QCOMPARE(Text(a.dialog, "newGain"), QString());

        // The probe's two points measured alike.
        a.dialog.OnRange(0);
        MeasureSeries(run, a, 0, "0", {"100", "100", "100", "100", "100"});
        // The first save keeps a point measured at 100. The second point also reads 100, so the
        // two measures do not differ.
        Click(a.dialog, "save");
        MeasureSeries(run, a, 0, "100", {"100", "100", "100", "100", "100"});
        run.user.messages.clear();
        a.dialog.OnCalculation();
        QCOMPARE(run.user.messages.size(), std::size_t(1));
        QVERIFY(run.user.messages.front().text.contains(QStringLiteral("same measured value")));
    }

    // A reading of "E12" is an instrument error. Message 214 names it, the readings are dropped,
    // and the dialog is idle again.
    void measurementErrorStopsTheSeries()
    {
        QX50Run run({});
        Adjustment a(run, true);
        MeasureSeries(run, a, 2, "10", {"10.0", "E12"});
        QCOMPARE(run.user.MessageIds(), std::vector<int>{214});
        QCOMPARE(run.user.messages.front().text,
                 QStringLiteral("Measurment error:\nInstrument gave following measurment error: "
                                "E12"));
        QVERIFY(a.Measurements().isEmpty());
        QVERIFY(Enabled(a.dialog, "launch"));
        QVERIFY(Enabled(a.dialog, "range1"));
        QVERIFY(!Enabled(a.dialog, "stop"));
        QVERIFY(!Enabled(a.dialog, "save"));
        Forget(run);
        // Once the series is dropped, ticks measure nothing.
        a.Second();
        QVERIFY(Lines(run).isEmpty());
    }

    // OnLaunch takes its reading before the delay is added. The reject then runs from the event
    // loop while a delayed ADJ_IN? is pending, and its answer is dropped without a message.
    void closingDuringAMeasurementIsSafe()
    {
        QX50Run run({});
        Adjustment a(run, true);
        a.dialog.OnRange(2);
        Type(a.dialog, "trueValue", "10");
        a.dialog.OnLaunch();
        run.sim->addFault(qxsim::fault::delay("ADJ_IN?", 300ms));
        QTimer::singleShot(0, &a.dialog, [&a] { a.dialog.reject(); });
        a.Second();
        QVERIFY(a.dialog.Closed());
        QCOMPARE(a.dialog.result(), int(QDialog::Rejected));
        QVERIFY(run.user.messages.empty());
        // The single reading is the one OnLaunch took.
        QCOMPARE(a.Measurements().size(), 1);
        Forget(run);
        a.Second();
        QVERIFY(Lines(run).isEmpty());
        // The session is free for the next command.
        QCOMPARE(run.app.Session().Call([] { return QX50RemLoc(0); }), 0);
    }

    // The user dialog hides the six maker controls but keeps the average of the measurements.
    void userModeHidesTheMakersControls()
    {
        QX50Run run({});
        Adjustment maker(run, true);
        Adjustment user(run, false);
        for (const char *name :
             {"calculation", "counter", "newGain", "eepromGain", "newOffset", "eepromOffset"}) {
            QVERIFY2(Control<QWidget>(maker.dialog, name)->isVisibleTo(&maker.dialog), name);
            QVERIFY2(!Control<QWidget>(user.dialog, name)->isVisibleTo(&user.dialog), name);
        }
        QVERIFY(Control<QWidget>(user.dialog, "measurementsAverage")->isVisibleTo(&user.dialog));
        maker.dialog.show();
        user.dialog.show();
        QVERIFY(QTest::qWaitForWindowExposed(&user.dialog));
        // Hiding the maker controls keeps the width and shrinks the height. Below quitAndControl
        // there is no gap larger than half its height.
        QCOMPARE(user.dialog.width(), maker.dialog.width());
        QVERIFY(user.dialog.height() < maker.dialog.height());
        auto *last = Control<QWidget>(user.dialog, "quitAndControl");
        QVERIFY(user.dialog.height() - last->geometry().bottom() <= last->height() / 2);
        // The adjustment itself is the same.
        MeasureSeries(run, user, 1, "2", {"2.0004", "2", "2", "2", "2"});
        Screenshot(&user.dialog, QStringLiteral("adjustment-user"));
        // The user's save on range 1 ends with the same success message as the maker's.
        Click(user.dialog, "save");
        QCOMPARE(run.user.MessageIds(), std::vector<int>{213});
    }

    // The counters dialog shows the instrument's eight counters, and its reset erases them only
    // after confirmation.
    void countersAndReset()
    {
        QX50Run run({});
        qxsim::AdjustmentReport report = run.sim->adjustmentReport();
        report.counter = {8, 1, 2, 3, 4, 5, 6, 7};
        run.sim->setAdjustmentReport(report);

        // Reached from the maker's adjustment dialog.
        Adjustment a(run, true);
        CDlgCompteurEtalonnage *shown = nullptr;
        // onDialog receives each modal dialog the program runs and returns its result; Rejected
        // closes the counters dialog at once.
        run.user.onDialog = [&](QDialog &d) {
            shown = qobject_cast<CDlgCompteurEtalonnage *>(&d);
            if (shown)
                Screenshot(shown, QStringLiteral("counters"));
            return int(QDialog::Rejected);
        };
        Click(a.dialog, "counter");
        QVERIFY(shown);

        CDlgCompteurEtalonnage counters(run.app.Session());
        for (int i = 0; i < 8; ++i)
            QCOMPARE(Text(counters, QStringLiteral("counter%1").arg(i).toLatin1().constData()),
                     QString::number(report.counter[static_cast<std::size_t>(i)]));

        // The question that erases the memories defaults to No, and No sends nothing.
        Forget(run);
        Click(counters, "reset");
        QCOMPARE(run.user.MessageIds(), std::vector<int>{182});
        QCOMPARE(run.user.messages.front().defaultButton, QMessageBox::No);
        QCOMPARE(run.user.messages.front().icon, QMessageBox::Question);
        QVERIFY(Lines(run).isEmpty());

        // Yes confirms the erase and Ok answers message 227. The counters are then read again, and
        // the dialog stays open.
        run.user.answers = {QMessageBox::Yes, QMessageBox::Ok};
        Click(counters, "reset");
        QCOMPARE(run.user.MessageIds(), std::vector<int>({182, 182, 227}));
        QCOMPARE(Lines(run), QStringList({"REINIT", "ADJ_RPT?"}));
        QCOMPARE(Text(counters, "counter3"), QStringLiteral("0"));
        QVERIFY(!counters.Closed());

        // Cancel on the second question closes the counters dialog.
        run.user.answers = {QMessageBox::Yes, QMessageBox::Cancel};
        Click(counters, "reset");
        QVERIFY(counters.Closed());
    }

    // The live measurement dialog reads PROG? and sets its range as it opens, then reads MEAS?
    // once every ten ticks.
    void measurementDialogReadsOnceASecond()
    {
        QX50Run run({});
        qxsim::ProgrammingState p = SampleProgramming();
        p.range = 5;
        run.sim->setProgramming(p);
        Forget(run);
        CDlgMeas dialog(run.app.Session());
        dialog.Timer()->stop();
        QVERIFY(Checked(dialog, "range4"));
        // Range 5 shows as range4 and is sent as OHM25 in ASELF mode.
        QCOMPARE(Lines(run), QStringList({"PROG?", "CFG ASELF,OHM25"}));

        Forget(run);
        dialog.OnTimer();
        QCOMPARE(Lines(run), QStringList({"MEAS?"}));
        // The simulator's reading shows its value and unit joined by a comma.
        QCOMPARE(Text(dialog, "measurement"), QStringLiteral("12.345,mOhm"));
        // The first tick read; the next nine do not, and the tenth reads again.
        for (int i = 0; i < 9; ++i)
            dialog.OnTimer();
        QCOMPARE(Lines(run).size(), 1);
        dialog.OnTimer();
        QCOMPARE(Lines(run).size(), 2);

        Forget(run);
        // Clicking range0 sends MOHM5 at once, without waiting for a tick.
        Click(dialog, "range0");
        QCOMPARE(Lines(run), QStringList({"CFG ASELF,MOHM5"}));
        Screenshot(&dialog, QStringLiteral("measurement"));

        // Closed while a reading is on its way: the reading is dropped, nothing more is read.
        run.sim->addFault(qxsim::fault::delay("MEAS?", 300ms));
        QTimer::singleShot(0, &dialog, [&dialog] { dialog.reject(); });
        for (int i = 0; i < 10; ++i)
            dialog.OnTimer();
        QVERIFY(dialog.Closed());
        // The dropped reading leaves the last text in place.
        QCOMPARE(Text(dialog, "measurement"), QStringLiteral("12.345,mOhm"));
    }

    // The programming and adjustment commands are enabled while the port is open and disabled once
    // it closes.
    void menuCommandsOpenTheDialogsWhileConnected()
    {
        QX50Run run({});
        QCOMPARE(run.opened, 0);
        CMainFrame &main = *run.app.MainFrame();
        for (int id : {ID_PROGRAM_QX50, ID_ADJUSTMENT}) {
            QVERIFY(main.Action(id)->isVisible());
            QVERIFY(main.Action(id)->isEnabled());
        }
        run.user.dialogs.clear();
        main.Action(ID_PROGRAM_QX50)->trigger();
        QCOMPARE(run.user.dialogs, std::vector<QString>{"CDlgProgrammation"});

        QString code;
        std::vector<bool> makers;
        // Identification is accepted with the current code. The adjustment dialog records whether
        // the maker controls are visible, then leaves through OnQuitAndControl.
        run.user.onDialog = [&](QDialog &d) {
            if (auto *prompt = qobject_cast<CDlgIdentification *>(&d)) {
                prompt->CodeEdit()->setText(code);
                return Accept(d);
            }
            if (auto *adjustment = qobject_cast<CDlgEtalonnage *>(&d)) {
                makers.push_back(Control<QWidget>(d, "calculation")->isVisibleTo(&d));
                adjustment->OnQuitAndControl();
                return adjustment->result();
            }
            return int(QDialog::Rejected);
        };
        // Code no. 1 opens the user's dialog, code no. 2 the maker's; "Quit and control" goes on
        // to the live readings, and the instrument ends in local operation.
        for (const char *typed : {"8024", "3691"}) {
            code = QString::fromLatin1(typed);
            run.user.dialogs.clear();
            main.Action(ID_ADJUSTMENT)->trigger();
            QCOMPARE(run.user.dialogs,
                     std::vector<QString>({"CDlgIdentification", "CDlgEtalonnage", "CDlgMeas"}));
            // Each path ends with LOC.
            QCOMPARE(Lines(run).constLast(), QStringLiteral("LOC"));
        }
        QCOMPARE(makers, std::vector<bool>({false, true}));
        QVERIFY(run.user.messages.empty());

        // An unknown code stops at identification with message 180.
        code = QStringLiteral("1234");
        run.user.dialogs.clear();
        main.Action(ID_ADJUSTMENT)->trigger();
        QCOMPARE(run.user.dialogs, std::vector<QString>{"CDlgIdentification"});
        QCOMPARE(run.user.MessageIds(), std::vector<int>{180});

        // Closing the port through the session disables both commands.
        run.app.Session().Call([] { return QX50CommClose(); });
        for (int id : {ID_PROGRAM_QX50, ID_ADJUSTMENT})
            QVERIFY(!main.Action(id)->isEnabled());
    }
};

QTEST_MAIN(TestQX50UiMaintenance)
#include "test_qx50ui_maintenance.moc"
