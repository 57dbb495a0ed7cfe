// SPDX-License-Identifier: GPL-3.0-or-later
#include "graph/graph_scales.h"

#include "common/number_text.h"
#include "framework/message_box.h"
#include "graph/graph_view.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <qcustomplot.h>

namespace {

QString Number(double value)
{
    return QString::fromStdString(DoubleToText(value, 6));
}

// Fits a vertical scale to its shown curves, with a little room above and below so that no
// curve runs along the chart's frame.
void FitVertical(QCPAxis *axis)
{
    // Passing true fits the axis to its visible curves only.
    axis->rescale(true);
    const QCPRange range = axis->range();
    // Five percent of the span is added at each end, so 0..100 becomes -5..105. When the padded
    // range is not valid, the fitted range is kept unpadded.
    const QCPRange padded(range.lower - range.size() / 20, range.upper + range.size() / 20);
    if (QCPRange::validRange(padded))
        axis->setRange(padded);
}

}  // namespace

void CGraphScales::Use::Add(const QString &curveUnit)
{
    // A curve counts as shown even with no unit, so its scale stays visible.
    shown = true;
    // A curve without points takes no part in the caption.
    if (curveUnit.isEmpty())
        return;
    // The first unit is kept and any later, different unit only sets mixedUnits. For example, V,
    // V, A gives unit "V" with mixedUnits true, and then no caption.
    if (unit.isEmpty())
        unit = curveUnit;
    else if (unit != curveUnit)
        mixedUnits = true;
}

CGraphScales::CGraphScales(CGraphForm &form, QWidget &view) : m_form(form), m_view(view)
{
    QCustomPlot *chart = m_form.chart;
    connect(m_form.autoX, &QPushButton::clicked, this, &CGraphScales::AutoX);
    connect(m_form.globalView, &QPushButton::clicked, this, &CGraphScales::GlobalView);
    // Scales are numbered 1 and 2 and map to scales[0] and scales[1]; each lambda captures its own
    // number.
    for (int scale = 1; scale <= 2; ++scale) {
        const CGraphForm::ScaleControls &controls = m_form.scales[scale - 1];
        for (QLineEdit *edit : {controls.min, controls.max})
            connect(edit, &QLineEdit::returnPressed, this, [this, scale] { MinMax(scale); });
        connect(controls.minMax, &QPushButton::clicked, this, [this, scale] { MinMax(scale); });
        connect(controls.autoScale, &QPushButton::clicked, this, [this, scale] { AutoY(scale); });
        // Every range change, including zooming and dragging, reaches OnRangeChanged, which
        // ignores the changes this class makes itself.
        connect(controls.axis, qOverload<const QCPRange &>(&QCPAxis::rangeChanged), this,
                [this, scale] { OnRangeChanged(scale); });
    }
    connect(chart->xAxis, qOverload<const QCPRange &>(&QCPAxis::rangeChanged), this, [this] {
        if (!m_settingRanges)
            m_timeAutomatic = false;
    });
}

void CGraphScales::FollowCurves()
{
    m_automatic = {true, true};
    m_timeAutomatic = true;
}

void CGraphScales::Reconcile(const std::array<Use, 2> &use)
{
    // The flag spans the whole pass, so fitting and hiding the axes never count as the user fixing
    // a scale.
    m_settingRanges = true;
    for (int s = 0; s < 2; ++s) {
        const CGraphForm::ScaleControls &controls = m_form.scales[s];
        const bool shown = use[s].shown;
        controls.axis->setLabel(use[s].mixedUnits ? QString() : use[s].unit);
        controls.axis->setVisible(shown);
        for (QWidget *widget :
             {static_cast<QWidget *>(controls.label), static_cast<QWidget *>(controls.min),
              static_cast<QWidget *>(controls.max), static_cast<QWidget *>(controls.minMax)})
            widget->setEnabled(shown);
        // Hidden scales and scales fixed by hand keep their ranges.
        if (shown && m_automatic[s])
            FitVertical(controls.axis);
        // The Auto button is useful only on a shown scale that no longer follows its curves.
        controls.autoScale->setEnabled(shown && !m_automatic[s]);
        ShowRange(s + 1);
    }
    // With no curve shown, the time range is left as it was.
    if (m_timeAutomatic && (use[0].shown || use[1].shown))
        m_form.chart->xAxis->rescale(true);
    m_settingRanges = false;
}

void CGraphScales::GlobalView()
{
    m_timeAutomatic = true;
    m_settingRanges = true;
    m_form.chart->xAxis->rescale(true);
    for (const CGraphForm::ScaleControls &controls : m_form.scales)
        FitVertical(controls.axis);
    m_settingRanges = false;
    for (int s = 1; s <= 2; ++s)
        ShowRange(s);
    // The curves keep their axes, so the chart is drawn directly instead of emitting Changed.
    m_form.chart->replot();
}

void CGraphScales::AutoX()
{
    m_timeAutomatic = true;
    m_settingRanges = true;
    m_form.chart->xAxis->rescale(true);
    m_settingRanges = false;
    m_form.chart->replot();
}

void CGraphScales::AutoY(int scale)
{
    m_automatic[scale - 1] = true;
    m_settingRanges = true;
    FitVertical(Axis(scale));
    m_settingRanges = false;
    // Changed makes the view refresh, which places the curves again, fills the fields and redraws.
    emit Changed();
}

void CGraphScales::MinMax(int scale)
{
    const CGraphForm::ScaleControls &controls = m_form.scales[scale - 1];
    // An empty field is no number either, though the parser reads it as 0.
    auto read = [](const QLineEdit *edit) {
        const QString text = edit->text().trimmed();
        return text.isEmpty() ? NotANumber() : TextToDouble(text.toStdString());
    };
    const double min = read(controls.min);
    const double max = read(controls.max);
    QString why;
    // When both fields are bad, the message names the minimum.
    if (min == NotANumber() || max == NotANumber()) {
        const bool minBad = min == NotANumber();
        why = CGraphView::tr("the %1 \"%2\" is not a number.")
                  .arg(minBad ? CGraphView::tr("minimum") : CGraphView::tr("maximum"),
                       (minBad ? controls.min : controls.max)->text());
    } else if (!(min < max)) {
        why = CGraphView::tr("the minimum is not below the maximum.");
    } else if (!QCPRange::validRange(min, max)) {
        why = CGraphView::tr("the range is too small or too large to be drawn.");
    }
    if (!why.isEmpty()) {
        MessageBoxText(&m_view,
                       CGraphView::tr("Y%1 keeps its range: %2\nPlease type two numbers, the "
                                      "minimum below the maximum.")
                           .arg(scale)
                           .arg(why),
                       0, QMessageBox::Warning);
        // On a warning the axis, its follow flag and the typed text all stay as they were.
        return;
    }
    m_automatic[scale - 1] = false;
    m_settingRanges = true;
    controls.axis->setRange(min, max);
    m_settingRanges = false;
    emit Changed();
}

void CGraphScales::OnRangeChanged(int scale)
{
    if (m_settingRanges)
        return;
    // A user's zoom or drag fixes the scale and enables its Auto button while the scale is
    // visible.
    m_automatic[scale - 1] = false;
    const CGraphForm::ScaleControls &controls = m_form.scales[scale - 1];
    controls.autoScale->setEnabled(controls.axis->visible());
    ShowRange(scale);
}

void CGraphScales::ShowRange(int scale)
{
    const CGraphForm::ScaleControls &controls = m_form.scales[scale - 1];
    // A hidden scale shows empty fields rather than a stale range.
    if (!controls.axis->visible()) {
        controls.min->clear();
        controls.max->clear();
        return;
    }
    controls.min->setText(Number(controls.axis->range().lower));
    controls.max->setText(Number(controls.axis->range().upper));
}
