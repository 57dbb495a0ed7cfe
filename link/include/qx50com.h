/* SPDX-License-Identifier: LGPL-3.0-or-later */
/*
 * QX50Com: the serial link to ZARN QX50 micro-ohmmeters (and the transport of the QX6x family).
 *
 * Plain C ABI. Every operation is synchronous and the library is not thread-safe: call it from one
 * thread only. Texts handed to the caller are UTF-8 and always terminated; a text cut to a buffer
 * never splits a UTF-8 sequence. The library never allocates memory for the caller.
 *
 * Result codes (int32_t): 0 success, negative link failures, positive instrument error numbers;
 * QX50ComGetTextError turns any of them into text.
 */
#ifndef QX50COM_H
#define QX50COM_H

#include <stdint.h>

#if defined(_WIN32)
/* QX50Com.def names the exports of the DLL. */
#if defined(QX50COM_BUILDING)
#define QX50COM_API
#else
#define QX50COM_API __declspec(dllimport)
#endif
#elif defined(QX50COM_BUILDING)
#define QX50COM_API __attribute__((visibility("default")))
#else
#define QX50COM_API
#endif

#ifdef __cplusplus
extern "C" {
#endif

/* Sizes of the binary records exchanged with the instrument (little-endian, packed). */
#define QX50_DIRECTORY_SIZE                                                                        \
    101 /* MEMORY?  : byte 0 highest object in use, bytes 1..99 tests per object */
#define QX50_TEST_RECORD_SIZE 18 /* TEST?    : one stored test */
#define QX50_PROG_RECORD_SIZE 14 /* PROG?    : measuring set-up */
#define QX50_ADJ_REPORT_SIZE 140 /* ADJ_RPT? : adjustment report */
#define QX50_MAX_OBJECTS 99
#define QX50_MAX_TESTS 99

/* Result codes produced by the library itself. */
#define QX50_OK 0
#define QX50_ERR_NOT_SENT (-1)
#define QX50_ERR_NOT_OPEN (-3)
#define QX50_ERR_TX_FULL (-28)
#define QX50_ERR_SYSTEM (-100)
#define QX50_ERR_NO_INSTRUMENT (-102)
#define QX50_ERR_LAST_ERROR (-103)
#define QX50_ERR_BLOCK_HEADER (-104)
#define QX50_ERR_NOT_IDENTIFIED (-105)
#define QX50_ERR_NO_ANSWER (-106)
#define QX50_ERR_ARGUMENT 4
#define QX50_ERR_INCOMPATIBLE 11
#define QX50_ERR_NO_FILE 12
#define QX50_ERR_READ_MEMORY 13
#define QX50_ERR_WRITE_MEMORY 14
#define QX50_ERR_LIMITS 15
#define QX50_ERR_RANGE 17
#define QX50_ERR_INCOHERENT 19

/* ---- Session and line transport ---------------------------------------------------------- */

/* port 1..8; baud 4800, 9600 or 19200; parity 'e', 'o' or other (none); dataBits 8 or other (7);
 * stopBits 1 or other (2); handshake 'd' (DTR/DSR), 'x' (leave as is) or other (none).
 * Identifies the instrument. Returns 0, -100 or -102. */
QX50COM_API int32_t QX50CommOpen(int32_t port, int32_t baud, int32_t parity, int32_t dataBits,
                                 int32_t stopBits, int32_t handshake);
QX50COM_API int32_t QX50CommClose(void);
QX50COM_API int32_t QX50CommIsOpen(void);
/* "COM1".."COM8" while open, "" when closed; owned by the library, valid until the next open or
 * close. */
QX50COM_API const char *QX50CommGetPort(void);
QX50COM_API int32_t QX50CommGetRate(void);
/* Sends "REM" and then the command line. Returns 0, -3, 14 or -28 (-100 when the device vanished).
 */
QX50COM_API int32_t QX50Output(const char *text);
/* Sends one line as it is, without discarding input. Returns 0, -3, 14 or -28 (-100 when the device
 * vanished). */
QX50COM_API int32_t QX50SendLine(const char *text);
/* Reads one line (carriage returns dropped, line feed kept) of at most maxLength characters into
 * buffer (maxLength + 1 bytes). A time-out of 0 takes only what has already arrived.
 * Returns 0, -3, -100 or -106. */
QX50COM_API int32_t QX50Input(char *buffer, int32_t maxLength, uint16_t timeoutSeconds);
/* Reads one "#" block into buffer (at most maxLength bytes); *lengthOut receives the bytes stored.
 * Returns 0, -100, -104, -106 or a result of QX50Input. */
QX50COM_API int32_t QX50BlocInput(char *buffer, uint16_t maxLength, uint16_t *lengthOut,
                                  uint16_t timeoutSeconds);
QX50COM_API int32_t QX50PurgeComm(void);
QX50COM_API void QX50CommSetTargetQX6x(void);

/* Maps port 1..8 to a device. The device of a port is the one set here, else the environment
 * variable QX50COM_PORT<n> when set and non-empty, else /dev/ttyS<n-1> on Linux and "COM<n>" on
 * Windows; NULL or "" gives the port back to that default. On Windows a device is a port name
 * such as "COM12" (ports from COM10 on are opened as "\\.\COM12" for the caller). Returns 0 or
 * -100. */
QX50COM_API int32_t QX50CommSetPortDevice(int32_t port, const char *device);
/* The device that QX50CommOpen(port, ...) opens, by the rule above, into buffer (size bytes,
 * UTF-8, terminated, cut as every text of the library). Returns the length of the whole path in
 * bytes, so a result of size or more means it was cut; -100 for a port outside 1..8. */
QX50COM_API int32_t QX50CommGetPortDevice(int32_t port, char *buffer, int32_t size);
/* The errno number of the last operating-system failure of the port (EACCES, EBUSY, ENOENT,
 * ENOTTY, ENXIO, ...), 0 when there was none. Judge causes by this number, not by the text. On
 * Windows the system's error stands as its errno counterpart: a port that another program has
 * open is EBUSY, a missing one ENOENT, a device pulled out EIO or ENODEV. */
QX50COM_API int32_t QX50CommGetSystemErrno(void);
/* Text of that failure in the language of the process's messages locale (e.g. "Permission
 * denied"; on Windows the system's own message in the user's language), "" when none; UTF-8
 * whatever the locale's character set. Returns the length written. */
QX50COM_API int32_t QX50CommGetSystemError(char *buffer, int32_t size);
/* After an open that failed with EBUSY: the process id of the program that holds the device (by
 * its lock file in /var/lock or by its open files), its program name into buffer (as the system
 * names it, e.g. "minicom"; cut as every text of the library). Returns 0, with "", when the
 * holder is unknown or the last open was not refused for that cause. On Windows the port's
 * exclusive open is its only lock and names nobody: always 0 and "". */
QX50COM_API int32_t QX50CommGetPortHolder(char *buffer, int32_t size);

/* ---- Errors, texts and the library itself -------------------------------------------------- */

QX50COM_API int32_t QX50CheckErrWithTO(int32_t show, int32_t timeoutSeconds);
QX50COM_API int32_t QX50CheckError(int32_t show);
QX50COM_API int32_t QX50CheckErrorNo(int32_t show, uint16_t number);
QX50COM_API int32_t QX50ClearErreurs(void);
/* language 0 French, 1 English, 2 Spanish, 3 German, 4 Italian. Returns 0 or -1. */
QX50COM_API int32_t QX50ComGetTextError(int32_t code, char *buffer, int32_t bufferSize,
                                        int32_t language);
QX50COM_API char *QX50ComGetDllName(char *buffer, int32_t maxLength);
QX50COM_API char *QX50ComGetDllRev(char *buffer, int32_t maxLength);
QX50COM_API void QX50ComGetDllRevBin(uint32_t *high, uint32_t *low);
QX50COM_API void *QX50ComGetDllInstance(void);

/* What the library shows itself. showError receives the instrument error box (caption and
 * text, UTF-8); busy(1)/busy(0) surround the opening and closing of the port. Both are called on
 * the caller's thread. With no hooks set nothing is shown. */
QX50COM_API void QX50ComSetUiHooks(void (*showError)(const char *caption, const char *text,
                                                     void *user),
                                   void (*busy)(int on, void *user), void *user);
/* Every line the library writes to the instrument and every line or block it reads, in order, as
 * they go over the wire: lineHook(user, direction, bytes, length) with direction QX50_LINE_SENT
 * or QX50_LINE_RECEIVED. bytes are one line, or one "#" block from its header to its line end,
 * without the line feed that ends it (a carriage return stays), or what arrived before a
 * time-out; they may hold any byte, are not terminated and are valid during the call only.
 * Called on the thread that talks to the instrument, inside the operation that moves the line;
 * the hook must not call the library's instrument operations. It may be set or changed from any
 * thread; NULL turns it off. */
#define QX50_LINE_SENT 0
#define QX50_LINE_RECEIVED 1
QX50COM_API void QX50ComSetLineHook(void (*lineHook)(void *user, int32_t direction,
                                                     const char *bytes, int32_t length),
                                    void *user);
/* The user's decimal separator for numbers read from replies; until set, the radix character of
 * the LC_NUMERIC locale of the environment ("." when none). Commands always use a point. */
QX50COM_API void QX50ComSetDecimalSeparator(char c);

/* ---- Identification and measurement --------------------------------------------------------- */

/* Buffers of 21, 21, 21 and 5 bytes. */
QX50COM_API int32_t QX50GetId(char *maker, char *model, char *serialNumber, char *version);
/* Buffers of 5 bytes each. */
QX50COM_API int32_t QX50GetIdRev(char *first, char *second);
/* Buffer of 9 bytes. */
QX50COM_API int32_t QX50GetDateFab(char *date);
QX50COM_API int32_t QX50GetPP(int32_t *value);
/* Buffers of 5 bytes each. */
QX50COM_API int32_t QX50GetQX50MinVer(char *first, char *second);
/* unit: buffer of 5 bytes. */
QX50COM_API int32_t QX50GetMesure(float *value, char *unit);
/* Leaves the measurement, or the text of the failure in language, in text. */
QX50COM_API void QX50GetStrMesure(char *text, int32_t textSize, int32_t language);
QX50COM_API int32_t QX50RemLoc(int32_t remote);
QX50COM_API int32_t QX50Reinit(void);
QX50COM_API int32_t QX50ReinitStr(const char *first, const char *second);
QX50COM_API int32_t QX50TestFab(int32_t unused1, int32_t unused2);

/* ---- Memory records ------------------------------------------------------------------------- */

/* directory: QX50_DIRECTORY_SIZE bytes. */
QX50COM_API int32_t QX50GetMemory(uint8_t *directory);
/* object 1..99, test index 0..98; record: QX50_TEST_RECORD_SIZE bytes. Returns 0, 4, 12, 13, 19 or
 * a failure. */
QX50COM_API int32_t QX50GetObjetTest(uint8_t *record, uint16_t object, uint16_t test);
/* Reads the directory, then every test of object into consecutive records; the caller gives room
 * for as many records as the directory says (99 at most). Prefer QX50GetObjetAllTestsEx. */
QX50COM_API int32_t QX50GetObjetAllTests(uint8_t *records, int32_t object);
/* The same with the capacity of records (in records): never more than capacityRecords records are
 * written, and *recordsRead receives how many were (also on failure, 19 included). */
QX50COM_API int32_t QX50GetObjetAllTestsEx(uint8_t *records, int32_t object,
                                           int32_t capacityRecords, int32_t *recordsRead);
QX50COM_API int32_t QX50GetMemoryStatus(uint32_t *percent);
QX50COM_API int32_t QX50ClearObject(uint16_t object);
QX50COM_API int32_t QX50ClearALLObject(void);

/* ---- Programming and adjustment ------------------------------------------------------------- */

/* type 1 or 2; value 0..25000; buzzer 0 BUZ_HI, 1 BUZ_LO, other BUZ_NONE. */
QX50COM_API int32_t QX50SetProgLimite(int32_t type, int32_t active, float value, int32_t unitOhm,
                                      int32_t high, int32_t buzzer);
/* type 1 CU, 2 AL, 3 OTHER. */
QX50COM_API int32_t QX50SetMetal(int32_t type, const char *coefficient);
QX50COM_API int32_t QX50SetTCompensation(int32_t active, const char *temperature,
                                         int32_t fahrenheit);
QX50COM_API int32_t QX50SetTAmbiant(int32_t measured, const char *temperature, int32_t fahrenheit);
/* mode 1 ASELF, 2 SELF, 3 AUTO; range 0 PT100, 1 MOHM5 .. 7 OHM2500. */
QX50COM_API int32_t QX50SetProgGeneral(int32_t mode, int32_t range);
QX50COM_API int32_t QX50SetProgBloque(int32_t locked);
QX50COM_API int32_t QX50GetProgBloque(int32_t *locked);
/* record: QX50_PROG_RECORD_SIZE bytes. */
QX50COM_API int32_t QX50GetProgrammation(uint8_t *record);
/* range: its low byte is the range index 0..7. */
QX50COM_API int32_t QX50SetEtalonnageCal(int32_t range, float value1, float value2, int32_t *pass);
QX50COM_API int32_t QX50SetEtalonnagePt100(float x1, float y1, float x2, float y2, int32_t *pass);
QX50COM_API int32_t QX50AdjustIn(uint16_t *range, float *value, char *text, int32_t textSize);
/* report: QX50_ADJ_REPORT_SIZE bytes; its three 20-byte texts come back as zero-filled UTF-8. */
QX50COM_API int32_t QX50GetRapport(uint8_t *report);
QX50COM_API int32_t QX50SetDateEtalonnage(const char *date);
QX50COM_API int32_t QX50SetSerialNb(int32_t unused1, int32_t unused2);

#ifdef __cplusplus
}
#endif

#endif /* QX50COM_H */
