// SPDX-License-Identifier: GPL-3.0-or-later
// The widgets of the graph window, how they are laid out, and the chart's fixed set-up: the
// time axis, the two vertical scales, the hidden axis of unticked curves, the cursors' own
// layer and the zoom rectangle. The classes that act on these widgets (scales, cursors,
// export) and CGraphView that wires them hold no widgets of their own.
#pragma once

#include <array>

class CBurstList;
class CCursorStatsPanel;
class QCPAxis;
class QCPLayer;
class QCheckBox;
class QComboBox;
class QCustomPlot;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QWidget;

class CGraphForm {
public:
    struct ScaleControls {
        QCPAxis *axis = nullptr;
        QLabel *label = nullptr;
        QLineEdit *min = nullptr;
        QLineEdit *max = nullptr;
        QPushButton *minMax = nullptr;
        QPushButton *autoScale = nullptr;
    };
    struct CursorControls {
        QCheckBox *on = nullptr;
        QRadioButton *locked = nullptr;
        QRadioButton *free = nullptr;
        QComboBox *plot = nullptr;
        QLabel *xLabel = nullptr;
        QLabel *yLabel = nullptr;
        QLineEdit *x = nullptr;
        QLineEdit *y = nullptr;
    };

    // Builds the form into `owner`, which takes the layout and every widget.
    explicit CGraphForm(QWidget &owner);

    QCustomPlot *chart = nullptr;
    // Hidden curves hang on this axis, which is never shown.
    QCPAxis *parking = nullptr;
    QCPLayer *cursorLayer = nullptr;
    QLabel *notice = nullptr;
    CBurstList *list = nullptr;
    QPushButton *toScale1 = nullptr;
    QPushButton *toScale2 = nullptr;
    std::array<ScaleControls, 2> scales;
    QPushButton *autoX = nullptr;
    QPushButton *globalView = nullptr;
    QCheckBox *grid = nullptr;
    QCheckBox *connect = nullptr;
    std::array<CursorControls, 2> cursors;
    QLineEdit *dx = nullptr;
    QLineEdit *dy = nullptr;
    CCursorStatsPanel *statistics = nullptr;

private:
    void BuildChart(QWidget &owner);
    void BuildList();
    QWidget *BuildScaleRow(int scale);
    QWidget *BuildCursors(QWidget &owner);
};
