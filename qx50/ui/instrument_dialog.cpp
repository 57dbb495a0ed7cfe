// SPDX-License-Identifier: GPL-3.0-or-later
#include "qx50/ui/instrument_dialog.h"

#include "framework/instrument_session.h"
#include "framework/message_box.h"

#include <QKeyEvent>
#include <QLineEdit>
#include <QRadioButton>
#include <QValidator>

// Each label becomes a button whose id is its position in the list, so Index() and SetIndex() both
// speak in list positions. For example, name "range" with labels {"A", "B"} gives "range0" with id
// 0 and "range1" with id 1.
CRadioGroup::CRadioGroup(const QString &name, const QStringList &labels, QObject *parent)
    : QButtonGroup(parent)
{
    for (int i = 0; i < labels.size(); ++i) {
        auto *button = new QRadioButton(labels[i]);
        button->setObjectName(name + QString::number(i));
        addButton(button, i);
    }
}

QRadioButton *CRadioGroup::Button(int index) const
{
    // The cast holds because the constructor adds only QRadioButtons. An index without a button
    // gives null.
    return static_cast<QRadioButton *>(button(index));
}

void CRadioGroup::SetIndex(int index)
{
    if (QAbstractButton *chosen = button(index)) {
        chosen->setChecked(true);
        return;
    }
    // An exclusive group does not let its checked button be unchecked directly. Exclusivity is
    // therefore switched off, every button is cleared, and then exclusivity is restored.
    // SetIndex(-1) leaves the group with no choice.
    setExclusive(false);
    for (QAbstractButton *b : buttons())
        b->setChecked(false);
    setExclusive(true);
}

void CRadioGroup::SetEnabled(bool enabled)
{
    for (QAbstractButton *b : buttons())
        b->setEnabled(enabled);
}

CInstrumentDialog::CInstrumentDialog(CInstrumentSession &session, QWidget *parent)
    : CDialog(parent), m_session(session)
{
}

void CInstrumentDialog::done(int result)
{
    // The flag is set before the base closes the dialog, so a Call that returns afterwards can see
    // through Closed() that there is nothing left to go on with.
    m_closed = true;
    CDialog::done(result);
}

int32_t CInstrumentDialog::Call(const std::function<int32_t()> &fn)
{
    return m_session.Call(fn);
}

bool CInstrumentDialog::InCall() const
{
    return m_session.IsBusy();
}

QString CInstrumentDialog::LinkText(int32_t code)
{
    return m_session.ErrorText(code);
}

void CInstrumentDialog::ShowLinkError(int32_t code)
{
    MessageBoxText(this, LinkText(code), 0, QMessageBox::Warning);
}

void CInstrumentDialog::keyPressEvent(QKeyEvent *event)
{
    // Both the main Return key and the keypad Enter key are accepted here and go no further, so
    // the base dialog never turns them into a default-button press.
    if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
        event->accept();
        return;
    }
    CDialog::keyPressEvent(event);
}

namespace {

class CLengthValidator : public QValidator {
public:
    CLengthValidator(int maxChars, QObject *parent) : QValidator(parent), m_max(maxChars) {}
    State validate(QString &input, int &) const override
    {
        // Only the length is judged, and a longer text is refused outright rather than marked
        // Intermediate. With maxChars 4, "1234" is accepted and a fifth typed character is
        // rejected.
        return input.size() <= m_max ? Acceptable : Invalid;
    }

private:
    int m_max;
};

}  // namespace

QLineEdit *LimitedEdit(const QString &name, int maxChars)
{
    auto *edit = new QLineEdit;
    edit->setObjectName(name);
    // The validator has the edit as its parent, so it is deleted together with the edit.
    edit->setValidator(new CLengthValidator(maxChars, edit));
    return edit;
}
