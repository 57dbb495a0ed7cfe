// SPDX-License-Identifier: GPL-3.0-or-later
// A document's flag of changes not saved yet, with the one listener (the window's document)
// told of each change of it, so that the title and the question on closing follow the flag
// however it was set.
#pragma once

#include <functional>
#include <utility>

class ModifiedFlag {
public:
    bool Get() const { return m_modified; }
    void Set(bool modified)
    {
        if (modified == m_modified)
            return;
        m_modified = modified;
        if (m_listener)
            m_listener(modified);
    }
    void SetListener(std::function<void(bool)> listener) { m_listener = std::move(listener); }

private:
    bool m_modified = false;
    std::function<void(bool)> m_listener;
};
