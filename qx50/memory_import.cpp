// SPDX-License-Identifier: GPL-3.0-or-later
#include "qx50/memory_import.h"

#include "common/string_table.h"
#include "qx50/instrument_records.h"

#include <cstdio>

namespace {

constexpr int kMaxObject = 99;
constexpr int kMaxTests = 99;

}  // namespace

bool ObjectTestsFromDirectory(const MemoryDirectory &directory, ObjectTable &tests)
{
    // Clearing first makes every failure leave all counts, slot 0 included, at 0.
    tests.fill(0);
    const int highest = directory[0];
    // Byte 0 can reach 255 while the table has 100 slots, so this check also keeps the loop inside
    // the table.
    if (highest > kMaxObject)
        return false;
    for (int n = 1; n <= highest; ++n) {
        if (directory[n] > kMaxTests) {
            // Counts already copied for lower objects are cleared again, so a failed directory
            // never yields partial counts.
            tests.fill(0);
            return false;
        }
        tests[n] = directory[n];
    }
    return true;
}

std::size_t ImportedObject::TestCount() const
{
    // Records are only ever sized in whole 18-byte records, so this division leaves no remainder.
    return records.size() / kInstrumentTestRecordSize;
}

MemoryImport ImportMemory(const MemoryLink &link, const ObjectTable &listed,
                          const ObjectTable &selected,
                          const std::function<bool(const ImportProgress &)> &progress)
{
    MemoryImport result;
    ImportProgress at;
    // The total starts from the listed counts and is corrected below whenever the directory read
    // now disagrees.
    for (int n = 1; n < kMemoryObjectSlots; ++n)
        if (listed[n] > 0 && selected[n] == 1)
            at.total += listed[n];

    // Completed objects stay in `result.objects` when a later read fails; the one in progress is
    // dropped.
    auto fail = [&result](std::int32_t code, std::string error, int object, int test) {
        result.outcome = MemoryImport::Outcome::Failed;
        result.code = code;
        result.error = std::move(error);
        result.failedObject = object;
        result.failedTest = test;
        return result;
    };

    for (int n = 1; n < kMemoryObjectSlots; ++n) {
        if (listed[n] <= 0 || selected[n] != 1)
            continue;
        // The directory again: what the instrument holds now decides how many records there are.
        MemoryDirectory directory{};
        // The directory is read again before every selected object, since the instrument may have
        // changed since the listing.
        if (const std::int32_t code = link.readDirectory(directory); code != 0)
            return fail(code, {}, n, 0);
        ObjectTable now{};
        if (!ObjectTestsFromDirectory(directory, now))
            return fail(0, "The instrument's memory directory is not valid.", n, 0);
        const int count = now[n];
        // Listed 12 but 10 now: the change {n, 12, 10} is noted and the total drops by 2, so
        // `done` still ends equal to `total`.
        if (count != listed[n]) {
            result.changes.push_back({n, listed[n], count});
            at.total += count - listed[n];
        }
        // An object emptied since the listing is noted as a change but adds no ImportedObject.
        if (count == 0)
            continue;

        ImportedObject object{n, {}};
        object.records.resize(static_cast<std::size_t>(count) * kInstrumentTestRecordSize);
        for (int t = 0; t < count; ++t) {
            at.object = n;
            at.test = t + 1;
            at.objectTests = count;
            // Called before each record; false returns Cancelled with only the objects already
            // read in full.
            if (progress && !progress(at)) {
                result.outcome = MemoryImport::Outcome::Cancelled;
                return result;
            }
            std::uint8_t *record =
                object.records.data() + static_cast<std::size_t>(t) * kInstrumentTestRecordSize;
            // The record is read straight into its slot of the buffer; the link takes the test
            // from 0 while `failedTest` counts from 1.
            if (const std::int32_t code = link.readTest(record, n, t); code != 0)
                return fail(code, {}, n, t + 1);
            ++at.done;
        }
        result.objects.push_back(std::move(object));
    }
    // The last call, with object and test at 0, reports the finished totals; its return value is
    // ignored.
    if (progress) {
        at.object = at.test = at.objectTests = 0;
        progress(at);
    }
    return result;
}

std::string ImportedObjectName(int number)
{
    // The degree sign is Windows-1252 0xB0, as the document holds its texts.
    char suffix[32];
    std::snprintf(suffix, sizeof suffix, " n\xB0%d", number);
    return std::string(LoadString(IDS_OBJECT)) + suffix;
}

std::vector<CDut> DocumentObjects(const std::vector<ImportedObject> &objects)
{
    std::vector<CDut> made;
    made.reserve(objects.size());
    for (const ImportedObject &object : objects) {
        made.emplace_back(ImportedObjectName(object.number));
        // The object just emplaced is the last one, so AddTestsFromRecords appends its tests to
        // it; numbers of at most 99 fit the byte.
        AddTestsFromRecords(made, static_cast<std::uint8_t>(object.number), object.records.data(),
                            object.TestCount());
    }
    return made;
}

void AddImportedObjects(CQX50Doc &doc, const std::vector<ImportedObject> &objects)
{
    doc.AddObjects(DocumentObjects(objects));
}

std::string CountChangesText(const std::vector<CountChange> &changes)
{
    std::string text;
    for (const CountChange &c : changes) {
        char line[96];
        // A count that fell to zero gets its own wording, for an object whose tests are all gone.
        if (c.read == 0)
            std::snprintf(line, sizeof line, "Object %d: %d tests listed, none left in memory.",
                          c.object, c.listed);
        else
            std::snprintf(line, sizeof line, "Object %d: %d tests listed, %d read.", c.object,
                          c.listed, c.read);
        // Line feeds go only between lines, so the text never ends with one.
        if (!text.empty())
            text += '\n';
        text += line;
    }
    return text;
}
