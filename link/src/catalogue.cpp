// SPDX-License-Identifier: LGPL-3.0-or-later
#include "catalogue.h"

#include "guard.h"
#include "qx50com.h"
#include "text.h"

namespace qx50 {

namespace {

// One catalogue entry: a result code and its text in each language, indexed as catalogue.h numbers
// them (0 French up to 4 Italian).
struct Row {
    // Negative codes are the library's own failures and positive ones are the instrument's error
    // numbers. Zero means success.
    int32_t code;
    // Every row must fill all languageCount entries. resultText indexes this array directly once
    // the language is checked, so a missing entry would return a null pointer.
    const char *text[languageCount];
};

// Searched in this order.
constexpr Row rows[] = {
    {0, {"Pas d'erreur.", "No error.", "No hay error.", "Nicht ein Fehler.", "Nessun errore."}},
    {-1,
     {"Communication: Le port n'existe pas!", "Communication: This port does not exist!",
      "Comunicación:  ¡El puerto no existe!", "Mitteilung:  Der Hafen besteht nicht!",
      "Comunicazione:  Questo orificio non esiste!"}},
    {-2,
     {"Communication: Le port est déjà ouvert.", "Communication: Device already open.",
      "Comunicación:  El puerto está ya abierto.", "Mitteilung:  Der Hafen ist schon offen.",
      "Comunicazione:  Dispositivo già aperto."}},
    {-3,
     {"Communication: Impossible d'ouvrir le port.", "Communication: Unable to open the port.",
      "Comunicación:  Imposible de abrir el puerto.", "Mitteilung:  Unmöglich den Hafen zu öffnen.",
      "Comunicazione:  Incapace aprire l'orificio."}},
    {-28,
     {"Communication: Le tampon d'émission est plein.", "Communication: TX Queue is full.",
      "Comunicación:  El tampón de emisión es lleno.",
      "Mitteilung:  Der Emissionspfropfen ist voll.",
      "Comunicazione:  La spina di emissione è piena."}},
    {-102,
     {"Pas de réponse de l'instrument.", "Impossible communication.", "Comunicación imposible.",
      "Unmögliche Mitteilung.", "comunicazione impossibile."}},
    {-103,
     {"Impossible de lire la dernière erreur de l'QX50.", "Unable to read QX50 last error.",
      "Imposible de leer el último error del QX50.",
      "Unmöglich den letzten Fehler des QX50 zu lesen.",
      "Impossible leggere QX50 durano l'errore."}},
    {-104,
     {"En-tête erronné dans la réponse binaire de l'QX50.",
      "Wrong bloc header of binary QX50 response.",
      "Encabezamiento erróneo en la respuesta binaria del QX50.",
      "Titel erronné in der binären Antwort des QX50.",
      "Intestazione errata del blocco della risposta binaria QX50."}},
    {-105,
     {"QX50 non identifié.", "QX50 not identified.", "QX50 no definido.",
      "QX50 nicht identifiziert.", "QX50 non identificato."}},
    {-100,
     {"Erreur système:\n", "System error:\n", "Error sistema:\n", "Systemfehler:\n",
      "Errore del sistema:\n"}},
    {1,
     {"L'entête de la commande est inconnu.", "The heading of the order is unknown.",
      "El encabezamiento del pedido es desconocido.", "Der Titel des Auftrags ist unbekannt.",
      "L'intestazione dell'ordine è sconosciuta."}},
    {7,
     {"Le type d'un des arguments n'est pas celui attendu pour la commande reçue.",
      "The type of one of the arguments is not that awaited for the received order.",
      "El tipo de uno de los argumentos no es el esperado para el pedido recibido.",
      "Der Typ von einem der Argumente ist nicht jenes, das für den eingegangenen Auftrag erwartet "
      "wurde.",
      "Il tipo di una delle discussioni non è quello atteso per l'ordine ricevuto."}},
    {3,
     {"Le nombre d'argument n'est pas celui attendu pour la commande reçue.",
      "The argument number is not that awaited for the received order.",
      "El número de argumento no es el esperado para el pedido recibido.",
      "Die Anzahl des Argumentes ist nicht jenes, das für den eingegangenen Auftrag erwartet "
      "wurde.",
      "Il numero di discussione non è quello atteso per l'ordine ricevuto."}},
    {4,
     {"L'un des arguments est en dehors des limites admissibles pour ce type d'argument.",
      "One of the arguments is apart from the acceptable limits for this type of argument.",
      "Uno de los argumentos está fuera de los límites admisibles para este tipo de argumento.",
      "Eines der Argumente ist außer den zulässigen Grenzen für diese Art von Argument.",
      "Una delle discussioni è oltre ai limiti accettabili per questo tipo di discussione."}},
    {5,
     {"L'argument est un mnémonique inconnu.", "The argument is a unknown mnemonics.",
      "El argumento es una mnemotecnia desconocido.", "Das Argument ist eine Unbekanntmnemonik.",
      "La discussione è mnemonics sconosciuti."}},
    {2,
     {"L'argument est trop long pour l'appareil.", "The argument is too long for the device.",
      "El argumento es demasiado largo para el aparato.", "Das Argument ist für das Gerät zu lang.",
      "La discussione è troppo lunga per il dispositivo."}},
    {11,
     {"L'un des arguments n'est pas compatible avec la commande reçue.",
      "One of the arguments is not compatible with the received order.",
      "Uno de los argumentos no es compatible con el pedido recibido.",
      "Eines der Argumente ist nicht kompatibel mit dem eingegangenen Auftrag.",
      "Una delle discussioni non è compatibile con l'ordine ricevuto."}},
    {8,
     {"L'appareil est en mode \"clavier actif\".", "The device is in \"keyboard active\" mode.",
      "El aparato está en método \"teclado activo\".",
      "Das Gerät ist in Methode \"aktive Tastatur\".",
      "I deviceis \"nel modo attivo della tastiera\"."}},
    {12,
     {"Il n'y a pas de fichier de mesure en mémoire.", "There is no measurement file in memory.",
      "No hay fichero de medida en memoria.", "Es gibt keine Kartei der Maßnahme in Gedächtnis.",
      "Non ci è lima della misura nella memoria."}},
    {13,
     {"Lecture mémoire impossible.", "Impossible reading memory.", "Lectura memoria imposible.",
      "Lektüre unmögliches Gedächtnis.", "Memoria impossibile della lettura."}},
    {14,
     {"Ecriture mémoire impossible.", "Impossible writing memory.", "Escritura memoria imposible.",
      "Schrift unmögliches Gedächtnis.", "Memoria impossibile di scrittura."}},
    {15,
     {"La configuration des limites n'est pas correcte.",
      "The limits  configuration is not correct.",
      "La configuración de los límites no es correcta.",
      "Die Konfiguration der Grenzen ist nicht richtig.",
      "La configurazione dei limiti non è corretta."}},
    {16,
     {"La configuration de la correction n'est pas correcte.",
      "The correction configuration is not correct.",
      "La configuración de la corrección no es correcta.",
      "Die Konfiguration der Verbesserung ist nicht richtig.",
      "La configurazione della correzione non è corretta."}},
    {17,
     {"Mauvais calibre.", "Bad gauge.", "Mal calibre.", "Schlechtes Kaliber.",
      "Calibro difettoso."}},
    {18,
     {"Impossible d'effectuer l'ajustement de l'étalonnage.",
      "Impossible to carry out the calibration adjustment.",
      "Imposible de efectuar el ajuste de la calibración.",
      "Unmöglich die Anpassung der Eichung durchzuführen.",
      "Impossible effettuare la registrazione della calibratura."}},
    {-106,
     {"L'appareil ne répond pas.", "The apparatus does not answer.", "El aparato no contesta.",
      "Das Gerät antwortet nicht.", "L'apparecchio non risponde a."}},
    {19,
     {"La mémoire de l'appareil est polluée.\nLes données de certains Tests ne sont pas "
      "cohérentes!",
      "The instrument memory seems to be corrupted!\nTest Data is not coherent.",
      "The instrument memory seems to be corrupted!\nTest Data is not coherent.",
      "The instrument memory seems to be corrupted!\nTest Data is not coherent.",
      "The instrument memory seems to be corrupted!\nTest Data is not coherent."}},
};

// Returned both for a code absent from `rows` and for a language index outside 0..4. The text is
// the same in every language.
constexpr const char *unknownError = "Unknown error!!";

}  // namespace

// The lookup is a linear scan over the 27 rows. Each code appears once in `rows`, so the first
// match is the only one and the listed order does not change any result. For example, code -105
// with language 1 gives "QX50 not identified.", and the same code with language 5 gives "Unknown
// error!!".
const char *resultText(int32_t code, int32_t language)
{
    // The bounds check must come before the scan, because `row.text[language]` would otherwise
    // read past the array for a negative index or one of 5 or more.
    if (language < 0 || language >= languageCount)
        return unknownError;
    for (const Row &row : rows)
        if (row.code == code)
            return row.text[language];
    // Reached for any code not in the table. QX50_ERR_SYSTEM (-100) is listed, but its text is
    // only the heading followed by a line feed.
    return unknownError;
}

}  // namespace qx50

// The text goes into the caller's buffer. The return value reports only whether there was
// somewhere to write: 0 even when the code is unknown and "Unknown error!!" was copied.
extern "C" int32_t QX50ComGetTextError(int32_t code, char *buffer, int32_t bufferSize,
                                       int32_t language)
{
    // The explicit -1 replaces guarded's default of -100. This keeps an exception's result within
    // this entry point's own 0/-1 convention.
    return qx50::guarded(
        [&] {
            // A null buffer or a size of zero or less is refused before resultText runs, so
            // copyOut always gets a buffer of at least one byte.
            if (buffer == nullptr || bufferSize <= 0)
                return -1;
            // copyOut is given the caller's size, and the catalogue's text may be longer than
            // that. The language check happens inside resultText, so an out-of-range language
            // still yields text rather than -1.
            qx50::copyOut(buffer, bufferSize, qx50::resultText(code, language));
            return 0;
        },
        -1);
}
