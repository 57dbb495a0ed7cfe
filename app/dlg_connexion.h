// SPDX-License-Identifier: GPL-3.0-or-later
// "Connect": the serial port, the device behind it and the line rate.
#pragma once

#include "framework/dialog.h"

#include <array>
#include <vector>

class QButtonGroup;
class QComboBox;
class QFileSystemWatcher;
class QPushButton;
class QTimer;

class CDlgConnexion : public CDialog {
    Q_OBJECT
public:
    explicit CDlgConnexion(QWidget *parent = nullptr);

    void UpdateData(bool save) override;

    // n for "COMn" with n from 1 to 8, written exactly so; 0 for any other text.
    static int PortFromText(const QString &text);

    // A serial device of the system as the list shows it: USB adapters by description, maker
    // and serial number, with their stable path (/dev/serial/by-id/...) as the path stored.
    struct Device {
        QString label;
        QString path;
    };
    static std::vector<Device> SystemDevices();
    // Where udev keeps the stable names; tests give a folder of their own.
    static void SetAdapterFolder(const QString &folder);
    // The device to open for one stored earlier: an adapter is found by its serial number when
    // its stable name changed.
    static QString FindDevice(const QString &stored);

    QComboBox *PortCombo() const { return m_port; }
    QComboBox *DeviceCombo() const { return m_device; }
    QPushButton *RefreshButton() const { return m_refresh; }
    QButtonGroup *Speeds() const { return m_speeds; }

    QString m_strPort;
    // 0 4800, 1 9600, 2 19200; -1 for none.
    int m_nSpeed = -1;
    // The device path behind each of the ports 1 to 8.
    std::array<QString, 8> m_strDevices;

private:
    void ShowDeviceOf(const QString &portText);
    void ShowDevice(const QString &path);
    QString DeviceText() const;
    // Lists the system's devices again, keeping the one shown.
    void RefreshDevices();
    void WatchDeviceFolders();

    QComboBox *m_port;
    QComboBox *m_device;
    QPushButton *m_refresh;
    QButtonGroup *m_speeds;
    QFileSystemWatcher *m_watcher;
    QTimer *m_settle;
    int m_devicePort = 0;  // the port whose device the device field shows
};
