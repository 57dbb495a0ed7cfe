#include "framework/modal.h"

#include "framework/dialog.h"

namespace {

ModalDriver &Driver()
{
    static ModalDriver driver;
    return driver;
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
    if (Driver())
        return Driver()(dialog);
    return dialog.exec();
}
