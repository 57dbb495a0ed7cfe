// SPDX-License-Identifier: GPL-3.0-or-later
// CDlgLectureMemoire: the objects present in the instrument memory, to read or to erase.
//
// It reads the memory occupation and directory when it is built (then puts the instrument back
// to local operation). Reading: the chosen objects are its Choice(), for the new document.
// Erasing: objects are erased one by one after their confirmation, and the dialog closes by
// itself once the memory is empty.
#pragma once

#include "qx50/memory_import.h"

#include <QDialog>

class CInstrumentSession;

// What the memory dialog found and what the user chose to read, by object number.
struct MemoryChoice {
    ObjectTable tests{};
    ObjectTable selected{};
};
class QLineEdit;
class QPushButton;
class QTreeWidget;

class CDlgLectureMemoire : public QDialog {
    Q_OBJECT
public:
    CDlgLectureMemoire(CInstrumentSession &session, bool erase, QWidget *parent = nullptr);

    QTreeWidget *List() const { return m_list; }
    QString MemoryUsed() const;
    const MemoryChoice &Choice() const { return m_choice; }

    void OnReadSelected();
    void OnReadAll();
    void OnDeleteSelected();
    void OnDeleteAll();

private:
    // False when the instrument refused (the reason has been shown).
    bool FillList();
    bool ShowIfError(int32_t code);
    // Reading with an empty list: says why there is nothing to read; true then.
    bool ShowIfNothingListed();
    bool ReadMemoryUsed();

    CInstrumentSession &m_session;
    MemoryChoice m_choice;
    bool m_erase;
    bool m_listed = false;
    QLineEdit *m_memoryUsed;
    QTreeWidget *m_list;
    QPushButton *m_readSelected;
    QPushButton *m_readAll;
    QPushButton *m_deleteSelected;
    QPushButton *m_deleteAll;
    QPushButton *m_cancel;
};
