// SPDX-License-Identifier: GPL-3.0-or-later
#include "qx6x/ui/number_field.h"

#include "common/number_text.h"

#include <QLineEdit>
#include <cmath>

namespace {

void MarkField(QLineEdit *edit, const QString &why)
{
    edit->setToolTip(why);
    // An empty reason clears both the tooltip and the highlight; any other reason turns the field
    // pink and puts the reason in its tooltip.
    edit->setStyleSheet(why.isEmpty() ? QString()
                                      : QStringLiteral("QLineEdit { background: #ffd8d8; }"));
}

QString Reason(const QLineEdit *edit, const QString &what, bool number, double min, double max,
               CNumberFields::Bounds bounds)
{
    const auto bound = [bounds](double limit) {
        // For whole-number bounds the limits are shown rounded down: a maximum of 9.99 is shown as
        // 9.
        return QString::fromStdString(
            DoubleToText(bounds == CNumberFields::Whole ? std::floor(limit) : limit, 15));
    };
    if (!number)
        return QObject::tr("%1 \"%2\" is not a number.\nType a number, with \"%3\" as the "
                           "decimal separator.")
            .arg(what, edit->text(), QChar(GetDecimalSeparator()));
    // kUnbounded as the maximum changes the message to a lower bound only.
    if (max == kUnbounded)
        return QObject::tr("%1 %2 is out of range.\nType a value of %3 or more.")
            .arg(what, edit->text(), bound(min));
    return QObject::tr("%1 %2 is out of range.\nType a value from %3 to %4.")
        .arg(what, edit->text(), bound(min), bound(max));
}

}  // namespace

QLineEdit *NumberEdit(QWidget *parent, int id)
{
    auto *edit = new QLineEdit(parent);
    edit->setObjectName(QString::number(id));
    edit->setMaximumWidth(110);
    return edit;
}

QString NumberText(double value)
{
    return QString::fromStdString(DoubleToText(value, 15));
}

void ShowNumber(QLineEdit *edit, double value)
{
    edit->setText(NumberText(value));
}

void CNumberFields::Read(QLineEdit *edit, const QString &what, double min, double max,
                         double &value, Bounds bounds)
{
    // An emptied field is no number either, not the zero the parser makes of it.
    const std::string text = edit->text().trimmed().toStdString();
    // Surrounding spaces are ignored, so "  " counts as empty.
    const double typed = text.empty() ? NotANumber() : TextToDouble(text);
    const bool number = typed != NotANumber() && std::isfinite(typed);
    const bool within = number && typed >= min && typed <= max;
    // The value is replaced only when the text differs from how the value is shown, so an
    // untouched field keeps its full stored value rather than the 15-digit text's rounding.
    if (within && edit->text() != NumberText(value))
        value = typed;
    // A disabled field is never reported, even with an invalid value, and its mark is cleared.
    if (within || !edit->isEnabled()) {
        MarkField(edit, QString());
        return;
    }
    const QString why = Reason(edit, what, number, min, max, bounds);
    MarkField(edit, why);
    m_ok = false;
    // Only the first refused field is kept in m_field and m_error for focus and message; later
    // refused fields are still marked and still make m_ok false.
    if (!m_field) {
        m_field = edit;
        m_error = why;
    }
}
