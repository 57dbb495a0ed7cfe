#include "app/dlg_connexion.h"

#include <QButtonGroup>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QRadioButton>
#include <QSerialPortInfo>
#include <QVBoxLayout>

namespace {

QString DeviceLabel(const QSerialPortInfo &info)
{
    QString label = info.systemLocation();
    QString about = info.description();
    if (!info.manufacturer().isEmpty() && !about.contains(info.manufacturer()))
        about = about.isEmpty() ? info.manufacturer()
                                : about + QStringLiteral(", ") + info.manufacturer();
    if (!about.isEmpty())
        label += QStringLiteral("  (") + about + u')';
    return label;
}

}  // namespace

CDlgConnexion::CDlgConnexion(QWidget *parent)
    : CDialog(parent), m_port(new QComboBox), m_device(new QComboBox),
      m_speeds(new QButtonGroup(this))
{
    setWindowTitle(QStringLiteral("Connect"));
    m_port->setEditable(true);
    m_port->setInsertPolicy(QComboBox::InsertAlphabetically);
    for (int n = 1; n <= 8; ++n)
        m_port->addItem(QStringLiteral("COM%1").arg(n));
    m_port->setCurrentIndex(-1);

    m_device->setEditable(true);
    // Return confirms the dialog; it does not add what was typed to the list of the system's
    // devices.
    m_device->setInsertPolicy(QComboBox::NoInsert);
    m_device->setMinimumContentsLength(32);
    m_device->setToolTip(QStringLiteral("The serial device behind this port"));
    for (const QSerialPortInfo &info : QSerialPortInfo::availablePorts())
        m_device->addItem(DeviceLabel(info), info.systemLocation());
    // Only a hint of the form: an empty field is not that device.
    m_device->lineEdit()->setPlaceholderText(QStringLiteral("device path, e.g. /dev/ttyUSB0"));

    auto *form = new QFormLayout;
    form->addRow(QStringLiteral("Serial port:"), m_port);
    form->addRow(QStringLiteral("Device:"), m_device);

    auto *speedBox = new QGroupBox(QStringLiteral("Communication speed : (Bauds)"));
    auto *speedRow = new QHBoxLayout(speedBox);
    int id = 0;
    for (const char *rate : {"4800", "9600", "19200"}) {
        auto *radio = new QRadioButton(QString::fromLatin1(rate));
        m_speeds->addButton(radio, id++);
        speedRow->addWidget(radio);
    }

    auto *buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel);
    connect(buttons, &QDialogButtonBox::accepted, this, &CDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    connect(m_port, &QComboBox::currentTextChanged, this, &CDlgConnexion::ShowDeviceOf);

    auto *layout = new QVBoxLayout(this);
    layout->addLayout(form);
    layout->addWidget(speedBox);
    layout->addWidget(buttons);
}

int CDlgConnexion::PortFromText(const QString &text)
{
    if (text.size() == 4 && text.startsWith(QLatin1String("COM")) && text[3] >= u'1' &&
        text[3] <= u'8')
        return text[3].unicode() - u'0';
    return 0;
}

QString CDlgConnexion::DeviceText() const
{
    const QString text = m_device->currentText().trimmed();
    // A listed device stands for its path; anything else is a path the user typed.
    const int index = m_device->findText(text);
    const QString listed = index >= 0 ? m_device->itemData(index).toString() : QString();
    return listed.isEmpty() ? text : listed;
}

void CDlgConnexion::ShowDeviceOf(const QString &portText)
{
    if (m_devicePort != 0)
        m_strDevices[static_cast<size_t>(m_devicePort - 1)] = DeviceText();
    m_devicePort = PortFromText(portText);
    m_device->setEnabled(m_devicePort != 0);
    const QString path =
        m_devicePort ? m_strDevices[static_cast<size_t>(m_devicePort - 1)] : QString();
    const int index = m_device->findData(path);
    if (index >= 0)
        m_device->setCurrentIndex(index);
    else
        m_device->setEditText(path);
}

void CDlgConnexion::UpdateData(bool save)
{
    if (save) {
        m_strPort = m_port->currentText();
        if (m_devicePort != 0)
            m_strDevices[static_cast<size_t>(m_devicePort - 1)] = DeviceText();
        m_nSpeed = m_speeds->checkedId();
        return;
    }
    m_devicePort = 0;
    m_port->setEditText(m_strPort);
    ShowDeviceOf(m_strPort);
    if (QAbstractButton *radio = m_speeds->button(m_nSpeed))
        radio->setChecked(true);
}
