// SPDX-License-Identifier: GPL-3.0-or-later
// The program's settings: integers by section and key under "ZARN Applications"/"Kelvane".
//
// Values may have been edited by hand, so every read checks what it finds: a missing key, a text
// that is not a decimal integer or a number outside 32 bits all read as "no value".
#pragma once

#include <QString>
#include <optional>

namespace settings {

inline constexpr const char *kCompany = "ZARN Applications";
inline constexpr const char *kApplication = "Kelvane";

inline constexpr const char *kPreferences = "Preferences";
inline constexpr const char *kInstrument = "Instrument";
inline constexpr const char *kAskUser = "AskUser";
inline constexpr const char *kLanguage = "Language";  // app/language.h
inline constexpr const char *kComm = "Comm";
inline constexpr const char *kPort = "Port";
inline constexpr const char *kBaudRate = "BaudRate";
inline constexpr const char *kLastUse = "LastUse";
inline constexpr const char *kAfficherDlg = "AfficherDlg";

bool Contains(const char *section, const char *key);
std::optional<int> ReadIntValue(const char *section, const char *key);
int ReadInt(const char *section, const char *key, int defaultValue);
void WriteInt(const char *section, const char *key, int value);

// The device path chosen for port 1..8 in the connection dialog; empty when none was chosen.
QString ReadPortDevice(int port);
void WritePortDevice(int port, const QString &device);

}  // namespace settings
