// SPDX-License-Identifier: LGPL-3.0-or-later
#if !defined(_WIN32)
#include "platform.h"

#include <cstring>
#include <iconv.h>
#include <langinfo.h>
#include <locale.h>
#include <new>


namespace qx50 {

std::string defaultDevice(int port)
{
    return "/dev/ttyS" + std::to_string(port - 1);
}

// strerror speaks the language of the messages locale in the character set of LC_CTYPE, which
// need not be UTF-8. A text that does not convert is taken in the C locale's plain English.
std::string systemErrorText(int error)
{
    char scratch[256];
    std::string text = strerror_r(error, scratch, sizeof scratch);
    const char *codeset = nl_langinfo(CODESET);
    if (std::strcmp(codeset, "UTF-8") == 0)
        return text;
    std::string utf8;
    iconv_t convert = iconv_open("UTF-8", codeset);
    if (convert != reinterpret_cast<iconv_t>(-1)) {
        utf8.resize(text.size() * 4);
        char *in = text.data();
        char *out = utf8.data();
        std::size_t inLeft = text.size();
        std::size_t outLeft = utf8.size();
        bool converted =
            iconv(convert, &in, &inLeft, &out, &outLeft) != static_cast<std::size_t>(-1);
        iconv_close(convert);
        if (converted) {
            utf8.resize(utf8.size() - outLeft);
            return utf8;
        }
    }
    locale_t c = newlocale(LC_ALL_MASK, "C", static_cast<locale_t>(nullptr));
    if (c == static_cast<locale_t>(nullptr))
        throw std::bad_alloc();
    text = strerror_l(error, c);
    freelocale(c);
    return text;
}

char environmentDecimalSeparator()
{
    locale_t loc = newlocale(LC_NUMERIC_MASK, "", static_cast<locale_t>(nullptr));
    if (loc == static_cast<locale_t>(nullptr))
        return '.';
    const char *radix = nl_langinfo_l(RADIXCHAR, loc);
    char c = (radix != nullptr && radix[0] != '\0' && static_cast<unsigned char>(radix[0]) < 0x80)
                 ? radix[0]
                 : '.';
    freelocale(loc);
    return c;
}

}  // namespace qx50
#endif
