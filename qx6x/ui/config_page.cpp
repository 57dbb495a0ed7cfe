// SPDX-License-Identifier: GPL-3.0-or-later
#include "qx6x/ui/config_page.h"

#include "framework/document_text.h"
#include "framework/strings.h"

#include <QComboBox>

QComboBox *Combo(QWidget *parent, int id, const QStringList &items)
{
    // Item i stands for code i, since AddCodes starts at 0.
    auto *combo = Named(new QComboBox(parent), id);
    AddCodes(combo, items);
    return combo;
}

void NameField(QWidget *field, const QStringList &parts)
{
    QStringList plain;
    // Mnemonic ampersands and trailing colons and spaces go, so "&Limit 1 :", "Value:" and "Unit"
    // become "Limit 1: Value: Unit".
    for (QString part : parts) {
        part.remove(u'&');
        while (part.endsWith(u':') || part.endsWith(u' '))
            part.chop(1);
        plain << part;
    }
    field->setAccessibleName(plain.join(QStringLiteral(": ")));
}

QString UnitOf(const QString &field)
{
    // For a field named "Limit 1" this gives "Limit 1: " followed by the unit text.
    return field + QStringLiteral(": ") + AppString(IDS_UNIT);
}

QStringList Texts(std::string (*text)(std::uint32_t), int n)
{
    QStringList texts;
    for (int i = 0; i < n; ++i)
        texts << FromDoc(text(std::uint32_t(i)));
    return texts;
}

QString NoText(std::uint32_t)
{
    // Returning nothing makes ShowCode label an unlisted code "Unknown (n)".
    return {};
}

const QStringList &UnitNames()
{
    static const QStringList names{QStringLiteral("kOhm"), QStringLiteral("Ohm"),
                                   QStringLiteral("mOhm"), QStringLiteral("uOhm")};
    return names;
}
