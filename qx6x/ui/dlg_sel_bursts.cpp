// SPDX-License-Identifier: GPL-3.0-or-later
#include "qx6x/ui/dlg_sel_bursts.h"

#include <QButtonGroup>
#include <QDialogButtonBox>
#include <QPushButton>
#include <QRadioButton>
#include <QTreeWidget>
#include <QVBoxLayout>

CDlgSelBursts::CDlgSelBursts(const BurstCatalogue &catalogue, QWidget *parent)
    : CDialog(parent), m_list(new QTreeWidget(this)), m_actions(new QButtonGroup(this))
{
    setWindowTitle(tr("Salves mémorisées dans l'instrument"));
    m_list->setAccessibleName(tr("Bursts in the instrument memory"));
    m_list->setColumnCount(3);
    m_list->setHeaderLabels({tr("Burst"), tr("Mesurements count"), tr("Measurement current")});

    m_list->setRootIsDecorated(false);
    m_list->setSelectionBehavior(QAbstractItemView::SelectRows);
    m_list->setAllColumnsShowFocus(true);
    for (std::size_t i = 0; i < catalogue.size(); ++i) {
        auto *row = new QTreeWidgetItem(m_list);
        // Rows are labelled by their zero-based catalogue index: the first row reads "Burst 0".
        row->setText(0, tr("Burst %1").arg(i));
        row->setText(1, QString::fromStdString(catalogue.counts[i]));
        row->setText(2, QString::fromStdString(catalogue.currents[i]));
        // The catalogue index is stored on column 0, and UpdateData builds the selection from it
        // rather than from the row's position.
        row->setData(0, Qt::UserRole, static_cast<int>(i));
        // Every row is checkable and starts checked, so OK without changes selects the whole
        // catalogue.
        row->setFlags(row->flags() | Qt::ItemIsUserCheckable);
        row->setCheckState(0, Qt::Checked);
    }
    for (int column = 0; column < 3; ++column)
        m_list->resizeColumnToContents(column);

    auto *layout = new QVBoxLayout(this);
    layout->addWidget(m_list);
    const QString actions[] = {
        tr("Lire les salves sélectionnées sans les effacer de la mémoire de l'instrument"),
        tr("Lire les salves sélectionnées et les effacer de la mémoire de l'instrument"),
        tr("Effacer les salves sélectionnées sans les lire"),
    };
    // Button ids 0 to 2 follow the order of `actions`, which is the order of ReadOnly,
    // ReadAndErase and EraseOnly, so a checked id converts straight to an Action.
    for (int id = 0; id < 3; ++id) {
        auto *button = new QRadioButton(actions[id], this);
        m_actions->addButton(button, id);
        layout->addWidget(button);
    }
    auto *buttons = new QDialogButtonBox(this);
    buttons->addButton(tr("OK"), QDialogButtonBox::AcceptRole);
    buttons->addButton(tr("Annuler"), QDialogButtonBox::RejectRole);
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    layout->addWidget(buttons);
    // Checks the button of m_action, which starts as ReadOnly.
    UpdateData(false);
}

void CDlgSelBursts::UpdateData(bool save)
{
    if (!save) {
        // An m_action with no button, outside 0 to 2, leaves every button unchecked.
        if (QAbstractButton *button = m_actions->button(m_action))
            button->setChecked(true);
        return;
    }
    // checkedId gives -1 when no button is checked, and that value is kept as the action.
    m_action = m_actions->checkedId();
    // The selection is rebuilt on each save and holds the checked rows' catalogue indexes in row
    // order.
    m_selection.clear();
    for (int i = 0; i < m_list->topLevelItemCount(); ++i) {
        const QTreeWidgetItem *row = m_list->topLevelItem(i);
        if (row->checkState(0) == Qt::Checked)
            m_selection.push_back(static_cast<std::uint16_t>(row->data(0, Qt::UserRole).toInt()));
    }
}
