// SPDX-License-Identifier: GPL-3.0-or-later
// Switches LC_NUMERIC to a locale whose decimal separator is a comma for the life of the
// object: an installed one, or one compiled for the test and removed afterwards.
#pragma once

#include <clocale>
#include <cstdlib>
#include <filesystem>
#include <string>

#include <stdlib.h>

class CommaLocale {
public:
    CommaLocale() : m_saved(std::setlocale(LC_NUMERIC, nullptr))
    {
        for (const char *name : {"de_DE.UTF-8", "fr_FR.UTF-8", "de_DE.utf8", "fr_FR.utf8"})
            if (std::setlocale(LC_NUMERIC, name) != nullptr) {
                m_active = true;
                return;
            }
        char pattern[] = "/tmp/kelvane-locale-XXXXXX";
        if (mkdtemp(pattern) == nullptr)
            return;
        m_compiled = pattern;
        const std::string command =
            "localedef -i de_DE -f UTF-8 " + m_compiled + "/de_DE.UTF-8 >/dev/null 2>&1";
        if (std::system(command.c_str()) != 0)
            return;
        setenv("LOCPATH", m_compiled.c_str(), 1);
        m_active = std::setlocale(LC_NUMERIC, "de_DE.UTF-8") != nullptr;
    }
    ~CommaLocale()
    {
        std::setlocale(LC_NUMERIC, m_saved.c_str());
        if (!m_compiled.empty()) {
            unsetenv("LOCPATH");
            std::filesystem::remove_all(m_compiled);
        }
    }
    CommaLocale(const CommaLocale &) = delete;
    CommaLocale &operator=(const CommaLocale &) = delete;

    // False when no such locale could be had; the test should then skip.
    bool active() const { return m_active; }

private:
    std::string m_saved;
    std::string m_compiled;
    bool m_active = false;
};
