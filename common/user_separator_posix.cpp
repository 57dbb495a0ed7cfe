// SPDX-License-Identifier: GPL-3.0-or-later
#if !defined(_WIN32)
#include "common/user_separator.h"

#include <langinfo.h>
#include <locale.h>

char ReadUserDecimalSeparator()
{
    // The empty name builds a locale from the environment, apart from the process's current one,
    // which setlocale may have changed.
    locale_t user = newlocale(LC_NUMERIC_MASK, "", static_cast<locale_t>(nullptr));
    if (user == static_cast<locale_t>(nullptr))
        return '.';
    const char *radix = nl_langinfo_l(RADIXCHAR, user);
    // A multibyte separator fails the radix[1] test, and a signed non-ASCII byte fails radix[0] >
    // ' ', so both give '.'.
    const char separator =
        (radix != nullptr && radix[0] > ' ' && radix[0] < 0x7F && radix[1] == '\0') ? radix[0]
                                                                                    : '.';
    freelocale(user);
    return separator;
}
#endif
