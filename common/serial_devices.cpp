// SPDX-License-Identifier: GPL-3.0-or-later
#include "common/serial_devices.h"

#include <algorithm>
#include <filesystem>
#include <system_error>

namespace fs = std::filesystem;

namespace {

// udev names an adapter "usb-" + vendor_model[_serial] + "-if" + interface [+ "-port" + n], every
// blank made "_". The name alone cannot tell a serial number from the last word of a model
// ("..._USB-Serial_Controller"); serial numbers have digits, those words have none.
void ParseStableName(const std::string &name, SerialAdapter &adapter)
{
    std::string::size_type bus = name.find('-');
    std::string::size_type iface = name.rfind("-if");
    if (bus == std::string::npos || iface == std::string::npos || iface <= bus)
        return;
    adapter.interface = name.substr(iface + 1);
    const std::string id = name.substr(bus + 1, iface - bus - 1);
    if (std::count(id.begin(), id.end(), '_') < 2)
        return;
    std::string last = id.substr(id.rfind('_') + 1);
    if (std::any_of(last.begin(), last.end(), [](char c) { return c >= '0' && c <= '9'; })) {
        adapter.serialNumber = last;
        adapter.maker = id.substr(0, id.rfind('_'));
    }
}

std::vector<std::string> Words(const std::string &text)
{
    std::vector<std::string> words;
    for (std::string::size_type at = 0; at <= text.size();) {
        const std::string::size_type end = std::min(text.find('_', at), text.size());
        if (end > at)
            words.push_back(text.substr(at, end - at));
        at = end + 1;
    }
    return words;
}

std::string Upper(std::string text)
{
    for (char &c : text)
        if (c >= 'a' && c <= 'z')
            c = static_cast<char>(c - 'a' + 'A');
    return text;
}

// `initials` stands for the first words of `words`, letter by letter ("FTDI" for
// "Future Technology Devices International").
bool InitialsOf(const std::string &initials, const std::vector<std::string> &words)
{
    if (initials.size() < 2 || initials.size() > words.size())
        return false;
    for (std::size_t i = 0; i < initials.size(); ++i)
        if (Upper(words[i].substr(0, 1)) != initials.substr(i, 1))
            return false;
    return true;
}

// The maker is the first word of the name, or the words its first word abbreviates: udev writes
// what the adapter says of itself, and the same maker says it either way.
bool SameMaker(const std::string &a, const std::string &b)
{
    const std::vector<std::string> wa = Words(a), wb = Words(b);
    if (wa.empty() || wb.empty())
        return true;
    const std::string fa = Upper(wa.front()), fb = Upper(wb.front());
    return fa == fb || InitialsOf(fa, wb) || InitialsOf(fb, wa);
}

bool IsUnder(const fs::path &path, const fs::path &root)
{
    return path.parent_path().lexically_normal() == root.lexically_normal();
}

}  // namespace

std::vector<SerialAdapter> ListSerialAdapters(const std::string &root)
{
    std::vector<SerialAdapter> adapters;
    std::error_code error;
    for (fs::directory_iterator it(root, error), end; !error && it != end; it.increment(error)) {
        std::error_code unresolved;
        fs::path device = fs::canonical(it->path(), unresolved);
        // A link whose device went away a moment ago is not an adapter any more.
        if (unresolved)
            continue;
        SerialAdapter adapter;
        adapter.stablePath = it->path().string();
        adapter.device = device.string();
        ParseStableName(it->path().filename().string(), adapter);
        adapters.push_back(std::move(adapter));
    }
    std::sort(adapters.begin(), adapters.end(), [](const SerialAdapter &a, const SerialAdapter &b) {
        return a.stablePath < b.stablePath;
    });
    return adapters;
}

std::string StableSerialPath(const std::string &device, const std::string &root)
{
    if (IsUnder(device, root))
        return device;
    std::error_code error;
    const fs::path real = fs::canonical(device, error);
    if (error)
        return device;
    for (const SerialAdapter &adapter : ListSerialAdapters(root))
        if (adapter.device == real)
            return adapter.stablePath;
    return device;
}

std::string FindSerialDevice(const std::string &stored, const std::string &root)
{
    std::error_code error;
    if (!IsUnder(stored, root) || fs::exists(stored, error))
        return stored;
    SerialAdapter wanted;
    ParseStableName(fs::path(stored).filename().string(), wanted);
    if (wanted.serialNumber.empty())
        return stored;
    std::string found;
    for (const SerialAdapter &adapter : ListSerialAdapters(root)) {
        if (adapter.serialNumber != wanted.serialNumber || adapter.interface != wanted.interface ||
            !SameMaker(adapter.maker, wanted.maker))
            continue;
        // Two adapters claiming one serial number: which is meant cannot be told.
        if (!found.empty())
            return stored;
        found = adapter.stablePath;
    }
    return found.empty() ? stored : found;
}
