// SPDX-License-Identifier: GPL-3.0-or-later
// CQX50Doc: the objects of one single-channel measurement campaign, the operations the
// views run on them, and the ".d50" file. Views register a callback and are told after
// every change; they must drop any pointer into the object lists when called.
#pragma once

#include "common/modified_flag.h"
#include "common/observer_list.h"
#include "qx50/dut.h"

#include <cstddef>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

class CQX50Doc {
public:
    CQX50Doc() = default;

    const std::vector<CDut> &GetObjects() const { return m_objects; }
    // The header as the file held it; empty for a new document.
    const std::string &GetHeader() const { return m_strHeader; }
    // The format version derived from the header ("B.05", or "Z.00" for the oldest files).
    const std::string &GetDocVersion() const { return m_strDocVersion; }

    bool IsModified() const { return m_modified.Get(); }
    void SetModifiedFlag(bool modified = true) { m_modified.Set(modified); }
    // Called with the flag's new state each time it changes.
    void SetModifiedListener(std::function<void(bool)> listener)
    {
        m_modified.SetListener(std::move(listener));
    }

    using ViewUpdate = std::function<void()>;
    int AddView(ViewUpdate update);
    void RemoveView(int id);
    void UpdateAllViews() const;

    // Each of these changes the document, sets the modified flag and updates every view.
    // An object or test position out of range changes nothing and gives false.
    void AddObject(std::string name);
    // A new object named `name` holding one test per 18-byte instrument record.
    void AddObjectFromRecords(std::string name, std::uint8_t objectNumber,
                              const std::uint8_t *records, std::size_t count);
    // Appends objects made elsewhere (off the user-interface thread, say), in one change.
    void AddObjects(std::vector<CDut> objects);
    bool ClearObjectTests(std::size_t object);
    bool RemoveTests(std::size_t object, std::vector<std::size_t> tests);
    bool AppendTests(std::size_t object, const std::vector<CTest> &tests);
    bool RenameObject(std::size_t object, std::string name);
    bool ReplaceTest(std::size_t object, std::size_t test, std::string_view comment);

    // Tests whose range, type or metal code has no text; they show "Err" and the program
    // warns once about them when a file is opened or data pasted.
    std::size_t CountInvalidTests() const;

    // The ".d50" file.
    static constexpr std::string_view kHeader = "ZARN,KELVANE,0,B.05\n";
    std::string Serialize() const;
    // Replaces the content by the file's; throws ArchiveError naming the cause and leaves
    // the document as it was when the bytes are not a readable QX50 document.
    void Load(std::string_view bytes);
    // Both return false with `error` naming the file and the cause; a failed save keeps
    // the previous file, a failed open the previous content.
    bool OpenFile(const std::string &path, std::string &error);
    bool SaveFile(const std::string &path, std::string &error);

private:
    bool touched(bool changed);

    std::string m_strHeader;
    std::string m_strDocVersion;
    std::vector<CDut> m_objects;
    ModifiedFlag m_modified;
    ObserverList m_views;
};

// The version a header announces, or nothing when the header is not one of a QX50
// document: "ZARN,APPLICATION QX50...", "ZARN,KELVANE,..." and "Z.00..." with three
// commas (the version follows the third), or "Z.00" without any comma.
std::optional<std::string> D50VersionOfHeader(std::string_view header);
