// SPDX-License-Identifier: GPL-3.0-or-later
#include "framework/modal.h"

#include "framework/dialog.h"

#include <QApplication>
#include <QFontMetrics>
#include <QLayout>
#include <algorithm>

namespace {

ModalDriver &Driver()
{
    static ModalDriver driver;
    return driver;
}

// The window's title bar cuts a title longer than the window ("Select...ument"): a dialog is
// at least as wide as its title, with room for the icon and the buttons of the title bar.
void FitTitle(QDialog &dialog)
{
    const QLayout *layout = dialog.layout();
    if (dialog.windowTitle().isEmpty() || (layout && layout->sizeConstraint() == QLayout::SetFixedSize))
        return;
    const QFontMetrics metrics(QApplication::font());
    const int needed = metrics.horizontalAdvance(dialog.windowTitle()) + 8 * metrics.height();
    if (dialog.minimumWidth() < needed)
        dialog.setMinimumWidth(std::min(needed, dialog.maximumWidth()));
}

}  // namespace

void SetModalDriver(ModalDriver driver)
{
    Driver() = std::move(driver);
}

int RunModal(QDialog &dialog)
{
    if (auto *exchanging = qobject_cast<CDialog *>(&dialog))
        exchanging->UpdateData(false);
    FitTitle(dialog);
    if (Driver())
        return Driver()(dialog);
    return dialog.exec();
}
