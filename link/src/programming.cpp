// SPDX-License-Identifier: LGPL-3.0-or-later
// The measuring set-up: limits, metal, temperatures, mode and range, keypad lock.
#include <string>

#include "command.h"
#include "errors.h"
#include "guard.h"
#include "qx50com.h"
#include "ranges.h"
#include "replies.h"
#include "session.h"

using namespace qx50;

namespace {

// Any nonzero value counts as on, so 2 or -1 send "ON" just as 1 does.
const char *onOff(int32_t on)
{
    return on != 0 ? "ON" : "OFF";
}

const char *temperatureUnit(int32_t fahrenheit)
{
    // Nonzero picks Fahrenheit ("FAR") and zero Celsius ("CEL"), the same rule the two temperature
    // commands share.
    return fahrenheit != 0 ? "FAR" : "CEL";
}

}  // namespace

extern "C" {

// Builds "LIMIT type,ON|OFF,value,OHM|MOHM,HI|LO,beeper": type 1, active 1, unitOhm 0, high 1,
// buzzer 0 gives "LIMIT 1,ON,<value>,MOHM,HI,BUZ_HI".
int32_t QX50SetProgLimite(int32_t type, int32_t active, float value, int32_t unitOhm, int32_t high,
                          int32_t buzzer)
{
    return guarded([&] {
        Session::instance().purge();
        // Written this way round so that NaN fails too.
        if (!(value >= 0.0f && value <= 25000.0f))
            return QX50_ERR_LIMITS;
        // The value is checked before the type, so a bad value with a bad type reports the limits
        // error, not the argument one.
        if (type != 1 && type != 2)
            return QX50_ERR_ARGUMENT;
        // Buzzer 0 is the high beeper and 1 the low one; any other number, negative included, asks
        // for none.
        const char *beeper = buzzer == 0 ? "BUZ_HI" : buzzer == 1 ? "BUZ_LO" : "BUZ_NONE";
        CommandText command("LIMIT ");
        command.integer(type).word(",").word(onOff(active)).word(",").fixed(value).word(",");
        command.word(unitOhm != 0 ? "OHM" : "MOHM")
            .word(",")
            .word(high != 0 ? "HI" : "LO")
            .word(",")
            .word(beeper);
        return sendSetting(command);
    });
}

int32_t QX50SetMetal(int32_t type, const char *coefficient)
{
    return guarded([&] {
        // Only 1, 2 and 3 name a metal; any other type leaves the metal word empty and is still
        // sent, with no argument error from here.
        const char *metal = type == 1 ? "CU" : type == 2 ? "AL" : type == 3 ? "OTHER" : "";
        CommandText command("METAL ");
        command.word(metal).word(",").callerText(coefficient);
        return sendSetting(command);
    });
}

int32_t QX50SetTCompensation(int32_t active, const char *temperature, int32_t fahrenheit)
{
    return guarded([&] {
        CommandText command("TCOMPENSATION ");
        command.word(onOff(active))
            .word(",")
            .callerText(temperature)
            .word(",")
            .word(temperatureUnit(fahrenheit));
        return sendSetting(command);
    });
}

int32_t QX50SetTAmbiant(int32_t measured, const char *temperature, int32_t fahrenheit)
{
    return guarded([&] {
        CommandText command("TAMBIANT ");
        // Nonzero `measured` asks the instrument to measure the ambient temperature itself; zero
        // sends the caller's temperature as an entry.
        command.word(measured != 0 ? "MEAS" : "ENTRY").word(",").callerText(temperature).word(",");
        command.word(temperatureUnit(fahrenheit));
        return sendSetting(command);
    });
}

int32_t QX50SetProgGeneral(int32_t mode, int32_t range)
{
    return guarded([&] {
        Session::instance().purge();
        // Mode 1..3 indexes `modes` at mode - 1 (1 ASELF, 2 SELF, 3 AUTO); the bounds check keeps
        // that index inside the three-entry array.
        if (mode < 1 || mode > 3)
            return QX50_ERR_ARGUMENT;
        // Range indexes 0..7 only; mode 2 with range 3 sends "CFG SELF,MOHM250".
        const char *mnemonic = rangeMnemonic(range);
        if (mnemonic == nullptr)
            return QX50_ERR_RANGE;
        const char *modes[] = {"ASELF", "SELF", "AUTO"};
        CommandText command("CFG ");
        command.word(modes[mode - 1]).word(",").word(mnemonic);
        return sendSetting(command);
    });
}

int32_t QX50SetProgBloque(int32_t locked)
{
    return guarded([&] {
        CommandText command("LOC_PROG ");
        command.word(locked != 0 ? "LOCK" : "UNLOCK");
        return sendSetting(command);
    });
}

int32_t QX50GetProgBloque(int32_t *locked)
{
    return guarded([&] {
        std::string reply;
        // A failed exchange returns its own code at once, before the instrument's error state is
        // asked for.
        int32_t rc = query("LOC_PROG?", reply);
        if (rc != QX50_OK)
            return rc;
        // A reply that did arrive is still dropped when checkError reports an error, and that
        // error is what the caller gets.
        int32_t error = checkError(true, 3);
        if (error != QX50_OK)
            return error;
        // A null pointer skips the store only; the query and error check have still run.
        if (locked != nullptr)
            *locked = parseLocked(reply) ? 1 : 0;
        return QX50_OK;
    });
}

int32_t QX50GetProgrammation(uint8_t *record)
{
    // The record size passed is QX50_PROG_RECORD_SIZE, so `record` must have room for that many
    // bytes.
    return guarded([&] { return queryRecord("PROG?", record, QX50_PROG_RECORD_SIZE, 3); });
}

}  // extern "C"
