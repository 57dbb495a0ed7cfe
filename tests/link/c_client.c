/* SPDX-License-Identifier: GPL-3.0-or-later */
/* A C program built the way users of the library build one: the header and the flags that
 * pkg-config gives, the shared library found at run time by its SONAME. */
#define _POSIX_C_SOURCE 200112L

#include <errno.h>
#include <qx50com.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>

static int failures;

static void check(int ok, const char *what)
{
    if (!ok) {
        fprintf(stderr, "failed: %s\n", what);
        ++failures;
    }
}

int main(void)
{
    char text[256];
    uint32_t high = 0, low = 0;

    check(strcmp(QX50ComGetDllName(text, sizeof text), QX50COM_SONAME) == 0,
          "the library is loaded by its SONAME " QX50COM_SONAME);
    QX50ComGetDllRevBin(&high, &low);
    check(high >> 16 == QX50COM_MAJOR, "its file version has the SONAME's major number");
    check(QX50ComGetTextError(QX50_ERR_NO_ANSWER, text, sizeof text, 1) == 0 &&
              strcmp(text, "The apparatus does not answer.") == 0,
          "result codes have their texts");

    check(setenv("QX50COM_PORT4", "/nonexistent/qx50", 1) == 0, "setenv");
    check(QX50CommGetPortDevice(4, text, sizeof text) == 17 &&
              strcmp(text, "/nonexistent/qx50") == 0,
          "the device of a port comes from the environment");
    check(QX50CommOpen(4, 9600, 'n', 8, 1, 'n') == QX50_ERR_SYSTEM &&
              QX50CommGetSystemErrno() == ENOENT,
          "a missing device is a system failure with its cause");
    check(QX50CommIsOpen() == 0, "nothing stays open");
    return failures == 0 ? EXIT_SUCCESS : EXIT_FAILURE;
}
