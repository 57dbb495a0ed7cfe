// SPDX-License-Identifier: LGPL-3.0-or-later
// The library's texts: result codes in five languages, and the few fixed texts it shows.
#pragma once

#include <cstdint>

namespace qx50 {

constexpr int languageCount = 5;  // 0 French, 1 English, 2 Spanish, 3 German, 4 Italian

// The text of a result code, or "Unknown error!!" for a code or language it does not know.
const char *resultText(int32_t code, int32_t language);

inline constexpr const char *unnamedMaker = "ZARN";
inline constexpr const char *unnamedModel = "QX50";
inline constexpr const char *errorBoxMessageHeading = "Message d'erreur de l'appareil.";
inline constexpr const char *errorBoxCommandHeading = "Dernière commande envoyée.";
inline constexpr const char *errorBoxCaption = "QX50Com";

}  // namespace qx50
