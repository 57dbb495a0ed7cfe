// SPDX-License-Identifier: GPL-3.0-or-later
// Reading chosen objects of the instrument memory into a single-channel document.
//
// The loop knows nothing of the port or of the user interface: the link is two calls (the
// memory directory and one test record), progress and Cancel are a callback. The program runs
// it on its instrument session thread behind a progress dialog, kelvane-cli behind a progress
// line, both with the library's calls (qx50/qx50com_memory_link.h).
#pragma once

#include "qx50/document.h"

#include <array>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

constexpr std::size_t kMemoryDirectorySize = 101;
constexpr int kMemoryObjectSlots = 100;  // object numbers 1..99; slot 0 is never an object

using MemoryDirectory = std::array<std::uint8_t, kMemoryDirectorySize>;
using ObjectTable = std::array<std::int32_t, kMemoryObjectSlots>;

struct MemoryLink {
    // Fills the 101-byte directory: byte 0 the highest object in use, byte n the tests of n.
    std::function<std::int32_t(MemoryDirectory &)> readDirectory;
    // One 18-byte record; test counted from 0.
    std::function<std::int32_t(std::uint8_t *record, int object, int test)> readTest;
};

// The test counts a directory gives, by object number; false when the directory cannot be one
// of a QX50 (an object number or a test count above 99), and then every count is 0.
bool ObjectTestsFromDirectory(const MemoryDirectory &directory, ObjectTable &tests);

struct ImportProgress {
    int object = 0;       // being read
    int test = 0;         // 1-based, within the object
    int objectTests = 0;  // tests of that object
    int done = 0;         // records read so far, all objects
    int total = 0;        // records listed for the chosen objects
};

struct ImportedObject {
    int number = 0;
    std::vector<std::uint8_t> records;  // whole 18-byte records, as read
    std::size_t TestCount() const;
};

// An object whose tests changed between the listing and the reading.
struct CountChange {
    int object = 0;
    int listed = 0;
    int read = 0;
};

struct MemoryImport {
    enum class Outcome { Completed, Cancelled, Failed };
    Outcome outcome = Outcome::Completed;
    // Failed: the link's result code, or 0 when `error` says what was wrong with the reply.
    std::int32_t code = 0;
    std::string error;
    int failedObject = 0;
    int failedTest = 0;  // 1-based; 0 while reading the directory
    // Only objects read to their last record.
    std::vector<ImportedObject> objects;
    std::vector<CountChange> changes;
};

// Reads every object that is listed with tests and selected, in object-number order. Each
// object's tests are read as the directory gives them at that moment, so an object that changed
// since the listing comes in as it now is (and the change is noted). `progress` is called
// before each record; returning false cancels after the record in progress.
MemoryImport ImportMemory(const MemoryLink &link, const ObjectTable &listed,
                          const ObjectTable &selected,
                          const std::function<bool(const ImportProgress &)> &progress);

// "Object  n°<n>", the name an imported object takes (document bytes).
std::string ImportedObjectName(int number);
// The document's objects the imported ones become, named as ImportedObjectName says.
std::vector<CDut> DocumentObjects(const std::vector<ImportedObject> &objects);
// Appends the imported objects to the document.
void AddImportedObjects(CQX50Doc &doc, const std::vector<ImportedObject> &objects);
// One line per changed object, e.g. "Object 4: 12 tests listed, 10 read." (plain ASCII).
std::string CountChangesText(const std::vector<CountChange> &changes);
