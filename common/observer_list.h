// SPDX-License-Identifier: GPL-3.0-or-later
// The callbacks through which a document tells its views of a change. A view may close
// itself, or another view, while it is being told; a view removed during a round is not
// called any more in that round, and the one running is not destroyed under its feet.
#pragma once

#include <functional>
#include <map>

class ObserverList {
public:
    using Observer = std::function<void()>;

    int Add(Observer observer);
    void Remove(int id);
    void NotifyAll() const;

private:
    int m_nextId = 1;
    std::map<int, Observer> m_observers;
};
