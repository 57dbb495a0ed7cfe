// "Connect": the serial port, the device behind it and the line rate.
#pragma once

#include "framework/dialog.h"

#include <array>

class QButtonGroup;
class QComboBox;

class CDlgConnexion : public CDialog {
    Q_OBJECT
public:
    explicit CDlgConnexion(QWidget *parent = nullptr);

    void UpdateData(bool save) override;

    // n for "COMn" with n from 1 to 8, written exactly so; 0 for any other text.
    static int PortFromText(const QString &text);

    QComboBox *PortCombo() const { return m_port; }
    QComboBox *DeviceCombo() const { return m_device; }
    QButtonGroup *Speeds() const { return m_speeds; }

    QString m_strPort;
    // 0 4800, 1 9600, 2 19200; -1 for none.
    int m_nSpeed = -1;
    // The device path behind each of the ports 1 to 8.
    std::array<QString, 8> m_strDevices;

private:
    void ShowDeviceOf(const QString &portText);
    QString DeviceText() const;

    QComboBox *m_port;
    QComboBox *m_device;
    QButtonGroup *m_speeds;
    int m_devicePort = 0;  // the port whose device the device field shows
};
