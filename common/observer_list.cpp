// SPDX-License-Identifier: GPL-3.0-or-later
#include "common/observer_list.h"

#include <vector>

int ObserverList::Add(Observer observer)
{
    const int id = m_nextId++;
    m_observers.emplace(id, std::move(observer));
    return id;
}

void ObserverList::Remove(int id)
{
    m_observers.erase(id);
}

void ObserverList::NotifyAll() const
{
    // Ids are copied before the round, so observers added or removed during it leave the loop
    // intact; each is looked up again, and a removed one is skipped.
    std::vector<int> ids;
    ids.reserve(m_observers.size());
    for (const auto &entry : m_observers)
        ids.push_back(entry.first);
    for (int id : ids) {
        const auto found = m_observers.find(id);
        if (found == m_observers.end())
            continue;
        // A copy runs, so an observer that removes itself is not destroyed while running.
        const Observer observer = found->second;
        observer();
    }
}
