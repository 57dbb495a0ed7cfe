// SPDX-License-Identifier: GPL-3.0-or-later
#include "qx50/ui/dlg_entete_pied.h"

#include "framework/strings.h"

#include <QDialogButtonBox>
#include <QEvent>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QTextCursor>
#include <QTextEdit>
#include <QTextOption>
#include <QToolButton>
#include <QVBoxLayout>

CDlgEntetePied::CDlgEntetePied(Band band, QWidget *parent) : CDialog(parent)
{
    setObjectName(QStringLiteral("CDlgEntetePied"));
    // The band sets only the title; the header and the footer get the same sections and buttons.
    setWindowTitle(AppString(band == Heading ? IDS_HEADING : IDS_FOOTER));
    auto *instruction = new QLabel(
        tr("Enter the text you want to be printed in each section.\nUse the buttons in order "
           "to insert the page number, date, hour or file name at the cursor position"));
    instruction->setWordWrap(true);

    // Each entry pairs the string id of the code to insert with an untranslated button name.
    // QT_TR_NOOP marks the name for translation, and tr() translates it where it is used.
    const struct {
        StringId code;
        const char *name;
    } fields[] = {{IDS_CODE_PAGE, QT_TR_NOOP("Page")}, {IDS_CODE_PAGES, QT_TR_NOOP("Pages")},
                  {IDS_CODE_DATE, QT_TR_NOOP("Date")}, {IDS_CODE_TIME, QT_TR_NOOP("Time")},
                  {IDS_CODE_FILE, QT_TR_NOOP("File")}, {IDS_CODE_OBJECT, QT_TR_NOOP("Object")}};
    auto *buttons = new QHBoxLayout;
    // m_fields holds six buttons, one for each entry of fields, in the same order.
    for (std::size_t f = 0; f < m_fields.size(); ++f) {
        // The code is loaded once and captured by value, so each button's lambda inserts its own
        // code.
        const QString code = QString::fromLatin1(LoadString(fields[f].code));
        m_fields[f] = new QToolButton;
        m_fields[f]->setText(tr(fields[f].name));
        m_fields[f]->setToolTip(tr("Inserts %1").arg(code));
        // NoFocus keeps the keyboard focus, and so m_last's caret, in the section being typed in
        // when a field button is clicked.
        m_fields[f]->setFocusPolicy(Qt::NoFocus);
        buttons->addWidget(m_fields[f]);
        connect(m_fields[f], &QToolButton::clicked, this, [this, code] {
            // QTextCursor::insertText replaces any selected text with the code. Focus then returns
            // to that section so typing can go on.
            m_last->textCursor().insertText(code);
            m_last->setFocus();
        });
    }
    buttons->addStretch();

    const char *labels[] = {QT_TR_NOOP("Left: Section :"), QT_TR_NOOP("Central Section :"),
                            QT_TR_NOOP("Right Section :")};
    const Qt::Alignment aligns[] = {Qt::AlignLeft, Qt::AlignHCenter, Qt::AlignRight};
    auto *sections = new QGridLayout;
    for (std::size_t s = 0; s < m_edits.size(); ++s) {
        m_edits[s] = new QTextEdit;
        // Tab moves to the next section instead of inserting a tab character into the text.
        m_edits[s]->setTabChangesFocus(true);
        m_edits[s]->setMinimumWidth(160);
        m_edits[s]->setMaximumHeight(90);
        // The dialog filters each section's events so that eventFilter can record which section
        // last took the focus.
        m_edits[s]->installEventFilter(this);
        // Pasted formatting is dropped, because the sections are kept only as plain text.
        m_edits[s]->setAcceptRichText(false);
        // Each section is shown aligned like its place in the band: left, centre or right.
        m_edits[s]->document()->setDefaultTextOption(QTextOption(aligns[s]));
        auto *label = new QLabel(tr(labels[s]));
        label->setBuddy(m_edits[s]);
        sections->addWidget(label, 0, static_cast<int>(s));
        sections->addWidget(m_edits[s], 1, static_cast<int>(s));
    }
    // Until a section takes the focus, the field buttons insert into the left section.
    m_last = m_edits[0];

    auto *box = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel);
    connect(box, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(box, &QDialogButtonBox::rejected, this, &QDialog::reject);
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(instruction);
    layout->addLayout(buttons);
    layout->addLayout(sections);
    layout->addWidget(box);
}

void CDlgEntetePied::UpdateData(bool save)
{
    // Index 0, 1 and 2 are left, centre and right, both in m_edits and in m_sections. Saving
    // converts each section's plain text to UTF-8, and loading converts it back.
    for (std::size_t s = 0; s < m_edits.size(); ++s) {
        if (save) {
            m_sections[s] = m_edits[s]->toPlainText().toStdString();
            continue;
        }
        m_edits[s]->setPlainText(QString::fromStdString(m_sections[s]));
    }
}

bool CDlgEntetePied::eventFilter(QObject *watched, QEvent *event)
{
    // The filter only records the section; it returns the base result, so the focus event is still
    // handled as usual.
    if (event->type() == QEvent::FocusIn)
        if (auto *edit = qobject_cast<QTextEdit *>(watched))
            m_last = edit;
    return CDialog::eventFilter(watched, event);
}
