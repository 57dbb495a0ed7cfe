// SPDX-License-Identifier: GPL-3.0-or-later
#include "qx6x/ui/code_list.h"

#include <QComboBox>

// Entry i carries the code first + i, so the texts "A", "B", "C" with first 5 get codes 5, 6 and
// 7; ShowCode and ShownCode match entries on this data, never on their index.
void AddCodes(QComboBox *combo, const QStringList &texts, std::uint32_t first)
{
    for (const QString &text : texts)
        combo->addItem(text, QVariant::fromValue(first++));
}

void ShowCode(QComboBox *combo, std::uint32_t code, const CodeText &text)
{
    int entry = combo->findData(QVariant::fromValue(code));
    // A code with no entry is appended at the end, labelled by `text` or "Unknown (code)" when
    // that is empty, so the page selects it and ShownCode returns it unchanged.
    if (entry < 0) {
        QString shown = text(code);
        if (shown.isEmpty())
            shown = QObject::tr("Unknown (%1)").arg(code);
        combo->addItem(shown, QVariant::fromValue(code));
        entry = combo->count() - 1;
    }
    combo->setCurrentIndex(entry);
}

std::uint32_t ShownCode(const QComboBox *combo, std::uint32_t none)
{
    const QVariant code = combo->currentData();
    return code.isValid() ? code.value<std::uint32_t>() : none;
}
