#include "common/format_text.h"

#include <cstdarg>
#include <cstdio>
#include <locale.h>

namespace {

// The "C" locale made once; uselocale() switches only the calling thread, so formatting on the
// instrument session thread and on the user-interface thread never race on the global locale.
locale_t CLocale()
{
    static const locale_t c = newlocale(LC_ALL_MASK, "C", static_cast<locale_t>(nullptr));
    return c;
}

class ThreadInCLocale {
public:
    ThreadInCLocale() : m_previous(uselocale(CLocale())) {}
    ~ThreadInCLocale() { uselocale(m_previous); }
    ThreadInCLocale(const ThreadInCLocale &) = delete;
    ThreadInCLocale &operator=(const ThreadInCLocale &) = delete;

private:
    locale_t m_previous;
};

}  // namespace

std::string FormatText(const char *format, ...)
{
    const ThreadInCLocale inC;
    va_list args;
    va_start(args, format);
    va_list again;
    va_copy(again, args);
    const int length = std::vsnprintf(nullptr, 0, format, args);
    va_end(args);
    std::string out;
    if (length > 0) {
        out.resize(static_cast<std::size_t>(length) + 1);
        std::vsnprintf(out.data(), out.size(), format, again);
        out.resize(static_cast<std::size_t>(length));
    }
    va_end(again);
    return out;
}
