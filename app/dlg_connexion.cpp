// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/dlg_connexion.h"

#include "common/serial_devices.h"

#include <QAbstractItemView>
#include <QButtonGroup>
#include <QComboBox>
#include <QCoreApplication>
#include <QDialogButtonBox>
#include <QFileInfo>
#include <QFileSystemWatcher>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSerialPortInfo>
#include <QTimer>
#include <QVBoxLayout>
#include <set>

namespace {

QString &AdapterFolder()
{
    static QString folder = QString::fromLatin1(kSerialById);
    return folder;
}

// "FT232R USB UART, FTDI, serial no. A9K3P2Q1 (ttyUSB0)": what the user recognises, and the
// device of the day to tell two alike apart. The stable path stored is the item's tip.
QString DeviceLabel(const std::string &device, const QString &description, const QString &maker,
                    const QString &serial)
{
    QStringList about;
    if (!description.isEmpty())
        about << description;
    if (!maker.isEmpty() && !description.contains(maker))
        about << maker;
    if (!serial.isEmpty())
        about << QCoreApplication::translate("CDlgConnexion", "serial no. %1").arg(serial);

    QString node = QString::fromStdString(device);
    if (node.startsWith(QLatin1String("/dev/")))
        node.remove(0, 5);
    return about.isEmpty() ? node
                           : about.join(QStringLiteral(", ")) + QStringLiteral(" (") + node + u')';
}

}  // namespace

void CDlgConnexion::SetAdapterFolder(const QString &folder)
{
    AdapterFolder() = folder;
}

QString CDlgConnexion::FindDevice(const QString &stored)
{
    return QString::fromStdString(
        FindSerialDevice(stored.toStdString(), AdapterFolder().toStdString()));
}

std::vector<CDlgConnexion::Device> CDlgConnexion::SystemDevices()
{
    const std::string folder = AdapterFolder().toStdString();
    std::vector<Device> devices;
    std::set<std::string> listed;
    for (const QSerialPortInfo &info : QSerialPortInfo::availablePorts()) {
        const std::string location = info.systemLocation().toStdString();
        const std::string stable = StableSerialPath(location, folder);
        listed.insert(stable);
        devices.push_back(
            {DeviceLabel(location, info.description(), info.manufacturer(), info.serialNumber()),
             QString::fromStdString(stable)});
    }
    // Adapters that the system's port list leaves out still have their stable name.
    for (const SerialAdapter &adapter : ListSerialAdapters(folder)) {
        if (listed.count(adapter.stablePath) == 0)
            devices.push_back(
                {DeviceLabel(adapter.device, {}, {}, QString::fromStdString(adapter.serialNumber)),
                 QString::fromStdString(adapter.stablePath)});
    }
    return devices;
}

CDlgConnexion::CDlgConnexion(QWidget *parent)
    : CDialog(parent), m_port(new QComboBox), m_device(new QComboBox),
      m_refresh(new QPushButton(tr("&Refresh"))), m_speeds(new QButtonGroup(this)),
      m_watcher(new QFileSystemWatcher(this)), m_settle(new QTimer(this))
{
    setWindowTitle(tr("Connect"));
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
    m_device->setToolTip(tr("The serial device behind this port"));
    m_device->setAccessibleName(tr("Serial device"));
    // The popup shows whole labels, however narrow the field.
    m_device->view()->setTextElideMode(Qt::ElideNone);
    // Only a hint of the form: an empty field is not that device.
    m_device->lineEdit()->setPlaceholderText(tr("device path, e.g. /dev/ttyUSB0"));
    RefreshDevices();

    m_refresh->setToolTip(tr("List the serial devices again"));
    // Return in the device field confirms the dialog, as it always did.
    m_refresh->setAutoDefault(false);
    connect(m_refresh, &QPushButton::clicked, this, &CDlgConnexion::RefreshDevices);
    auto *deviceRow = new QHBoxLayout;
    deviceRow->addWidget(m_device, 1);
    deviceRow->addWidget(m_refresh);

    // Adapters plugged in or pulled out show up by themselves. udev makes the stable names a
    // moment after the device itself, so the list waits for things to settle.
    m_settle->setSingleShot(true);
    m_settle->setInterval(300);
    connect(m_settle, &QTimer::timeout, this, &CDlgConnexion::RefreshDevices);
    connect(m_watcher, &QFileSystemWatcher::directoryChanged, m_settle,
            qOverload<>(&QTimer::start));

    auto *form = new QFormLayout;
    form->addRow(tr("Serial port:"), m_port);
    auto *deviceLabel = new QLabel(tr("Device:"));
    deviceLabel->setBuddy(m_device);
    form->addRow(deviceLabel, deviceRow);

    auto *speedBox = new QGroupBox(tr("Communication speed : (Bauds)"));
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
    // A listed device stands for its path; anything else is a path the user typed, kept by its
    // stable name when it has one.
    const int index = m_device->findText(text);
    const QString listed = index >= 0 ? m_device->itemData(index).toString() : QString();
    if (!listed.isEmpty() || text.isEmpty())
        return listed.isEmpty() ? text : listed;
    return QString::fromStdString(
        StableSerialPath(text.toStdString(), AdapterFolder().toStdString()));
}

void CDlgConnexion::RefreshDevices()
{
    WatchDeviceFolders();
    const std::vector<Device> devices = SystemDevices();
    // Most changes in /dev are not serial devices: a list that stays the same is left alone,
    // with whatever the user is typing in it.
    bool same = static_cast<int>(devices.size()) == m_device->count();
    for (int i = 0; same && i < m_device->count(); ++i)
        same = m_device->itemText(i) == devices[static_cast<size_t>(i)].label &&
               m_device->itemData(i).toString() == devices[static_cast<size_t>(i)].path;
    if (same)
        return;
    const QString current = DeviceText();
    m_device->clear();
    for (const Device &device : devices) {
        m_device->addItem(device.label, device.path);
        m_device->setItemData(m_device->count() - 1, device.path, Qt::ToolTipRole);
    }
    m_device->view()->setMinimumWidth(m_device->view()->sizeHintForColumn(0));
    ShowDevice(current);
}

// The stable names' folder exists only while an adapter is plugged in: its parent is watched
// for it to come and go, /dev for devices without a stable name.
void CDlgConnexion::WatchDeviceFolders()
{
    const QFileInfo folder(AdapterFolder());
    for (const QString &path : {folder.filePath(), folder.path(), QStringLiteral("/dev")})
        if (QFileInfo(path).isDir() && !m_watcher->directories().contains(path))
            m_watcher->addPath(path);
}

void CDlgConnexion::ShowDevice(const QString &path)
{
    const int index = m_device->findData(path);
    if (index >= 0)
        m_device->setCurrentIndex(index);
    else
        m_device->setEditText(path);
}

void CDlgConnexion::ShowDeviceOf(const QString &portText)
{
    if (m_devicePort != 0)
        m_strDevices[static_cast<size_t>(m_devicePort - 1)] = DeviceText();
    m_devicePort = PortFromText(portText);
    m_device->setEnabled(m_devicePort != 0);
    const QString stored =
        m_devicePort ? m_strDevices[static_cast<size_t>(m_devicePort - 1)] : QString();
    // A device chosen once and gone since (an adapter unplugged, a simulator stopped) stays in
    // the list, marked, beside the one the environment names for the port, which is chosen.
    const QString environment =
        m_devicePort
            ? qEnvironmentVariable(qPrintable(QStringLiteral("QX50COM_PORT%1").arg(m_devicePort)))
            : QString();
    if (!stored.isEmpty() && !QFileInfo::exists(stored) && !environment.isEmpty() &&
        environment != stored && QFileInfo::exists(environment)) {
        if (m_device->findData(stored) < 0)
            m_device->addItem(tr("%1 (not present)").arg(stored), stored);
        if (m_device->findData(environment) < 0)
            m_device->addItem(environment, environment);
        ShowDevice(environment);
        return;
    }
    ShowDevice(stored);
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
