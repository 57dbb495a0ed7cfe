// SPDX-License-Identifier: GPL-3.0-or-later
#include "common/string_table.h"

#include "common/translation_marker.h"

#include <array>
#include <utility>

namespace {

// Texts stand exactly as the program has always shown them, spelling included.
constexpr std::array kStrings{
    std::pair<int, std::string_view>{126, QT_TRANSLATE_NOOP("StringTable", "Kelvane for QX50")},
    std::pair<int, std::string_view>{127, QT_TRANSLATE_NOOP("StringTable", "Kelvane for QX6x")},
    std::pair<int, std::string_view>{
        128, "\nQX50\nQX50\nQX50 files (*.d50)\n.d50\nQX50.Document\nQX50 Document"},
    std::pair<int, std::string_view>{131, QT_TRANSLATE_NOOP("StringTable", " Ohm")},
    std::pair<int, std::string_view>{132, QT_TRANSLATE_NOOP("StringTable", "mOhm")},
    std::pair<int, std::string_view>{133, QT_TRANSLATE_NOOP("StringTable", "Unselfic")},
    std::pair<int, std::string_view>{134, QT_TRANSLATE_NOOP("StringTable", "Selfic")},
    std::pair<int, std::string_view>{135, QT_TRANSLATE_NOOP("StringTable", "Auto")},
    std::pair<int, std::string_view>{136, QT_TRANSLATE_NOOP("StringTable", "Object ")},
    std::pair<int, std::string_view>{138, QT_TRANSLATE_NOOP("StringTable", "Test")},
    std::pair<int, std::string_view>{141,
                                     QT_TRANSLATE_NOOP("StringTable", "Measurment type error!")},
    std::pair<int, std::string_view>{142, QT_TRANSLATE_NOOP("StringTable", "OFF")},
    std::pair<int, std::string_view>{143, QT_TRANSLATE_NOOP("StringTable", "ON ")},
    std::pair<int, std::string_view>{146, QT_TRANSLATE_NOOP("StringTable", "Set")},
    std::pair<int, std::string_view>{147, QT_TRANSLATE_NOOP("StringTable", "Measured")},
    std::pair<int, std::string_view>{149, QT_TRANSLATE_NOOP("StringTable", "Err")},
    std::pair<int, std::string_view>{150, QT_TRANSLATE_NOOP("StringTable", "Copper")},
    std::pair<int, std::string_view>{151, QT_TRANSLATE_NOOP("StringTable", "Alu")},
    std::pair<int, std::string_view>{152, QT_TRANSLATE_NOOP("StringTable", "Other")},
    std::pair<int, std::string_view>{153, QT_TRANSLATE_NOOP("StringTable", "Metal type Error !")},
    std::pair<int, std::string_view>{154, QT_TRANSLATE_NOOP("StringTable", "Measure")},
    std::pair<int, std::string_view>{155, QT_TRANSLATE_NOOP("StringTable", "Unit")},
    std::pair<int, std::string_view>{156, QT_TRANSLATE_NOOP("StringTable", "Type")},
    std::pair<int, std::string_view>{157, QT_TRANSLATE_NOOP("StringTable", "Threshold 1")},
    std::pair<int, std::string_view>{158, QT_TRANSLATE_NOOP("StringTable", "Threshold  2")},
    std::pair<int, std::string_view>{159, QT_TRANSLATE_NOOP("StringTable", "Tref")},
    std::pair<int, std::string_view>{160, QT_TRANSLATE_NOOP("StringTable", "Tamb")},
    std::pair<int, std::string_view>{161, QT_TRANSLATE_NOOP("StringTable", "Mode")},
    std::pair<int, std::string_view>{162, QT_TRANSLATE_NOOP("StringTable", "Metal")},
    std::pair<int, std::string_view>{163, QT_TRANSLATE_NOOP("StringTable", "Alpha")},
    std::pair<int, std::string_view>{164, QT_TRANSLATE_NOOP("StringTable", "Low")},
    std::pair<int, std::string_view>{165, QT_TRANSLATE_NOOP("StringTable", "High")},
    std::pair<int, std::string_view>{167, QT_TRANSLATE_NOOP("StringTable", "Invalide operation.")},
    std::pair<int, std::string_view>{169, QT_TRANSLATE_NOOP("StringTable", "Comment")},
    std::pair<int, std::string_view>{171, QT_TRANSLATE_NOOP("StringTable", "Way")},
    std::pair<int, std::string_view>{172, QT_TRANSLATE_NOOP("StringTable", "Threshold 1: ")},
    std::pair<int, std::string_view>{173, QT_TRANSLATE_NOOP("StringTable", "Threshold 2: ")},
    std::pair<int, std::string_view>{175, QT_TRANSLATE_NOOP("StringTable", "Obj/Test")},
    std::pair<int, std::string_view>{
        200, QT_TRANSLATE_NOOP("StringTable", "Instrument not connected.\nDo you want connect ?")},
    std::pair<int, std::string_view>{201, QT_TRANSLATE_NOOP("StringTable", "Object number")},
    std::pair<int, std::string_view>{202, QT_TRANSLATE_NOOP("StringTable", "Tests number")},
    std::pair<int, std::string_view>{
        203, QT_TRANSLATE_NOOP("StringTable", "Do you want to delete object %d  from memory ?")},
    std::pair<int, std::string_view>{
        204, QT_TRANSLATE_NOOP("StringTable", "Do you want to delete all object from memory ? ")},
    std::pair<int, std::string_view>{205, QT_TRANSLATE_NOOP("StringTable", "No selected object.")},
    std::pair<int, std::string_view>{
        206, QT_TRANSLATE_NOOP("StringTable", "Element deleting confirmation  ?")},
    std::pair<int, std::string_view>{207, QT_TRANSLATE_NOOP("StringTable", "Objet name")},
    std::pair<int, std::string_view>{208,
                                     QT_TRANSLATE_NOOP("StringTable", "Threshold number error ")},
    std::pair<int, std::string_view>{215,
                                     QT_TRANSLATE_NOOP("StringTable", "QX50 memories reading. ")},
    std::pair<int, std::string_view>{216,
                                     QT_TRANSLATE_NOOP("StringTable", "QX50 memories deleting. ")},
    std::pair<int, std::string_view>{217, QT_TRANSLATE_NOOP("StringTable", "End")},
    std::pair<int, std::string_view>{218, QT_TRANSLATE_NOOP("StringTable", "New Object")},
    std::pair<int, std::string_view>{219, "&[Page]"},
    std::pair<int, std::string_view>{220, "&[Pages]"},
    std::pair<int, std::string_view>{221, "&[Date]"},
    std::pair<int, std::string_view>{222, "&[Time]"},
    std::pair<int, std::string_view>{223, "&[File]"},
    std::pair<int, std::string_view>{224, "&[Object]"},
    std::pair<int, std::string_view>{225, QT_TRANSLATE_NOOP("StringTable", "Footer")},
    std::pair<int, std::string_view>{226, QT_TRANSLATE_NOOP("StringTable", "Heading")},
    std::pair<int, std::string_view>{
        179, QT_TRANSLATE_NOOP("StringTable", "Error : Communication already established. ")},
    std::pair<int, std::string_view>{
        180, QT_TRANSLATE_NOOP(
                 "StringTable",
                 "Invalid pass code.\nPlease refer to maintenance manual for acces code.")},
    std::pair<int, std::string_view>{
        182,
        QT_TRANSLATE_NOOP(
            "StringTable",
            "The clearing of adjustment values counter will initializes QX50 :.  \n\t- Default "
            "programming. \n\t- Delete memories.  \n\t- Communication RS is off. \n Do you want "
            "to continue? ")},
    std::pair<int, std::string_view>{
        184, QT_TRANSLATE_NOOP("StringTable", "Ambiante temperature error.")},
    std::pair<int, std::string_view>{185,
                                     QT_TRANSLATE_NOOP("StringTable", "Temperature unit error. ")},
    std::pair<int, std::string_view>{
        186, QT_TRANSLATE_NOOP("StringTable", "Temperature setting error. ")},
    std::pair<int, std::string_view>{187, QT_TRANSLATE_NOOP("StringTable", "Alpha setting error.")},
    std::pair<int, std::string_view>{188,
                                     QT_TRANSLATE_NOOP("StringTable", "Threshold unit error. ")},
    std::pair<int, std::string_view>{189,
                                     QT_TRANSLATE_NOOP("StringTable", "Threshold way error. ")},
    std::pair<int, std::string_view>{
        190, QT_TRANSLATE_NOOP("StringTable", "Error communication already off. ")},
    std::pair<int, std::string_view>{
        211,
        QT_TRANSLATE_NOOP("StringTable",
                          "Adjustment command failure\ninstrument gave folloving message : %1.")},
    std::pair<int, std::string_view>{
        212, QT_TRANSLATE_NOOP(
                 "StringTable",
                 "Adjustment failure.\nMeasurments must be too far from theorical value\nTheorical "
                 "value: %1\nMeasured value: %2")},
    std::pair<int, std::string_view>{
        213, QT_TRANSLATE_NOOP("StringTable", "Range  %1 adjusted with succes.")},
    std::pair<int, std::string_view>{
        214,
        QT_TRANSLATE_NOOP("StringTable",
                          "Measurment error:\nInstrument gave following measurment error: %1")},
    std::pair<int, std::string_view>{
        227,
        QT_TRANSLATE_NOOP(
            "StringTable",
            "To use the software, you must switch on the RS connection on the instrument, in PC "
            "mode. Press on to go on. Press cancel to close the dialog box. ")},
    std::pair<int, std::string_view>{
        228, QT_TRANSLATE_NOOP("StringTable", "Save the adjustment point ?")},
    std::pair<int, std::string_view>{
        229,
        QT_TRANSLATE_NOOP(
            "StringTable",
            "PT100 range must be adjust with 2 points.\nThis first point is set locally.\nPlease "
            "set a second point in order to transmit simultaneously the 2 points to the "
            "instrument. ")},
    std::pair<int, std::string_view>{
        230,
        QT_TRANSLATE_NOOP("StringTable",
                          "The 2 adjustment points will be transmit to the instrument:\nPoint 1:  "
                          "Applied:\t%s\tmeasure:\t%s\nPoint 2:  Applied:\t%s\tmeasure:\t%s")},
    std::pair<int, std::string_view>{
        231, QT_TRANSLATE_NOOP(
                 "StringTable",
                 "Adjustment failure.\nMeasurements must be to far from theorical value\nPoint 1 "
                 "theorical : \t%s\tPoint 1 measured:\t%s\nPoint 2 theorical : \t%s\tPoint 2 "
                 "measured:\t%s")},
    std::pair<int, std::string_view>{193, QT_TRANSLATE_NOOP("StringTable", "Version")},
    std::pair<int, std::string_view>{
        293, QT_TRANSLATE_NOOP("StringTable", "The serial port is not open.")},
    std::pair<int, std::string_view>{
        294, QT_TRANSLATE_NOOP("StringTable", "No answer from the instrument!")},
    std::pair<int, std::string_view>{295,
                                     QT_TRANSLATE_NOOP("StringTable", "Communication erreur.")},
    std::pair<int, std::string_view>{
        296,
        QT_TRANSLATE_NOOP("StringTable", "The following command has been rejected by the "
                                         "instrument:\nCommand: %s\nAnswer from the instrument: "
                                         "%s\n")},
    std::pair<int, std::string_view>{
        297, QT_TRANSLATE_NOOP("StringTable",
                               "Dont understand the instrument answer.\nRequest: %s\nAnswer: %s")},
    std::pair<int, std::string_view>{
        298, QT_TRANSLATE_NOOP("StringTable", "QX61 and QX62 don't have 10uA current range.\nThis "
                                              "configuration can't be sent to the instrument.\n")},
    std::pair<int, std::string_view>{
        299, QT_TRANSLATE_NOOP("StringTable", "QX63 and QX64 don't have 10A current range.\nThis "
                                              "configuration can't be sent to the instrument.\n")},
    std::pair<int, std::string_view>{
        300,
        QT_TRANSLATE_NOOP("StringTable", "The connected instrument seems not to be an QX61, QX62, "
                                         "QX63 or QX64 micrometer.\n")},
    std::pair<int, std::string_view>{
        301,
        QT_TRANSLATE_NOOP("StringTable",
                          "The software edition of the connected instrument cannot be read.\n")},
    std::pair<int, std::string_view>{353, "N\xB0\tBurst\tUnit\tScale.\t"},
    std::pair<int, std::string_view>{354, QT_TRANSLATE_NOOP("StringTable", "Cursor 1")},
    std::pair<int, std::string_view>{355, QT_TRANSLATE_NOOP("StringTable", "Cursor 2")},
    std::pair<int, std::string_view>{356, QT_TRANSLATE_NOOP("StringTable", "Delta")},
    std::pair<int, std::string_view>{
        363, QT_TRANSLATE_NOOP("StringTable", "This new instrument type will be effective after "
                                              "application restart\nDo you want to exit now ?")},
    std::pair<int, std::string_view>{
        365,
        QT_TRANSLATE_NOOP(
            "StringTable",
            "The type of the connected instrument cannot be resolved!\n\nExpected type: "
            "\"%s\"\nConnected instrument reference: \"%s\"\n\nPlease confirm that it is of the "
            "expected type ?")},
    std::pair<int, std::string_view>{
        366,
        QT_TRANSLATE_NOOP(
            "StringTable",
            "The connected instrument has not the expected type.\n\nExpected type: \"%s\"\nFound "
            "type: \"%s\"\n\nDo you want to continue with this instrument ?")},
    std::pair<int, std::string_view>{378, QT_TRANSLATE_NOOP("StringTable", "Manufacturer : ")},
    std::pair<int, std::string_view>{379, QT_TRANSLATE_NOOP("StringTable", "Model : ")},
    std::pair<int, std::string_view>{380, QT_TRANSLATE_NOOP("StringTable", "Serial Number : ")},
    std::pair<int, std::string_view>{381, QT_TRANSLATE_NOOP("StringTable", "Version : ")},
    std::pair<int, std::string_view>{382, QT_TRANSLATE_NOOP("StringTable", "About the instrument")},
    std::pair<int, std::string_view>{57344, "Kelvane"},
};

}  // namespace

// Each call scans kStrings from the start, at one comparison per entry. The table is not in id
// order (179 follows 226), so a binary search over it would miss entries, while the linear scan
// does not depend on order. The view returned refers to the array's string literals, which exist
// for the whole program, so it stays valid after the call.
std::string_view LoadString(int id)
{
    // The first entry whose number matches is returned, and each number appears once in the table.
    // Texts wrapped in QT_TRANSLATE_NOOP come back untranslated, since that macro only marks them
    // for extraction under the context "StringTable". No translation happens here.
    for (const auto &[number, text] : kStrings)
        if (number == id)
            return text;
    // An unknown id yields an empty view. No entry's text is empty, so an empty result can only
    // mean the id is absent.
    return {};
}
