// SPDX-License-Identifier: GPL-3.0-or-later
#include "qx50/ui/dlg_lecture_memoire.h"

#include "framework/buddy_label.h"
#include "framework/instrument_session.h"
#include "framework/message_box.h"
#include "qx50/qx50com_memory_link.h"
#include "qx50com.h"

#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTreeWidget>
#include <QVBoxLayout>

// One dialog serves both uses. The erase flag decides which pair of buttons works and which button
// is the default. The listing is read from the instrument here, before the dialog is shown.
CDlgLectureMemoire::CDlgLectureMemoire(CInstrumentSession &session, bool erase, QWidget *parent)
    : QDialog(parent), m_session(session), m_erase(erase), m_memoryUsed(new QLineEdit),
      m_list(new QTreeWidget), m_readSelected(new QPushButton(tr("Read &selected objects"))),
      m_readAll(new QPushButton(tr("Read &all objects"))),
      m_deleteSelected(new QPushButton(tr("Delete &selected objects"))),
      m_deleteAll(new QPushButton(tr("Delete &all objects"))),
      m_cancel(new QPushButton(tr("&Cancel")))
{
    setObjectName(QStringLiteral("CDlgLectureMemoire"));
    setWindowTitle(AppString(m_erase ? UiString::DeletingTitle : UiString::ReadingTitle));

    m_memoryUsed->setReadOnly(true);
    m_memoryUsed->setObjectName(QStringLiteral("memoryUsed"));
    m_memoryUsed->setMaximumWidth(60);
    auto *used = new QHBoxLayout;
    used->addWidget(BuddyLabel(tr("Memory used:"), m_memoryUsed));
    used->addWidget(m_memoryUsed);
    used->addWidget(new QLabel(QStringLiteral("%")));
    used->addStretch();

    m_list->setObjectName(QStringLiteral("memories"));
    m_list->setColumnCount(2);
    m_list->setHeaderLabels({AppString(UiString::ObjectNumber), AppString(UiString::TestsNumber)});
    m_list->setRootIsDecorated(false);
    m_list->setSelectionMode(QAbstractItemView::ExtendedSelection);
    m_list->setSelectionBehavior(QAbstractItemView::SelectRows);
    m_list->setAllColumnsShowFocus(true);
    m_list->header()->setSectionResizeMode(QHeaderView::ResizeToContents);
    m_list->setMinimumHeight(220);

    auto *left = new QVBoxLayout;
    left->addLayout(used);
    left->addWidget(BuddyLabel(tr("Memories :"), m_list));
    left->addWidget(m_list);
    auto *buttons = new QVBoxLayout;
    for (QPushButton *b : {m_readSelected, m_readAll, m_deleteSelected, m_deleteAll, m_cancel}) {
        b->setAutoDefault(false);
        buttons->addWidget(b);
    }
    buttons->addStretch();
    auto *layout = new QHBoxLayout(this);
    layout->addLayout(left, 1);
    layout->addLayout(buttons);

    // Reading and deleting never share a dialog. With erase set, only the two delete buttons work
    // and Cancel is relabelled; otherwise only the two read buttons work.
    m_readSelected->setEnabled(!m_erase);
    m_readAll->setEnabled(!m_erase);
    m_deleteSelected->setEnabled(m_erase);
    m_deleteAll->setEnabled(m_erase);
    if (m_erase)
        m_cancel->setText(AppString(UiString::End));
    (m_erase ? m_deleteSelected : m_readSelected)->setDefault(true);

    connect(m_readSelected, &QPushButton::clicked, this, &CDlgLectureMemoire::OnReadSelected);
    connect(m_readAll, &QPushButton::clicked, this, &CDlgLectureMemoire::OnReadAll);
    connect(m_deleteSelected, &QPushButton::clicked, this, &CDlgLectureMemoire::OnDeleteSelected);
    connect(m_deleteAll, &QPushButton::clicked, this, &CDlgLectureMemoire::OnDeleteAll);
    connect(m_cancel, &QPushButton::clicked, this, &QDialog::reject);
    // A double-click deletes the selected rows only in erase mode. When reading it does nothing,
    // so a read always goes through a button.
    connect(m_list, &QTreeWidget::itemDoubleClicked, this, [this] {
        if (m_erase)
            OnDeleteSelected();
    });

    // m_listed records whether the listing succeeded. ShowIfNothingListed needs it to tell an
    // empty memory from a failed read.
    m_listed = FillList();
    m_list->setFocus();
    // The first row gets the focus without being selected (NoUpdate), so nothing is read or
    // deleted until the user picks a row.
    if (m_list->topLevelItemCount() > 0)
        m_list->setCurrentItem(m_list->topLevelItem(0), 0, QItemSelectionModel::NoUpdate);
    // This runs after the listing whatever its result, so the instrument goes back to local
    // operation even when FillList failed.
    m_session.Call([] { return QX50RemLoc(0); });
}

QString CDlgLectureMemoire::MemoryUsed() const
{
    return m_memoryUsed->text();
}

// When the code is not 0, it shows the session's text for that code and returns true. A code of 0
// shows nothing and returns false.
bool CDlgLectureMemoire::ShowIfError(int32_t code)
{
    if (code == 0)
        return false;
    MessageBoxText(this, m_session.ErrorText(code), 0, QMessageBox::Warning);
    return true;
}

// The field is rewritten on every call, so an earlier percentage does not survive a failed read;
// percent starts at 0 for that case. The result is true only when the call returned 0.
bool CDlgLectureMemoire::ReadMemoryUsed()
{
    uint32_t percent = 0;
    const bool failed =
        ShowIfError(m_session.Call([&percent] { return QX50GetMemoryStatus(&percent); }));
    m_memoryUsed->setText(QString::number(percent));
    return !failed;
}

bool CDlgLectureMemoire::FillList()
{
    // What "Read all objects" reads is what the list shows: a listing that fails leaves neither
    // rows nor counts of an earlier one behind.
    m_list->clear();
    m_choice.tests.fill(0);
    // A failed memory status read stops before the directory is requested. It leaves an empty list
    // and all test counts at 0.
    if (!ReadMemoryUsed())
        return false;
    MemoryDirectory directory{};
    const MemoryLink link = QX50ComMemoryLink();
    if (ShowIfError(m_session.Call([&] { return link.readDirectory(directory); })))
        return false;
    // A directory the link returned without error can still be refused here. No row is added then,
    // and the listing counts as failed.
    if (!ObjectTestsFromDirectory(directory, m_choice.tests)) {
        MessageBoxText(this, tr("The instrument's memory directory is not valid."), 0,
                       QMessageBox::Warning);
        return false;
    }
    // Slot 0 is never listed. Each slot from 1 up with a non-zero test count gets a row whose
    // UserRole data is the object number; for example, tests[3] = 12 gives the row "Obj 3", "12"
    // holding 3.
    for (int n = 1; n < kMemoryObjectSlots; ++n) {
        if (m_choice.tests[n] == 0)
            continue;
        auto *row =
            new QTreeWidgetItem(m_list, {tr("Obj %1").arg(n), QString::number(m_choice.tests[n])});
        row->setData(0, Qt::UserRole, n);
    }
    return true;
}

// Only the read buttons use this. The message depends on m_listed, so an empty memory and a failed
// listing get different texts.
bool CDlgLectureMemoire::ShowIfNothingListed()
{
    if (m_list->topLevelItemCount() > 0)
        return false;
    MessageBoxText(this,
                   m_listed ? tr("The instrument memory holds no object: there is nothing to read.")
                            : tr("The instrument memory could not be listed, so there is nothing "
                                 "to read.\nCheck the instrument and its connection, then choose "
                                 "Read memories... again."),
                   0, QMessageBox::Information);
    return true;
}

void CDlgLectureMemoire::OnReadSelected()
{
    if (ShowIfNothingListed())
        return;
    const QList<QTreeWidgetItem *> rows = m_list->selectedItems();
    if (rows.isEmpty()) {
        MessageBoxId(this, UiString::NoSelectedObject, QMessageBox::Information);
        return;
    }
    // selected is cleared first so that objects chosen before stay unmarked. Each selected row
    // then marks the object number stored in its UserRole data, and the caller reads Choice()
    // after accept.
    m_choice.selected.fill(0);
    for (QTreeWidgetItem *row : rows)
        m_choice.selected[row->data(0, Qt::UserRole).toInt()] = 1;
    accept();
}

void CDlgLectureMemoire::OnReadAll()
{
    if (ShowIfNothingListed())
        return;
    // Every slot of selected is marked, including those without a row; tests still holds 0 for
    // them.
    m_choice.selected.fill(1);
    accept();
}

void CDlgLectureMemoire::OnDeleteSelected()
{
    // Object numbers are collected before any deletion, because FillList rebuilds every row
    // afterwards.
    std::vector<int> objects;
    for (int i = 0; i < m_list->topLevelItemCount(); ++i)
        if (m_list->topLevelItem(i)->isSelected())
            objects.push_back(m_list->topLevelItem(i)->data(0, Qt::UserRole).toInt());
    if (objects.empty()) {
        MessageBoxId(this, UiString::NoSelectedObject, QMessageBox::Warning);
        return;
    }
    const QString question = AppString(UiString::DeleteObject);
    // Each object is confirmed on its own, with No as the default. No skips that object and the
    // loop goes on. The "%d" in the question text becomes the object number, for example 4.
    for (int n : objects) {
        const QString message = QString(question).replace(QStringLiteral("%d"), QString::number(n));
        if (MessageBoxText(this, message, StringNumber(UiString::DeleteObject),
                           QMessageBox::Question, QMessageBox::Yes | QMessageBox::No,
                           QMessageBox::No) != QMessageBox::Yes)
            continue;
        // The first refusal shows its reason and returns at once. Later objects are not asked
        // about and the rows stay as they were.
        if (ShowIfError(m_session.Call([n] { return QX50ClearObject(static_cast<uint16_t>(n)); })))
            return;
    }
    // The list is read again. If that read works and the memory is now empty, the dialog closes
    // itself; a failed read keeps it open with an empty list.
    m_listed = FillList();
    if (m_listed && m_list->topLevelItemCount() == 0)
        reject();
}

void CDlgLectureMemoire::OnDeleteAll()
{
    if (MessageBoxId(this, UiString::DeleteAll, QMessageBox::Question,
                     QMessageBox::Yes | QMessageBox::No, QMessageBox::No) != QMessageBox::Yes)
        return;
    // On a refusal the list is left untouched. Otherwise it is read again, and the dialog closes
    // once no object remains.
    if (ShowIfError(m_session.Call([] { return QX50ClearALLObject(); })))
        return;
    m_listed = FillList();
    if (m_listed && m_list->topLevelItemCount() == 0)
        reject();
}
