// SPDX-License-Identifier: GPL-3.0-or-later
#include "qx6x/line_operations.h"

#include "common/string_table.h"
#include "qx50com.h"

#include <cctype>
#include <charconv>
#include <cmath>

namespace {

// A reply line waits this long, in seconds.
constexpr std::uint16_t kReplySeconds = 2;

// The cast through unsigned char keeps bytes above 127 in a reply from reaching isspace as
// negative values, which the C library leaves undefined.
bool isBlank(char c)
{
    return std::isspace(static_cast<unsigned char>(c)) != 0;
}

std::string_view trimmed(std::string_view text)
{
    while (!text.empty() && isBlank(text.front()))
        text.remove_prefix(1);
    while (!text.empty() && isBlank(text.back()))
        text.remove_suffix(1);
    return text;
}

// Every refused reply field ends here, with both the request and the whole reply filled into the
// text.
[[noreturn]] void notUnderstood(const std::string &request, const std::string &reply)
{
    RaiseText(IDS_ANSWER_NOT_UNDERSTOOD, {request, reply});
}

// std::to_chars ignores the locale, so the decimal separator is always a point. 400 characters
// hold even the longest fixed-format double. A conversion error gives an empty text.
std::string formatted(double value, std::chars_format format, int precision)
{
    char buffer[400];
    const auto [end, ec] = std::to_chars(buffer, buffer + sizeof buffer, value, format, precision);
    return ec == std::errc{} ? std::string(buffer, end) : std::string();
}

}  // namespace

void RaiseText(int id, std::initializer_list<std::string_view> args)
{
    throw CQX6xFailure(FillText(LoadString(id), args));
}

std::string LinkErrorText(std::int32_t code)
{
    // Pending input is discarded before the text is chosen, so bytes left on the line after the
    // failure are not read ahead of the next reply.
    QX50PurgeComm();
    switch (code) {
    case QX50_ERR_NOT_OPEN: return std::string(LoadString(IDS_PORT_NOT_OPEN));
    case QX50_ERR_NO_ANSWER: return std::string(LoadString(IDS_NO_ANSWER));
    default: return std::string(LoadString(IDS_COMMUNICATION_ERROR));
    }
}

// The link must accept both the command and "*WAI". An unchecked command never has the
// instrument's own verdict read.
void SendCommand(const std::string &text, bool checked)
{
    if (text.empty())
        return;
    if (const std::int32_t rc = QX50SendLine(text.c_str()); rc != QX50_OK)
        throw CQX6xFailure(LinkErrorText(rc));
    if (const std::int32_t rc = QX50SendLine("*WAI"); rc != QX50_OK)
        throw CQX6xFailure(LinkErrorText(rc));
    if (!checked)
        return;
    QX50SendLine("ERR?");
    char reply[100] = {};
    // At most 99 bytes are read, so the zeroed buffer keeps its terminator. A reply lacking "NONE
    // ERROR" anywhere in it rejects the command with both texts.
    if (const std::int32_t rc = QX50Input(reply, 99, kReplySeconds); rc != QX50_OK)
        throw CQX6xFailure(LinkErrorText(rc));
    if (std::string_view(reply).find("NONE ERROR") == std::string_view::npos)
        RaiseText(IDS_COMMAND_REJECTED, {text, reply});
}

std::string QueryLine(const std::string &request)
{
    char reply[200] = {};
    if (const std::int32_t rc = QX50SendLine(request.c_str()); rc != QX50_OK)
        throw CQX6xFailure(LinkErrorText(rc));
    // The same limit applies: 199 bytes into a zeroed 200-byte buffer.
    const std::int32_t rc = QX50Input(reply, 199, kReplySeconds);
    if (rc == QX50_OK)
        return reply;
    // A request the instrument refused goes unanswered; its error query tells why.
    if (rc == QX50_ERR_NO_ANSWER && reply[0] == '\0') {
        QX50SendLine("ERR?");
        char error[200] = {};
        if (QX50Input(error, 199, kReplySeconds) == QX50_OK)
            RaiseText(IDS_COMMAND_REJECTED, {request, error});
    }
    // Also reached when the error query gets no answer, so the user then sees the original link
    // failure.
    throw CQX6xFailure(LinkErrorText(rc));
}

bool RunSequence(std::string &failure, const std::function<void()> &body)
{
    // Cleared first, so a caller that reuses the string never keeps a stale failure after a
    // success.
    failure.clear();
    try {
        QX50PurgeComm();
        // REM and CL_ERR are sent unchecked. Clearing the error queue first lets the checked
        // commands inside `body` see only their own errors.
        SendCommand("REM", false);
        SendCommand("CL_ERR", false);
        body();
        SendCommand("LOC", false);
        return true;
    } catch (const CQX6xFailure &raised) {
        failure = raised.what();
    }
    // The instrument goes back to local operation even after a failure; a line that has
    // failed for good has already been reported.
    try {
        SendCommand("LOC", false);
    } catch (const CQX6xFailure &) {
    }
    return false;
}

// Example: for "1.5 OHM, MA1 ,X", index 1 gives " MA1 " trimmed to "MA1", and index 3 runs out of
// commas and gives an empty text.
std::string ReplyField(std::string_view reply, int index)
{
    for (int i = 0; i < index; ++i) {
        const std::size_t comma = reply.find(',');
        if (comma == std::string_view::npos)
            return {};
        reply.remove_prefix(comma + 1);
    }
    return std::string(trimmed(reply.substr(0, reply.find(','))));
}

// Entries are tried in table order, and only the first occurrence of each mnemonic is tested. For
// "MOHM" with the unit table: KOHM is absent, OHM is found at 1 after an 'M' and so is no whole
// word, and MOHM at 0 is one, giving 2.
int FindMnemonic(std::string_view text, MnemonicTable table)
{
    for (const MnemonicEntry *e = table; e->code != -1; ++e) {
        const std::string_view mnemonic = e->mnemonic;
        const std::size_t at = text.find(mnemonic);
        if (mnemonic.empty() || at == std::string_view::npos)
            continue;
        const std::size_t end = at + mnemonic.size();
        // A word may start only after a comma or a plain space, but may end before a comma or any
        // white space, so a trailing line feed still ends it.
        const bool starts = at == 0 || text[at - 1] == ',' || text[at - 1] == ' ';
        const bool ends = end == text.size() || text[end] == ',' || isBlank(text[end]);
        if (starts && ends)
            return e->code;
    }
    return -1;
}

std::string MnemonicOf(int code, MnemonicTable table)
{
    const MnemonicEntry *e = table;
    // When the code is missing, the loop stops on the end marker, whose empty mnemonic is
    // returned.
    while (e->code != -1 && e->code != code)
        ++e;
    return e->mnemonic;
}

int ReplyMnemonic(const std::string &request, const std::string &reply, int index,
                  MnemonicTable table)
{
    const int code = FindMnemonic(ReplyField(reply, index), table);
    if (code == -1)
        notUnderstood(request, reply);
    return code;
}

long long ReplyInt(const std::string &request, const std::string &reply, int index, long long low,
                   long long high)
{
    const std::string field = ReplyField(reply, index);
    std::string_view digits = field;
    // from_chars reads no leading plus, so one is removed. "+12" gives 12, while "12x", an empty
    // field or a value outside [low, high] is refused.
    if (!digits.empty() && digits.front() == '+')
        digits.remove_prefix(1);
    long long value = 0;
    const auto [end, ec] = std::from_chars(digits.data(), digits.data() + digits.size(), value);
    if (digits.empty() || ec != std::errc{} || end != digits.data() + digits.size() ||
        value < low || value > high)
        notUnderstood(request, reply);
    return value;
}

double ReplyNumber(const std::string &request, const std::string &reply, int index,
                   std::uint32_t *unit, MnemonicTable unitTable)
{
    const std::string field = ReplyField(reply, index);
    std::string_view text = field;
    if (!text.empty() && text.front() == '+')
        text.remove_prefix(1);
    double value = 0;
    // The general format reads neither hexadecimal nor a leading blank; infinities and NaN
    // it does read are refused below.
    const auto [end, ec] =
        std::from_chars(text.data(), text.data() + text.size(), value, std::chars_format::general);
    if (text.empty() || ec != std::errc{} || !std::isfinite(value))
        notUnderstood(request, reply);
    // Whatever follows the number must start with white space, so "1.5 OHM" is accepted and
    // "1.5OHM" refused. The word may hold only letters, '%' and '_'; without `unit` it is checked
    // but not looked up.
    const std::string_view rest = text.substr(static_cast<std::size_t>(end - text.data()));
    const std::string_view word = trimmed(rest);
    if (!rest.empty() && !isBlank(rest.front()))
        notUnderstood(request, reply);
    for (const char c : word)
        if (!std::isalpha(static_cast<unsigned char>(c)) && c != '%' && c != '_')
            notUnderstood(request, reply);
    // An empty word finds no mnemonic, so a bare number is refused whenever `unit` is given.
    // Example: "2.5E-3 MOHM" gives 0.0025 and unit code 2.
    if (unit != nullptr) {
        const int code = FindMnemonic(word, unitTable);
        if (code == -1)
            notUnderstood(request, reply);
        *unit = static_cast<std::uint32_t>(code);
    }
    return value;
}

std::string NumberG(double value)
{
    // Six significant digits in the shorter of fixed or scientific form, as %g gives: 0.0001 stays
    // "0.0001", and 1234567 becomes "1.23457e+06".
    return formatted(value, std::chars_format::general, 6);
}

std::string NumberFixed1(double value)
{
    return formatted(value, std::chars_format::fixed, 1);
}
