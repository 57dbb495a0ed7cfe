// SPDX-License-Identifier: GPL-3.0-or-later
// The ranges of the graph's axes: the time axis and the two vertical scales Y1 and Y2 follow
// their shown curves until the user fixes them, by zooming, by dragging or with Min/Max;
// "Auto X", "Auto Y1", "Auto Y2" and "Global View" let them follow again. Each shown scale
// is captioned with the unit its curves share and its range is written in its two fields.
#pragma once

#include "graph/graph_form.h"

#include <QObject>
#include <QString>
#include <array>

class CGraphScales : public QObject {
    Q_OBJECT
public:
    // What the shown curves ask of one vertical scale.
    struct Use {
        bool shown = false;
        // The unit shared by the scale's curves that have points; empty when they differ.
        QString unit;
        bool mixedUnits = false;

        void Add(const QString &curveUnit);
    };

    // `view` parents the warnings.
    CGraphScales(CGraphForm &form, QWidget &view);

    QCPAxis *Axis(int scale) const { return m_form.scales[scale - 1].axis; }
    // Whether scale 1 or 2 follows its curves (false once set by hand or by zooming).
    bool IsAutomatic(int scale) const { return m_automatic[scale - 1]; }
    // The time axis and both vertical scales follow their curves again.
    void FollowCurves();

    // Captions and shows the vertical scales as `use` says, enables their controls, fits the
    // scales that follow their curves, and the time axis too while it does.
    void Reconcile(const std::array<Use, 2> &use);
    // "Global View": every axis fitted, and the chart drawn.
    void GlobalView();

signals:
    // A scale was set by the user: the chart and the controls must follow.
    void Changed();

private:
    void AutoX();
    void AutoY(int scale);
    void MinMax(int scale);
    void OnRangeChanged(int scale);
    void ShowRange(int scale);

    CGraphForm &m_form;
    QWidget &m_view;
    std::array<bool, 2> m_automatic{true, true};
    // The time axis follows the shown curves until the user zooms or drags it.
    bool m_timeAutomatic = true;
    // Set while the ranges are moved here, so that only the user's zooming fixes a scale.
    bool m_settingRanges = false;
};
