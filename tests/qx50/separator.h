// SPDX-License-Identifier: GPL-3.0-or-later
// Runs a test with a chosen decimal separator and gives the user's back afterwards.
#pragma once

#include "common/number_text.h"

class ScopedSeparator {
public:
    explicit ScopedSeparator(char c) : m_saved(GetDecimalSeparator()) { SetDecimalSeparator(c); }
    ~ScopedSeparator() { SetDecimalSeparator(m_saved); }
    ScopedSeparator(const ScopedSeparator &) = delete;
    ScopedSeparator &operator=(const ScopedSeparator &) = delete;

private:
    char m_saved;
};
