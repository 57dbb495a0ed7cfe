// SPDX-License-Identifier: GPL-3.0-or-later
#include "qx50/ui/dlg_etalonnage.h"

#include "common/format_text.h"
#include "common/number_text.h"
#include "framework/buddy_label.h"
#include "framework/instrument_session.h"
#include "framework/message_box.h"
#include "framework/modal.h"
#include "framework/strings.h"
#include "qx50/ui/dlg_compteur_etalonnage.h"
#include "qx50com.h"

#include <QCloseEvent>
#include <QDate>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QTimer>
#include <QVBoxLayout>
#include <string>
#include <string_view>
#include <vector>

namespace {

// A series ends by itself after this many measurements (see OnTimer).
constexpr int kSeriesLength = 5;
// The timer ticks every 100 ms, so ten ticks put about one second between two measurements.
constexpr int kTicksPerMeasurement = 10;

// The message with the adjustment's points in its "%s", in order.
QString WithPoints(const QString &text, const QStringList &points)
{
    // The UTF-8 strings must outlive the string_views built from them, which point into utf8 until
    // FillText returns.
    std::vector<std::string> utf8;
    for (const QString &point : points)
        utf8.push_back(point.toStdString());
    const std::vector<std::string_view> args(utf8.begin(), utf8.end());
    return QString::fromStdString(FillText(text.toStdString(), args));
}

QLineEdit *ReadOnlyField(const QString &name)
{
    auto *field = new QLineEdit;
    field->setObjectName(name);
    field->setReadOnly(true);
    return field;
}

// With autoDefault off, pressing Return in a field does not press whichever of these buttons has
// the focus.
QPushButton *Button(const QString &text, const QString &name)
{
    auto *button = new QPushButton(text);
    button->setObjectName(name);
    button->setAutoDefault(false);
    return button;
}

QString Number(double value)
{
    return QString::fromStdString(DoubleToText(value, 6));
}

QString Width8(float value)
{
    return QString::fromStdString(FormatWidth8(value, false));
}

double ToDouble(const QString &text)
{
    return TextToDouble(text.toStdString());
}

}  // namespace

CDlgEtalonnage::CDlgEtalonnage(CInstrumentSession &session, const QString &mode, QWidget *parent)
    : CInstrumentDialog(session, parent), m_strMode(mode), m_timer(new QTimer(this)),
      m_range(new CRadioGroup(QStringLiteral("range"),
                              {tr("PT100"), tr("5 mOhm"), tr("25 mOhm"), tr("250 mOhm"),
                               tr("2500 mOhm"), tr("25 Ohm"), tr("250 Ohm"), tr("2500 Ohm")},
                              this)),
      m_serialNumber(ReadOnlyField(QStringLiteral("serialNumber"))),
      m_date(ReadOnlyField(QStringLiteral("date"))), m_trueValue(new QLineEdit),
      m_launch(Button(tr("Launch measurements"), QStringLiteral("launch"))),
      m_stop(Button(tr("Stop"), QStringLiteral("stop"))),
      m_count(ReadOnlyField(QStringLiteral("count"))), m_list(new QListWidget),
      m_average(ReadOnlyField(QStringLiteral("average"))),
      m_measurementsAverage(ReadOnlyField(QStringLiteral("measurementsAverage"))),
      m_save(Button(tr("Save adjust point"), QStringLiteral("save"))),
      m_quit(Button(tr("Quit"), QStringLiteral("quit"))),
      m_quitAndControl(Button(tr("Quit and control"), QStringLiteral("quitAndControl"))),
      m_makerSection(new QWidget), m_newGain(ReadOnlyField(QStringLiteral("newGain"))),
      m_eepromGain(ReadOnlyField(QStringLiteral("eepromGain"))),
      m_newOffset(ReadOnlyField(QStringLiteral("newOffset"))),
      m_eepromOffset(ReadOnlyField(QStringLiteral("eepromOffset"))),
      m_calculation(Button(tr("Gain and Offset calculation"), QStringLiteral("calculation"))),
      m_counter(Button(tr("Counter..."), QStringLiteral("counter")))
{
    setObjectName(QStringLiteral("CDlgEtalonnage"));
    setWindowTitle(tr("Adjustment"));
    m_trueValue->setObjectName(QStringLiteral("trueValue"));
    m_list->setObjectName(QStringLiteral("measurements"));
    m_makerSection->setObjectName(QStringLiteral("makerSection"));
    m_count->setMaximumWidth(50);
    // Room for a whole series, no more.
    m_list->setFixedHeight(m_list->fontMetrics().height() * (kSeriesLength + 1) +
                           2 * m_list->frameWidth());

    auto *identity = new QHBoxLayout;
    identity->addWidget(BuddyLabel(tr("Serial number :"), m_serialNumber));
    identity->addWidget(m_serialNumber);
    identity->addSpacing(12);
    identity->addWidget(BuddyLabel(tr("Last adjustment date :"), m_date));
    identity->addWidget(m_date);

    auto *ranges = new QGroupBox(tr("Range"));
    auto *rangeLayout = new QVBoxLayout(ranges);
    for (QAbstractButton *b : m_range->buttons())
        rangeLayout->addWidget(b);
    rangeLayout->addStretch();

    auto *measuring = new QGridLayout;
    measuring->addWidget(BuddyLabel(tr("True value of the connected resistance:"), m_trueValue), 0,
                         0, 1, 2);
    measuring->addWidget(m_trueValue, 0, 2);
    auto *cycle = new QHBoxLayout;
    cycle->addWidget(m_launch);
    cycle->addWidget(m_stop);
    cycle->addStretch();
    measuring->addLayout(cycle, 1, 0, 1, 3);
    measuring->addWidget(BuddyLabel(tr("Measurements number "), m_count), 2, 0);
    measuring->addWidget(m_count, 2, 1);
    m_list->setAccessibleName(tr("Measurements"));
    measuring->addWidget(m_list, 3, 0, 1, 3);
    measuring->addWidget(BuddyLabel(tr("Average :"), m_average), 4, 0);
    measuring->addWidget(m_average, 4, 1, 1, 2);
    measuring->addWidget(BuddyLabel(tr("Measurements average:"), m_measurementsAverage), 5, 0);
    measuring->addWidget(m_measurementsAverage, 5, 1, 1, 2);
    auto *save = new QHBoxLayout;
    save->addStretch();
    save->addWidget(m_save);
    measuring->addLayout(save, 6, 0, 1, 3);
    measuring->setColumnStretch(2, 1);

    auto *middle = new QHBoxLayout;
    middle->addWidget(ranges);
    middle->addLayout(measuring, 1);

    auto *leave = new QHBoxLayout;
    leave->addStretch();
    leave->addWidget(m_quit);
    leave->addWidget(m_quitAndControl);

    auto *maker = new QGridLayout(m_makerSection);
    maker->setContentsMargins(0, 0, 0, 0);
    maker->addWidget(new QLabel(tr("New calculated value :")), 0, 1);
    maker->addWidget(new QLabel(tr("Eeprom Value :")), 0, 2);
    // Two columns of the same two rows: each field says which value it is.
    m_newGain->setAccessibleName(tr("New calculated gain"));
    m_eepromGain->setAccessibleName(tr("Gain in the EEPROM"));
    m_newOffset->setAccessibleName(tr("New calculated offset"));
    m_eepromOffset->setAccessibleName(tr("Offset in the EEPROM"));
    maker->addWidget(new QLabel(tr("Gain :")), 1, 0);
    maker->addWidget(m_newGain, 1, 1);
    maker->addWidget(m_eepromGain, 1, 2);
    maker->addWidget(new QLabel(tr("Offset :")), 2, 0);
    maker->addWidget(m_newOffset, 2, 1);
    maker->addWidget(m_eepromOffset, 2, 2);
    auto *makerButtons = new QHBoxLayout;
    makerButtons->addWidget(m_calculation);
    makerButtons->addStretch();
    makerButtons->addWidget(m_counter);
    maker->addLayout(makerButtons, 3, 0, 1, 3);

    auto *layout = new QVBoxLayout(this);
    layout->addLayout(identity);
    layout->addLayout(middle, 1);
    layout->addLayout(leave);
    layout->addWidget(m_makerSection);

    // The button group has already checked the clicked radio by the time OnRange runs; OnRange may
    // check the old one again.
    connect(m_range, &QButtonGroup::idClicked, this, &CDlgEtalonnage::OnRange);
    // Typing a true value enables Launch, except while a series is running. Clearing the text does
    // not disable it again.
    connect(m_trueValue, &QLineEdit::textEdited, this, [this](const QString &text) {
        if (!text.isEmpty() && !m_bMeasuring)
            m_launch->setEnabled(true);
    });
    connect(m_launch, &QPushButton::clicked, this, &CDlgEtalonnage::OnLaunch);
    connect(m_stop, &QPushButton::clicked, this, &CDlgEtalonnage::OnStop);
    connect(m_save, &QPushButton::clicked, this, &CDlgEtalonnage::OnSave);
    connect(m_calculation, &QPushButton::clicked, this, &CDlgEtalonnage::OnCalculation);
    connect(m_counter, &QPushButton::clicked, this, &CDlgEtalonnage::OnCounter);
    connect(m_quit, &QPushButton::clicked, this, &QDialog::reject);
    connect(m_quitAndControl, &QPushButton::clicked, this, &CDlgEtalonnage::OnQuitAndControl);
    connect(m_timer, &QTimer::timeout, this, &CDlgEtalonnage::OnTimer);

    // The timer runs for the whole life of the dialog; OnTimer ignores every tick while no series
    // is running.
    m_timer->start(100);
    // These buttons wait for a range, a true value and a finished series.
    for (QPushButton *b : {m_launch, m_stop, m_calculation, m_save})
        b->setEnabled(false);
    if (!IsMaker()) {
        // The user's dialog keeps the maker's width and ends just below its last buttons.
        const int width = sizeHint().width();
        m_makerSection->hide();
        QMargins margins = layout->contentsMargins();
        // Without the maker section, the bottom margin is a third of a button's height.
        margins.setBottom(m_quitAndControl->sizeHint().height() / 3);
        layout->setContentsMargins(margins);
        resize(width, sizeHint().height());
    }
    // Passing true also clears the instrument's errors when the dialog opens.
    ReadReport(true);
    UpdateData(false);
}

void CDlgEtalonnage::UpdateData(bool save)
{
    // Only the range is read back from the widgets; every other value is read from its widget
    // where it is needed.
    if (save) {
        m_nRange = m_range->Index();
        return;
    }
    m_range->SetIndex(m_nRange);
    m_count->setText(QString::number(m_nMeasurements));
}

void CDlgEtalonnage::done(int result)
{
    // Stopping the timer and the series first keeps any tick from starting a measurement while the
    // dialog ends.
    m_timer->stop();
    m_bMeasuring = false;
    CInstrumentDialog::done(result);
}

void CDlgEtalonnage::ReadReport(bool clearErrors)
{
    std::array<std::uint8_t, kAdjustmentReportSize> bytes{};
    // Both requests run in one Call. The errors are cleared whether or not the report could be
    // read.
    const int32_t code = Call([&bytes, clearErrors] {
        const int32_t result = QX50GetRapport(bytes.data());
        if (clearErrors)
            QX50ClearErreurs();
        return result;
    });
    if (Closed())
        return;
    if (code != 0) {
        // The fields keep what they showed: nothing here may pass for the instrument's record.
        ShowLinkError(code);
    } else {
        // m_report is set only by a successful read, so it stays empty until the instrument has
        // answered once.
        m_report = AdjustmentReportFromBytes(bytes);
        m_serialNumber->setText(QString::fromStdString(m_report->texts[2]));
        m_date->setText(QString::fromStdString(DateWithSlashes(m_report->date)));
    }
    // This runs on both paths. After a failed read, the EEPROM fields keep showing the last report
    // that was read successfully.
    ShowEepromValues();
}

void CDlgEtalonnage::ShowEepromValues()
{
    // With no report, or no range selected (for example m_nRange of -1), both EEPROM fields are
    // emptied. The cast is used only when the range is known to be valid.
    const bool known = m_report && m_nRange >= 0 && m_nRange < kAdjustmentRanges;
    const auto i = static_cast<std::size_t>(m_nRange);
    m_eepromGain->setText(known ? Width8(m_report->gains[i]) : QString());
    m_eepromOffset->setText(known ? Width8(m_report->offsets[i]) : QString());
}

// The counter dialog is locked together with the ranges, so it cannot talk to the instrument
// during a series.
void CDlgEtalonnage::SetRangesEnabled(bool enabled)
{
    m_range->SetEnabled(enabled);
    m_counter->setEnabled(enabled);
}

// ClearSeries resets the measured data only. It leaves alone the running flag, the buttons, the
// true value and the PT100 first point.
void CDlgEtalonnage::ClearSeries()
{
    m_list->clear();
    m_fSum = 0;
    m_nMeasurements = 0;
    m_average->clear();
    m_measurementsAverage->clear();
}

// ResetPoint starts a new point: it drops any stored PT100 first point, clears the true value and
// the series, and disables the four action buttons.
void CDlgEtalonnage::ResetPoint()
{
    m_first.reset();
    m_strFirstTrue.clear();
    m_strFirstMeasured.clear();
    // The radio is read into m_nRange before the EEPROM values are shown, so they belong to the
    // range now selected.
    UpdateData(true);
    m_trueValue->clear();
    ClearSeries();
    for (QPushButton *b : {m_launch, m_stop, m_save, m_calculation})
        b->setEnabled(false);
    ShowEepromValues();
    UpdateData(false);
}

// ResetSeries is used after a failed measurement. It keeps the true value and any PT100 first
// point, so the series can simply be launched again.
void CDlgEtalonnage::ResetSeries()
{
    m_bMeasuring = false;
    ClearSeries();
    UpdateData(false);
    m_launch->setEnabled(true);
    SetRangesEnabled(true);
    for (QPushButton *b : {m_stop, m_calculation, m_save})
        b->setEnabled(false);
}

void CDlgEtalonnage::OnRange(int index)
{
    // m_bUnsaved is set only after a full series. If saving is refused, the old radio is checked
    // again and the point stays for correction; answering No drops the point.
    if (m_bUnsaved) {
        if (MessageBoxId(this, UiString::SavePoint, QMessageBox::Question,
                         QMessageBox::Yes | QMessageBox::No) == QMessageBox::Yes &&
            !SavePoint()) {
            // The refused point stays on its range, for the user to correct.
            m_range->SetIndex(m_nRange);
            return;
        }
        if (Closed())
            return;
        m_bUnsaved = false;
    }
    // The clicked radio is checked again, because a save along the way may have shown the old
    // range. ResetPoint then reads the clicked range into m_nRange.
    m_range->SetIndex(index);
    ResetPoint();
}

void CDlgEtalonnage::OnLaunch()
{
    UpdateData(true);
    ClearSeries();
    m_bUnsaved = false;
    UpdateData(false);
    // With no range selected, or a series already running, nothing starts; the series display has
    // been cleared all the same.
    if (m_nRange < 0 || m_nRange >= kAdjustmentRanges || m_bMeasuring)
        return;
    m_bMeasuring = true;
    m_launch->setEnabled(false);
    m_stop->setEnabled(true);
    m_save->setEnabled(false);
    m_calculation->setEnabled(false);
    SetRangesEnabled(false);
    // A resistance range is first programmed into the instrument, and a failure there ends the
    // series before any measurement. The PT100 input has no such step.
    if (m_nRange != kPt100Range) {
        const int32_t range = m_nRange;
        const int32_t code = Call([range] { return QX50SetProgGeneral(1, range); });
        if (Closed())
            return;
        if (code != 0) {
            ShowLinkError(code);
            ResetSeries();
            return;
        }
    }
    // The first measurement is taken at once; the following ones come from OnTimer.
    if (!TakeMeasurement() && !Closed())
        ResetSeries();
}

bool CDlgEtalonnage::TakeMeasurement()
{
    // The range goes in by pointer. The value and the 20-byte text are filled by the driver, which
    // is given the buffer's size.
    auto range = static_cast<std::uint16_t>(m_nRange);
    float value = 0;
    char text[20] = {};
    const int32_t code = Call([&range, &value, &text] {
        return QX50AdjustIn(&range, &value, text, static_cast<int32_t>(sizeof text));
    });
    if (Closed())
        return false;
    // A link error stops the series; the caller then calls ResetSeries, which enables Launch
    // again.
    if (code != 0) {
        m_bMeasuring = false;
        ShowLinkError(code);
        m_stop->setEnabled(false);
        return false;
    }
    const QString reply = QString::fromUtf8(text);
    // Any reply other than NO_ERR ends the series and its value is not counted.
    if (reply != QStringLiteral("NO_ERR")) {
        m_bMeasuring = false;
        MessageBoxText(this, AppString(UiString::MeasurementError).arg(reply),
                       StringNumber(UiString::MeasurementError), QMessageBox::Information);
        return false;
    }
    m_fSum += value;
    ++m_nMeasurements;
    m_list->addItem(Number(value));
    // The average is a running mean. For example, 10.0, 10.2 and 10.1 give a sum of 30.3 over 3,
    // which shows 10.1 in both average fields.
    const QString average = Number(m_fSum / static_cast<float>(m_nMeasurements));
    m_average->setText(average);
    m_measurementsAverage->setText(average);
    UpdateData(false);
    // The countdown restarts after every measurement that succeeds.
    m_nCountdown = kTicksPerMeasurement;
    return true;
}

void CDlgEtalonnage::OnTimer()
{
    // A tick that comes while a measurement is still on its way waits for the next one.
    if (!m_bMeasuring || InCall() || Closed())
        return;
    // Ticks that come during the countdown only count down.
    if (--m_nCountdown > 0)
        return;
    if (!TakeMeasurement()) {
        if (!Closed())
            ResetSeries();
        return;
    }
    // Once five measurements are in, the point is marked unsaved and the series stops, which
    // enables Save.
    if (m_nMeasurements >= kSeriesLength) {
        m_bUnsaved = true;
        OnStop();
    }
}

void CDlgEtalonnage::OnStop()
{
    // OnStop runs both for the Stop button and at the end of a series. A manual stop leaves
    // m_bUnsaved false (as set by OnLaunch), so a partial series never prompts for saving.
    m_bMeasuring = false;
    m_stop->setEnabled(false);
    m_launch->setEnabled(true);
    SetRangesEnabled(true);
    // Save and the calculation need a true value. On the PT100 input, the calculation also needs a
    // stored first point.
    if (!m_trueValue->text().isEmpty()) {
        m_save->setEnabled(true);
        m_calculation->setEnabled(m_nRange != kPt100Range || m_first.has_value());
    }
}

void CDlgEtalonnage::OnSave()
{
    SavePoint();
}

void CDlgEtalonnage::ShowFault(AdjustmentFault fault)
{
    QString text;
    // A TrueValue fault gets a message for the selected input; any other fault is about the
    // measurements average.
    if (fault == AdjustmentFault::TrueValue)
        text = m_nRange == kPt100Range
                   ? tr("The true value is not a number. Type the temperature applied to the "
                        "PT100 input, then save the point again.")
                   : tr("The true value must be a number greater than 0. Type the value of the "
                        "connected resistance, then save the point again.");
    else
        text = tr("The measurements average is 0 or not a number: nothing was sent to the "
                  "instrument. Check the connections and launch the measurements again.");
    MessageBoxText(this, text, 0, QMessageBox::Warning);
}

bool CDlgEtalonnage::SavePoint()
{
    // The point belongs to the range it was measured on, whatever radio was clicked since.
    const int range = m_nRange;
    const QString trueText = m_trueValue->text();
    const QString measuredText = m_measurementsAverage->text();
    // Both texts are checked before they are converted, so a fault sends nothing to the
    // instrument.
    if (const AdjustmentFault fault =
            CheckAdjustmentPoint(range, trueText.toStdString(), measuredText.toStdString());
        fault != AdjustmentFault::None) {
        ShowFault(fault);
        return false;
    }
    const AdjustmentPoint point{static_cast<float>(ToDouble(trueText)),
                                static_cast<float>(ToDouble(measuredText))};
    int32_t pass = 0;
    int32_t code = 0;
    QStringList points;
    // A resistance range is adjusted from one point; the instrument reports in pass whether it
    // accepted the point.
    if (range != kPt100Range) {
        points = {trueText, measuredText};
        code = Call([range, point, &pass] {
            return QX50SetEtalonnageCal(range, point.trueValue, point.measured, &pass);
        });
    } else if (!m_first) {
        MessageBoxId(this, UiString::Pt100FirstPoint, QMessageBox::Information);
        m_bUnsaved = false;
        ResetPoint();
        m_first = point;
        m_strFirstTrue = trueText;
        m_strFirstMeasured = measuredText;
        m_trueValue->setFocus();
        return true;
    } else {
        // The first point is used up before the confirmation, so after Cancel or a failure both
        // points have to be measured again.
        const AdjustmentPoint first = *m_first;
        m_first.reset();
        points = {m_strFirstTrue, m_strFirstMeasured, trueText, measuredText};
        // The confirmation fills its placeholders in this order: first true value, first measured
        // value, second true value, second measured value.
        if (MessageBoxText(this, WithPoints(AppString(UiString::Pt100TwoPoints), points),
                           StringNumber(UiString::Pt100TwoPoints), QMessageBox::Question,
                           QMessageBox::Ok | QMessageBox::Cancel) != QMessageBox::Ok) {
            m_bUnsaved = false;
            ResetPoint();
            // Cancel counts as handled, not as refused, so a range change or a close that asked
            // for the save goes ahead.
            return true;
        }
        code = Call([point, first, &pass] {
            return QX50SetEtalonnagePt100(point.trueValue, point.measured, first.trueValue,
                                          first.measured, &pass);
        });
    }
    // Once the dialog is closed, the point counts as handled and no member is touched.
    if (Closed())
        return true;
    ShowAdjustmentResult(code, pass, points);
    if (Closed())
        return true;
    m_bUnsaved = false;
    ResetPoint();
    return true;
}

void CDlgEtalonnage::ShowAdjustmentResult(int32_t code, int32_t pass, const QStringList &points)
{
    // A failed command shows the link text and leaves the report as it was.
    if (code != 0) {
        MessageBoxText(this, AppString(UiString::AdjustmentCommandFailure).arg(LinkText(code)),
                       StringNumber(UiString::AdjustmentCommandFailure), QMessageBox::Warning);
        return;
    }
    // pass 0 means the instrument refused the point. Two texts mean a resistance range; four mean
    // the two PT100 points.
    if (pass == 0) {
        if (points.size() == 2)
            MessageBoxText(this, AppString(UiString::AdjustmentFailure).arg(points[0], points[1]),
                           StringNumber(UiString::AdjustmentFailure), QMessageBox::Warning);
        else
            MessageBoxText(this, WithPoints(AppString(UiString::Pt100Failure), points),
                           StringNumber(UiString::Pt100Failure), QMessageBox::Warning);
        return;
    }
    // Only an accepted point gets today's date written as the adjustment date, and the result of
    // that call is not checked. The report is then reread so the new gains and the date are shown.
    const QDate today = QDate::currentDate();
    const std::string date = AdjustmentDateText(today.day(), today.month(), today.year());
    Call([&date] { return QX50SetDateEtalonnage(date.c_str()); });
    if (Closed())
        return;
    // Passing false keeps the instrument's error list as it is.
    ReadReport(false);
    if (Closed())
        return;
    MessageBoxText(
        this,
        AppString(UiString::RangeAdjusted).arg(QString::fromLatin1(AdjustmentRangeName(m_nRange))),
        StringNumber(UiString::RangeAdjusted), QMessageBox::NoIcon);
}

void CDlgEtalonnage::OnCalculation()
{
    const QString trueText = m_trueValue->text();
    const QString measuredText = m_measurementsAverage->text();
    const AdjustmentFault fault =
        CheckAdjustmentPoint(m_nRange, trueText.toStdString(), measuredText.toStdString());
    // Only a TrueValue fault is reported here; a bad average falls through to the message below.
    if (fault == AdjustmentFault::TrueValue) {
        ShowFault(fault);
        return;
    }
    const AdjustmentPoint point{static_cast<float>(ToDouble(trueText)),
                                static_cast<float>(ToDouble(measuredText))};
    // The stored PT100 first point is passed along; an empty result means the values could not be
    // calculated.
    const auto result = fault == AdjustmentFault::None
                            ? CalculateGainOffset(m_nRange, point, m_first)
                            : std::nullopt;
    if (!result) {
        QString why;
        // The message is chosen like this: a resistance range or a bad average blames the average;
        // PT100 without a first point asks for one; otherwise both points have the same measured
        // value.
        if (m_nRange != kPt100Range || fault != AdjustmentFault::None)
            why = tr("the measurements average is 0 or not a number. Launch the measurements "
                     "again.");
        else if (!m_first)
            why = tr("the PT100 input needs its first point. Save a first point, then measure "
                     "the second one.");
        else
            why = tr("both PT100 points have the same measured value. Measure the second point "
                     "at another temperature.");
        MessageBoxText(this, tr("The gain and offset cannot be calculated: %1").arg(why), 0,
                       QMessageBox::Warning);
        return;
    }
    // The results are only displayed; nothing is written to the instrument.
    m_newGain->setText(Width8(result->gain));
    m_newOffset->setText(Width8(result->offset));
}

void CDlgEtalonnage::OnCounter()
{
    // The counter dialog shares this dialog's instrument session and reads its own report.
    CDlgCompteurEtalonnage counters(m_session, this);
    RunModal(counters);
}

void CDlgEtalonnage::OnQuitAndControl()
{
    // RunAdjustmentDialog reads this flag once the modal loop returns.
    m_bQuitAndControl = 1;
    done(QDialog::Accepted);
}

void CDlgEtalonnage::closeEvent(QCloseEvent *event)
{
    // The timer is stopped so that no measurement runs while the save question is open.
    m_timer->stop();
    if (m_bUnsaved &&
        MessageBoxId(this, UiString::SavePoint, QMessageBox::Question,
                     QMessageBox::Yes | QMessageBox::No) == QMessageBox::Yes &&
        !SavePoint()) {
        // A refused point is not lost by closing: the dialog stays for it to be corrected.
        m_timer->start();
        event->ignore();
        return;
    }
    m_bUnsaved = false;
    CInstrumentDialog::closeEvent(event);
}

// The maker flag selects the mode string passed to the dialog. The function returns true only when
// the dialog was left with "Quit and control".
bool RunAdjustmentDialog(CInstrumentSession &session, QWidget *parent, bool maker)
{
    CDlgEtalonnage dialog(session, maker ? QStringLiteral("ZARN") : QStringLiteral("Client"),
                          parent);
    RunModal(dialog);
    return dialog.m_bQuitAndControl != 0;
}
