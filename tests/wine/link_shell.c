/* SPDX-License-Identifier: GPL-3.0-or-later */
/* QX50Com.dll driven one line at a time from standard input, for the tests that run it under
 * Wine against the simulator on Linux. A C program built against the header and the import
 * library, as the library's users build theirs. Every command answers one line: its fields
 * separated by blanks, texts and bytes in hexadecimal ("-" when empty). */
#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include <windows.h>

#include "qx50com.h"

/* Prints a blank and then two lowercase hex digits per byte, or " -" for no bytes; for example,
   bytes 0x01 and 0xab print " 01ab". */
static void hex(const unsigned char *data, size_t size)
{
    size_t i;
    if (size == 0)
        fputs(" -", stdout);
    else
        fputc(' ', stdout);
    for (i = 0; i < size; ++i)
        printf("%02x", data[i]);
}

static void text(const char *s)
{
    /* Stops at the first NUL, so an empty string prints " -". */
    hex((const unsigned char *)s, strlen(s));
}

static int number(char **rest)
{
    /* `strtol` skips leading blanks and moves `*rest` past the digits; if it finds none, `*rest`
       stays where it was and the result is 0. */
    return (int)strtol(*rest, rest, 10);
}

/* The lines the library gave its line hook since they were last printed. */
static char traced[65536];
static size_t tracedLength;

static void onLine(void *user, int32_t direction, const char *bytes, int32_t length)
{
    int written;
    int32_t i;
    (void)user;
    /* Each line is recorded as " <direction>:" and its bytes in hex. If the header does not fit,
       nothing is added. */
    written = snprintf(traced + tracedLength, sizeof traced - tracedLength, " %d:", (int)direction);
    if (written < 0 || (size_t)written >= sizeof traced - tracedLength)
        return;
    tracedLength += (size_t)written;
    /* Stops while three bytes remain for two hex digits and the NUL: at length 65532 it still
       writes, at 65534 it stops. */
    for (i = 0; i < length && tracedLength + 3 < sizeof traced; ++i)
        tracedLength += (size_t)sprintf(traced + tracedLength, "%02x", (unsigned char)bytes[i]);
}

static void command(char *line)
{
    char *rest = line;
    char *word = rest;
    /* The first word ends at the first blank; if there is none, `rest` points at the closing NUL,
       and numbers read from it come out as 0. */
    rest += strcspn(rest, " ");
    if (*rest != '\0')
        *rest++ = '\0';

    if (strcmp(word, "open") == 0) {
        /* Fields in order: port, baud, one parity character, data bits, stop bits and one
           handshake character, as in "open 3 9600 N 8 1 N". */
        int port = number(&rest), baud = number(&rest);
        char parity, handshake;
        int data, stop;
        while (*rest == ' ')
            ++rest;
        parity = *rest++;
        data = number(&rest);
        stop = number(&rest);
        while (*rest == ' ')
            ++rest;
        handshake = *rest;
        printf("%d", (int)QX50CommOpen(port, baud, parity, data, stop, handshake));
    } else if (strcmp(word, "close") == 0) {
        printf("%d", (int)QX50CommClose());
    } else if (strcmp(word, "state") == 0) {
        printf("%d %d", (int)QX50CommIsOpen(), (int)QX50CommGetRate());
        text(QX50CommGetPort());
    } else if (strcmp(word, "output") == 0) {
        /* The rest of the line goes to the library as it stands, blanks included. */
        printf("%d", (int)QX50Output(rest));
    } else if (strcmp(word, "sendline") == 0) {
        printf("%d", (int)QX50SendLine(rest));
    } else if (strcmp(word, "input") == 0) {
        int max = number(&rest), timeout = number(&rest);
        /* The extra zeroed byte keeps the buffer NUL-terminated even when `max` bytes are filled. */
        char *buffer = calloc((size_t)max + 1, 1);
        DWORD start = GetTickCount();
        int rc = (int)QX50Input(buffer, max, (uint16_t)timeout);
        /* The elapsed GetTickCount milliseconds let a test check how long the call waited before
           it timed out. */
        printf("%d %lu", rc, (unsigned long)(GetTickCount() - start));
        text(buffer);
        free(buffer);
    } else if (strcmp(word, "block") == 0) {
        int max = number(&rest), timeout = number(&rest);
        char *buffer = calloc((size_t)max + 1, 1);
        /* 0xffff shows whether the call wrote a length at all. Bytes are printed only when the
           length fits in the buffer. */
        uint16_t length = 0xffff;
        int rc = (int)QX50BlocInput(buffer, (uint16_t)max, &length, (uint16_t)timeout);
        printf("%d %u", rc, (unsigned)length);
        hex((unsigned char *)buffer, length <= max ? length : 0);
        free(buffer);
    } else if (strcmp(word, "purge") == 0) {
        printf("%d", (int)QX50PurgeComm());
    } else if (strcmp(word, "family") == 0) {
        /* Prints 0 without looking at any result of the call. */
        QX50CommSetTargetQX6x();
        printf("0");
    } else if (strcmp(word, "id") == 0) {
        char maker[21], model[21], serial[21], version[5];
        printf("%d", (int)QX50GetId(maker, model, serial, version));
        text(maker);
        text(model);
        text(serial);
        text(version);
    } else if (strcmp(word, "measure") == 0) {
        float value = 0;
        char unit[5] = "";
        printf("%d %.6g", (int)QX50GetMesure(&value, unit), (double)value);
        text(unit);
    } else if (strcmp(word, "memory") == 0) {
        uint8_t directory[QX50_DIRECTORY_SIZE] = {0};
        /* The whole zeroed directory is printed, whatever the return code. */
        printf("%d", (int)QX50GetMemory(directory));
        hex(directory, sizeof directory);
    } else if (strcmp(word, "tests") == 0) {
        int object = number(&rest), capacity = number(&rest), read = 0;
        /* One extra record keeps the allocation non-empty when the capacity is 0. Only the records
           counted in `read` are printed. */
        uint8_t *records = calloc((size_t)capacity + 1, QX50_TEST_RECORD_SIZE);
        int rc = (int)QX50GetObjetAllTestsEx(records, object, capacity, &read);
        printf("%d %d", rc, read);
        hex(records, (size_t)read * QX50_TEST_RECORD_SIZE);
        free(records);
    } else if (strcmp(word, "error-text") == 0) {
        int code = number(&rest), language = number(&rest);
        char buffer[500];
        printf("%d", (int)QX50ComGetTextError(code, buffer, sizeof buffer, language));
        text(buffer);
    } else if (strcmp(word, "device") == 0) {
        int port = number(&rest);
        while (*rest == ' ')
            ++rest;
        /* Everything after the port number is passed on as the device name, inner blanks included. */
        printf("%d", (int)QX50CommSetPortDevice(port, rest));
    } else if (strcmp(word, "system-error") == 0) {
        char buffer[256], holder[64];
        /* The errno number is read before the message text and the port holder are asked for. */
        int errnoNumber = (int)QX50CommGetSystemErrno();
        QX50CommGetSystemError(buffer, sizeof buffer);
        printf("%d %d", errnoNumber, (int)QX50CommGetPortHolder(holder, sizeof holder));
        text(buffer);
        text(holder);
    } else if (strcmp(word, "trace") == 0) {
        /* "trace 1" records the lines, "trace 0" stops; either prints what was recorded. */
        QX50ComSetLineHook(number(&rest) != 0 ? onLine : NULL, traced);
        printf("0%s", traced);
        tracedLength = 0;
        traced[0] = '\0';
    } else if (strcmp(word, "library") == 0) {
        char name[64], revision[16];
        uint32_t high = 0, low = 0;
        QX50ComGetDllRevBin(&high, &low);
        /* The instance handle is printed only as 1 or 0, for whether it is non-null. */
        printf("%lu %lu %d", (unsigned long)high, (unsigned long)low,
               QX50ComGetDllInstance() != NULL);
        text(QX50ComGetDllName(name, sizeof name));
        text(QX50ComGetDllRev(revision, sizeof revision));
    } else {
        printf("unknown");
    }
    putchar('\n');
    /* Each answer is flushed at once, so the process driving it through a pipe can read it line by
       line. */
    fflush(stdout);
}

int main(void)
{
    static char line[4096];
    while (fgets(line, sizeof line, stdin) != NULL) {
        /* Drops the line ending, whether LF or CR LF, before the command word is matched. */
        line[strcspn(line, "\r\n")] = '\0';
        if (strcmp(line, "quit") == 0)
            break;
        command(line);
    }
    return 0;
}
