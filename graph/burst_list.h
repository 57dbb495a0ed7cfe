// SPDX-License-Identifier: GPL-3.0-or-later
// The list of the bursts beside the chart. A click on a row's check box ticks or clears it
// without changing the selection, so that the view can give every selected row the same mark.
#pragma once

#include <QTreeWidget>

class CBurstList : public QTreeWidget {
    Q_OBJECT
public:
    explicit CBurstList(QWidget *parent = nullptr);

    // Where the check box of `item` is drawn, in viewport coordinates.
    QRect CheckIndicatorRect(const QTreeWidgetItem *item) const;

protected:
    void mousePressEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void mouseDoubleClickEvent(QMouseEvent *event) override;

private:
    QTreeWidgetItem *ItemUnderCheckBox(const QPoint &pos) const;

    bool m_pressedOnCheckBox = false;
};
