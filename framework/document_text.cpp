// SPDX-License-Identifier: GPL-3.0-or-later
#include "framework/document_text.h"

#include "common/codepage.h"

#include <QLineEdit>
#include <QToolTip>
#include <QValidator>

namespace {

// Accepts an edit only when every character of the whole proposed text can be stored, and keeps
// the refused characters for the handler of the rejection.
class DocumentTextValidator : public QValidator {
public:
    using QValidator::QValidator;

    State validate(QString &input, int &) const override
    {
        // QLineEdit passes the full text the edit would give, a paste included; on Invalid it
        // keeps its previous text and emits inputRejected, whose handler reads this.
        m_refused = UnstorableCharacters(input);
        return m_refused.isEmpty() ? Acceptable : Invalid;
    }

    QString Refused() const { return m_refused; }

private:
    // Mutable because validate is const; every accepted edit empties it, so a rejection with
    // another cause finds it empty.
    mutable QString m_refused;
};

}  // namespace

QString FromDoc(std::string_view bytes)
{
    return QString::fromStdString(Cp1252ToUtf8(bytes));
}

QString UnstorableCharacters(const QString &text)
{
    QString refused;
    // Code points rather than UTF-16 units, so a character outside the Basic Multilingual Plane is
    // tested and reported whole, not as two surrogate halves.
    for (const char32_t c : text.toUcs4()) {
        const QString character = QString::fromUcs4(&c, 1);
        if (!IsCp1252Character(c) && !refused.contains(character))
            refused += character;
    }
    return refused;
}

void GuardDocumentText(QLineEdit *edit)
{
    auto *validator = new DocumentTextValidator(edit);
    edit->setValidator(validator);
    QObject::connect(edit, &QLineEdit::inputRejected, edit, [edit, validator] {
        // Also called for a keystroke beyond the maximum length, where nothing is to be said.
        const QString refused = validator->Refused();
        if (refused.isEmpty())
            return;
        QToolTip::showText(
            edit->mapToGlobal(QPoint(0, edit->height())),
            QObject::tr("\"%1\" cannot be stored in the document: its file holds Western "
                        "European characters only (Windows-1252). The text was left unchanged.")
                .arg(refused),
            edit);
    });
}

QWidget *CDocumentTextDelegate::createEditor(QWidget *parent, const QStyleOptionViewItem &option,
                                             const QModelIndex &index) const
{
    QWidget *editor = QStyledItemDelegate::createEditor(parent, option, index);
    if (auto *line = qobject_cast<QLineEdit *>(editor))
        GuardDocumentText(line);
    return editor;
}
