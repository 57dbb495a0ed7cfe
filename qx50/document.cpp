// SPDX-License-Identifier: GPL-3.0-or-later
#include "qx50/document.h"

#include "qx50/instrument_records.h"

#include <algorithm>
#include <iterator>

int CQX50Doc::AddView(ViewUpdate update)
{
    return m_views.Add(std::move(update));
}

void CQX50Doc::RemoveView(int id)
{
    m_views.Remove(id);
}

void CQX50Doc::UpdateAllViews() const
{
    m_views.NotifyAll();
}

// Every edit goes through this method, which marks the document modified and refreshes the views
// only when `changed` is true. It returns `changed`, so callers can pass it straight on.
bool CQX50Doc::touched(bool changed)
{
    if (changed) {
        SetModifiedFlag();
        UpdateAllViews();
    }
    return changed;
}

void CQX50Doc::AddObject(std::string name)
{
    m_objects.emplace_back(std::move(name));
    touched(true);
}

void CQX50Doc::AddObjectFromRecords(std::string name, std::uint8_t objectNumber,
                                    const std::uint8_t *records, std::size_t count)
{
    m_objects.emplace_back(std::move(name));
    // The new object is emplaced first, so it is the last element of `m_objects` when the records
    // are added.
    AddTestsFromRecords(m_objects, objectNumber, records, count);
    touched(true);
}

void CQX50Doc::AddObjects(std::vector<CDut> objects)
{
    // Move iterators move the objects out of the by-value argument rather than copying them.
    m_objects.insert(m_objects.end(), std::make_move_iterator(objects.begin()),
                     std::make_move_iterator(objects.end()));
    touched(true);
}

bool CQX50Doc::ClearObjectTests(std::size_t object)
{
    // An index out of range returns false with nothing changed, and no view is refreshed.
    if (object >= m_objects.size())
        return false;
    m_objects[object].GetTests().clear();
    return touched(true);
}

bool CQX50Doc::RemoveTests(std::size_t object, std::vector<std::size_t> tests)
{
    if (object >= m_objects.size())
        return false;
    std::vector<CTest> &list = m_objects[object].GetTests();
    // All indices are checked before anything is erased, so one bad index leaves the list exactly
    // as it was.
    if (std::any_of(tests.begin(), tests.end(), [&](std::size_t t) { return t >= list.size(); }))
        return false;
    // Sorting and removing duplicates, then erasing from the highest index down, keeps each erase
    // from shifting an index still waiting. {3, 1, 3} becomes {1, 3}; 3 is erased first, then 1.
    std::sort(tests.begin(), tests.end());
    tests.erase(std::unique(tests.begin(), tests.end()), tests.end());
    for (auto it = tests.rbegin(); it != tests.rend(); ++it)
        list.erase(list.begin() + static_cast<std::ptrdiff_t>(*it));
    // Swapping with an empty vector releases the capacity of a list that is now empty.
    if (list.empty())
        std::vector<CTest>().swap(list);
    return touched(true);
}

bool CQX50Doc::AppendTests(std::size_t object, const std::vector<CTest> &tests)
{
    if (object >= m_objects.size())
        return false;
    std::vector<CTest> &list = m_objects[object].GetTests();
    // Appending an empty vector still marks the document modified and refreshes the views.
    list.insert(list.end(), tests.begin(), tests.end());
    return touched(true);
}

bool CQX50Doc::RenameObject(std::size_t object, std::string name)
{
    if (object >= m_objects.size())
        return false;
    m_objects[object].SetName(std::move(name));
    return touched(true);
}

bool CQX50Doc::ReplaceTest(std::size_t object, std::size_t test, std::string_view comment)
{
    // The test index is checked against its object's count, and only the comment of that test
    // changes.
    if (object >= m_objects.size() || test >= m_objects[object].GetTestCount())
        return false;
    m_objects[object].GetTests()[test].SetComment(comment);
    return touched(true);
}

std::size_t CQX50Doc::CountInvalidTests() const
{
    std::size_t n = 0;
    for (const CDut &object : m_objects)
        n += static_cast<std::size_t>(
            std::count_if(object.GetTests().begin(), object.GetTests().end(),
                          [](const CTest &t) { return t.HasInvalidCode(); }));
    return n;
}
