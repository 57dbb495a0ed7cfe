// SPDX-License-Identifier: GPL-3.0-or-later
// CConfigPage: one page of the configuration sheet. It shows the fields of the sheet's copy
// of the configuration and stores them back into it; the helpers below build its controls,
// each named by its control id.
#pragma once

#include "common/instrument_type.h"
#include "qx6x/qx6x.h"
#include "qx6x/ui/code_list.h"

#include <QWidget>
#include <cstdint>
#include <string>

class QComboBox;

class CConfigPage : public QWidget {
    Q_OBJECT
public:
    CConfigPage(CQX6x &configuration, InstrumentType instrument, QWidget *parent = nullptr)
        : QWidget(parent), m_config(configuration), m_instrument(instrument)
    {
    }
    // False, with the message for the user and the control to correct, when a field holds a
    // value it cannot take; nothing is stored then.
    virtual bool Store(QString &error, QWidget *&field) = 0;

protected:
    CQX6x &m_config;
    InstrumentType m_instrument;
};

template <class Widget>
Widget *Named(Widget *widget, int id)
{
    widget->setObjectName(QString::number(id));
    return widget;
}

QComboBox *Combo(QWidget *parent, int id, const QStringList &items);

// Names a field that has no label of its own after texts the page shows ("Limit 1: Value:
// Unit"), so that a screen reader tells it from its neighbours.
void NameField(QWidget *field, const QStringList &parts);
// The name of the unit list beside the field named `field`.
QString UnitOf(const QString &field);

// The texts of codes 0 to n - 1.
QStringList Texts(std::string (*text)(std::uint32_t), int n);

// For a list that holds every code with a meaning.
QString NoText(std::uint32_t);

// "kOhm", "Ohm", "mOhm", "uOhm", the unit codes 0 to 3.
const QStringList &UnitNames();

// A box left as it was shown keeps the stored code, even one other than 0 and 1.
template <class Code>
void StoreCheck(Code &field, bool shown, bool checked)
{
    if (checked != shown)
        field = checked ? 1 : 0;
}
