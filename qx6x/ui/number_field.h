// SPDX-License-Identifier: GPL-3.0-or-later
// The number fields of the configuration pages: a value shown with 15 significant digits in
// the user's decimal separator, read back within its bounds, and a field that cannot be kept
// marked with its reason.
#pragma once

#include <QString>
#include <limits>

class QLineEdit;
class QWidget;

// The bound of a field that has none.
inline constexpr double kUnbounded = std::numeric_limits<double>::infinity();

// An edit sized for a number, named by its control id.
QLineEdit *NumberEdit(QWidget *parent, int id);
QString NumberText(double value);
void ShowNumber(QLineEdit *edit, double value);

// Reads the number fields of one page. Every field is read, so that all the bad ones are
// marked at once (the reason in the field's tool tip); the first bad one is what the sheet
// reports in its message and gives the focus to.
class CNumberFields {
public:
    enum Bounds { Decimal, Whole };

    CNumberFields(QString &error, QWidget *&field) : m_error(error), m_field(field) {}

    // Reads `edit` into `value` when it holds a number within [min, max]. A number left as
    // shown keeps every digit of `value`, not only the 15 shown. A disabled field holding no
    // valid number keeps `value`: the user cannot correct it there. `what` names the field in
    // the reason; Whole shows the bounds of a count as whole numbers.
    void Read(QLineEdit *edit, const QString &what, double min, double max, double &value,
              Bounds bounds = Decimal);
    bool Ok() const { return m_ok; }

private:
    QString &m_error;
    QWidget *&m_field;
    bool m_ok = true;
};
