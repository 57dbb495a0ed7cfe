// SPDX-License-Identifier: GPL-3.0-or-later
#include "qx6x/ui/config_page.h"

#include "framework/document_text.h"

#include <QComboBox>

QComboBox *Combo(QWidget *parent, int id, const QStringList &items)
{
    auto *combo = Named(new QComboBox(parent), id);
    AddCodes(combo, items);
    return combo;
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
    return {};
}

const QStringList &UnitNames()
{
    static const QStringList names{QStringLiteral("kOhm"), QStringLiteral("Ohm"),
                                   QStringLiteral("mOhm"), QStringLiteral("uOhm")};
    return names;
}
