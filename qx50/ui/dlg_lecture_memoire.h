// CDlgLectureMemoire: the objects present in the instrument memory, to read or to erase.
//
// It reads the memory occupation and directory when it is built (then puts the instrument back
// to local operation). Reading: the chosen objects go to `selected` for the new document.
// Erasing: objects are erased one by one after their confirmation, and the dialog closes by
// itself once the memory is empty.
#pragma once

#include "qx50/memory_import.h"

#include <QDialog>

class CInstrumentSession;
class QLineEdit;
class QPushButton;
class QTreeWidget;

class CDlgLectureMemoire : public QDialog {
    Q_OBJECT
public:
    // tests and selected are the application's tables, by object number.
    CDlgLectureMemoire(CInstrumentSession &session, ObjectTable &tests, ObjectTable &selected,
                       bool erase, QWidget *parent = nullptr);

    QTreeWidget *List() const { return m_list; }
    QString MemoryUsed() const;

    void OnReadSelected();
    void OnReadAll();
    void OnDeleteSelected();
    void OnDeleteAll();

private:
    // False when the instrument refused (the reason has been shown).
    bool FillList();
    bool ShowIfError(int32_t code);
    bool ReadMemoryUsed();

    CInstrumentSession &m_session;
    ObjectTable &m_tests;
    ObjectTable &m_selected;
    bool m_erase;
    QLineEdit *m_memoryUsed;
    QTreeWidget *m_list;
    QPushButton *m_readSelected;
    QPushButton *m_readAll;
    QPushButton *m_deleteSelected;
    QPushButton *m_deleteAll;
    QPushButton *m_cancel;
};
