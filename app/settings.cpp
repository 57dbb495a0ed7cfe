// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/settings.h"

#include <QSettings>
#include <QVariant>

namespace settings {

namespace {

QString KeyPath(const char *section, const char *key)
{
    return QString::fromLatin1(section) + u'/' + QString::fromLatin1(key);
}

// A fresh QSettings for each call, under explicit company and application names, so reads do not
// depend on the names set on QApplication.
QSettings Open()
{
    return QSettings(QString::fromLatin1(kCompany), QString::fromLatin1(kApplication));
}

}  // namespace

bool Contains(const char *section, const char *key)
{
    return Open().contains(KeyPath(section, key));
}

std::optional<int> ReadIntValue(const char *section, const char *key)
{
    const QVariant value = Open().value(KeyPath(section, key));
    if (!value.isValid())
        return std::nullopt;
    bool ok = false;
    // The value is read as trimmed text, so " 42 " reads as 42, while "4x", an empty text or a
    // number beyond int range reads as no value.
    const int number = value.toString().trimmed().toInt(&ok, 10);
    if (!ok)
        return std::nullopt;
    return number;
}

int ReadInt(const char *section, const char *key, int defaultValue)
{
    return ReadIntValue(section, key).value_or(defaultValue);
}

void WriteInt(const char *section, const char *key, int value)
{
    Open().setValue(KeyPath(section, key), value);
}

QString ReadPortDevice(int port)
{
    // The key is "Comm/Device" followed by the port number, for example "Comm/Device3"; a missing
    // key gives an empty string.
    return Open().value(KeyPath(kComm, "Device") + QString::number(port)).toString();
}

void WritePortDevice(int port, const QString &device)
{
    Open().setValue(KeyPath(kComm, "Device") + QString::number(port), device);
}

}  // namespace settings
