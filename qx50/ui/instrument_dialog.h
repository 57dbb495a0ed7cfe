// SPDX-License-Identifier: GPL-3.0-or-later
// What the QX50's programming and maintenance dialogs share: radio groups exchanged as the
// index of their chosen button, and a dialog whose instrument calls all go through the session.
#pragma once

#include "framework/dialog.h"

#include <QButtonGroup>
#include <QStringList>
#include <cstdint>
#include <functional>

class CInstrumentSession;
class QRadioButton;

// Buttons are named after the group and their index ("range0", "range1" ...).
class CRadioGroup : public QButtonGroup {
    Q_OBJECT
public:
    CRadioGroup(const QString &name, const QStringList &labels, QObject *parent);

    QRadioButton *Button(int index) const;
    // -1 when no button is chosen.
    int Index() const { return checkedId(); }
    // An index without a button leaves none chosen.
    void SetIndex(int index);
    void SetEnabled(bool enabled);
};

// The Enter key does nothing in these dialogs: neither a send nor an adjustment may leave by
// accident, and none of them closes on it.
//
// The session runs each call while the dialog's own events keep flowing, so a timer or a
// closing window may come in between: Call() tells whether the dialog is still there to go on.
class CInstrumentDialog : public CDialog {
    Q_OBJECT
public:
    CInstrumentDialog(CInstrumentSession &session, QWidget *parent);

    void done(int result) override;
    bool Closed() const { return m_closed; }

protected:
    // The result of fn, run on the session thread.
    int32_t Call(const std::function<int32_t()> &fn);
    // A timer's call waits while any call of the session is on its way.
    bool InCall() const;
    // The library's text of a result code.
    QString LinkText(int32_t code);
    void ShowLinkError(int32_t code);

    void keyPressEvent(QKeyEvent *event) override;

    CInstrumentSession &m_session;

private:
    bool m_closed = false;
};

class QLineEdit;

// An edit that takes at most `maxChars` typed characters but shows whatever text it is given,
// so that a value read from the instrument is never cut short on its way to the screen.
QLineEdit *LimitedEdit(const QString &name, int maxChars);
