// SPDX-License-Identifier: LGPL-3.0-or-later
// The instrument's memory: directory, test records, occupation, erasing.
#include <algorithm>
#include <cstring>
#include <string>

#include "command.h"
#include "errors.h"
#include "guard.h"
#include "qx50com.h"
#include "replies.h"
#include "session.h"

using namespace qx50;

namespace {

// Objects are numbered from 1, so each object's entry in the directory sits at the index of its
// number, and directory[0] is the highest object number accepted there.
constexpr int maxObject = QX50_MAX_OBJECTS;
constexpr int maxTests = QX50_MAX_TESTS;

bool validObject(long object)
{
    return object >= 1 && object <= maxObject;
}

// Sends MEMORY? and reads the block into a zeroed scratch buffer, copying it out only on success,
// so the caller's buffer stays untouched on any failure. Bytes the block leaves unfilled reach the
// caller as zeros. A block that stores nothing counts as no file.
int32_t readDirectory(uint8_t *directory)
{
    int32_t rc = sendCommand("MEMORY?");
    if (rc != QX50_OK)
        return rc;
    uint8_t work[QX50_DIRECTORY_SIZE] = {};
    BlockRead read;
    rc = Session::instance().block(work, sizeof work, read, 10);
    if (rc != QX50_OK)
        return errorOrFailure(rc);
    if (read.stored == 0)
        return QX50_ERR_NO_FILE;
    std::memcpy(directory, work, sizeof work);
    return QX50_OK;
}

// The instrument numbers tests from 1 and the caller from 0, hence test + 1. Up to three attempts:
// a block whose declared and stored sizes both equal the record size is copied and repaired, while
// any other size is asked for again. After three such blocks the result is QX50_ERR_READ_MEMORY.
int32_t readTest(uint8_t *record, long object, long test)
{
    Session &session = Session::instance();
    uint8_t work[QX50_TEST_RECORD_SIZE];
    std::string command = CommandText("TEST? ").integer(object).word(", ").integer(test + 1).str();
    for (int attempt = 0; attempt < 3; ++attempt) {
        int32_t rc = sendCommand(command);
        if (rc != QX50_OK)
            return rc;
        BlockRead read;
        rc = session.block(work, sizeof work, read, 5);
        if (rc != QX50_OK) {
            // The first check's answer is discarded, and only the one taken after the purge is
            // reported. When that one finds no instrument error, the block read's own failure is
            // returned instead.
            checkError(true, 3);
            session.purge();
            int32_t error = checkError(true, 3);
            return error != QX50_OK ? error : rc;
        }
        // A declared size of 0 means the instrument has no such test.
        if (read.declared == 0)
            return QX50_ERR_NO_FILE;
        if (read.declared == sizeof work && read.stored == sizeof work) {
            std::memcpy(record, work, sizeof work);
            return repairTestRecord(record);
        }
    }
    return QX50_ERR_READ_MEMORY;
}

}  // namespace

extern "C" {

int32_t QX50GetMemory(uint8_t *directory)
{
    return guarded([&] {
        Session::instance().purge();
        if (directory == nullptr)
            return QX50_ERR_ARGUMENT;
        return readDirectory(directory);
    });
}

int32_t QX50GetObjetTest(uint8_t *record, uint16_t object, uint16_t test)
{
    return guarded([&] {
        Session::instance().purge();
        // object runs from 1 to maxObject, and test from 0 to maxTests - 1.
        if (record == nullptr || !validObject(object) || test >= maxTests)
            return QX50_ERR_ARGUMENT;
        return readTest(record, object, test);
    });
}

int32_t QX50GetObjetAllTestsEx(uint8_t *records, int32_t object, int32_t capacityRecords,
                               int32_t *recordsRead)
{
    return guarded([&] {
        // Zeroed before anything else so that every rejected or failed call reports no records.
        if (recordsRead != nullptr)
            *recordsRead = 0;
        Session::instance().purge();
        // A capacity of 0 with null records is accepted: the directory is still read, but no test
        // is.
        if (capacityRecords < 0 || (records == nullptr && capacityRecords > 0))
            return QX50_ERR_ARGUMENT;
        // The object is checked against the directory, so the directory is asked for first.
        uint8_t directory[QX50_DIRECTORY_SIZE];
        int32_t rc = readDirectory(directory);
        if (rc != QX50_OK)
            return rc;
        if (!validObject(object) || object > directory[0])
            return QX50_ERR_ARGUMENT;
        // The memory may have changed since the caller sized its buffer; the buffer wins.
        int count = std::min(
            {static_cast<int>(directory[object]), maxTests, static_cast<int>(capacityRecords)});
        Session::instance().purge();
        for (int i = 0; i < count; ++i) {
            rc = readTest(records + static_cast<std::size_t>(i) * QX50_TEST_RECORD_SIZE, object, i);
            // A record that repairTestRecord calls incoherent still counts as read, but it ends
            // the loop with that code. The caller then has every record up to and including it.
            if ((rc == QX50_OK || rc == QX50_ERR_INCOHERENT) && recordsRead != nullptr)
                *recordsRead = i + 1;
            if (rc != QX50_OK)
                return rc;
        }
        return QX50_OK;
    });
}

int32_t QX50GetObjetAllTests(uint8_t *records, int32_t object)
{
    // Passes maxTests as the capacity, so records must have room for that many; the count read is
    // dropped.
    return guarded([&] { return QX50GetObjetAllTestsEx(records, object, maxTests, nullptr); });
}

int32_t QX50GetMemoryStatus(uint32_t *percent)
{
    return guarded([&] {
        // Zeroed first so that a failed call leaves 0 there.
        if (percent != nullptr)
            *percent = 0;
        int32_t rc = sendCommand("MEMORY_STATUS?");
        if (rc != QX50_OK)
            return rc;
        std::string reply;
        rc = readReply(reply, 5);
        if (rc != QX50_OK)
            return errorOrFailure(rc);
        MemoryStatus status = parseMemoryStatus(reply);
        if (percent != nullptr)
            *percent = status.percent;
        // The return value is whatever parseMemoryStatus decides about the reply, not the read's
        // QX50_OK.
        return status.result;
    });
}

int32_t QX50ClearObject(uint16_t object)
{
    return guarded([&] {
        Session::instance().purge();
        if (!validObject(object))
            return QX50_ERR_ARGUMENT;
        int32_t rc = sendCommand(CommandText("CLR_OBJECT ").integer(object).str());
        if (rc != QX50_OK)
            return rc;
        // Erasing takes the instrument up to 8 seconds before it answers again.
        return checkError(true, 8);
    });
}

int32_t QX50ClearALLObject(void)
{
    return guarded([&] {
        int32_t rc = sendCommand("CLR_ALL_OBJECTS");
        if (rc != QX50_OK)
            return rc;
        // Unlike the single-object erase, no purge comes before this command.
        return checkError(true, 8);
    });
}

}  // extern "C"
