// SPDX-License-Identifier: GPL-3.0-or-later
#include "common/string_table.h"

#include <array>
#include <utility>

namespace {

// Texts stand exactly as the program has always shown them, spelling included.
constexpr std::array kStrings{
    std::pair<int, std::string_view>{126, "Kelvane for QX50"},
    std::pair<int, std::string_view>{127, "Kelvane for QX6x"},
    std::pair<int, std::string_view>{
        128, "\nQX50\nQX50\nQX50 files (*.d50)\n.d50\nQX50.Document\nQX50 Document"},
    std::pair<int, std::string_view>{131, " Ohm"},
    std::pair<int, std::string_view>{132, "mOhm"},
    std::pair<int, std::string_view>{133, "Unselfic"},
    std::pair<int, std::string_view>{134, "Selfic"},
    std::pair<int, std::string_view>{135, "Auto"},
    std::pair<int, std::string_view>{136, "Object "},
    std::pair<int, std::string_view>{138, "Test"},
    std::pair<int, std::string_view>{141, "Measurment type error!"},
    std::pair<int, std::string_view>{142, "OFF"},
    std::pair<int, std::string_view>{143, "ON "},
    std::pair<int, std::string_view>{146, "Set"},
    std::pair<int, std::string_view>{147, "Measured"},
    std::pair<int, std::string_view>{149, "Err"},
    std::pair<int, std::string_view>{150, "Copper"},
    std::pair<int, std::string_view>{151, "Alu"},
    std::pair<int, std::string_view>{152, "Other"},
    std::pair<int, std::string_view>{153, "Metal type Error !"},
    std::pair<int, std::string_view>{154, "Measure"},
    std::pair<int, std::string_view>{155, "Unit"},
    std::pair<int, std::string_view>{156, "Type"},
    std::pair<int, std::string_view>{157, "Threshold 1"},
    std::pair<int, std::string_view>{158, "Threshold  2"},
    std::pair<int, std::string_view>{159, "Tref"},
    std::pair<int, std::string_view>{160, "Tamb"},
    std::pair<int, std::string_view>{161, "Mode"},
    std::pair<int, std::string_view>{162, "Metal"},
    std::pair<int, std::string_view>{163, "Alpha"},
    std::pair<int, std::string_view>{164, "Low"},
    std::pair<int, std::string_view>{165, "High"},
    std::pair<int, std::string_view>{167, "Invalide operation."},
    std::pair<int, std::string_view>{169, "Comment"},
    std::pair<int, std::string_view>{171, "Way"},
    std::pair<int, std::string_view>{172, "Threshold 1: "},
    std::pair<int, std::string_view>{173, "Threshold 2: "},
    std::pair<int, std::string_view>{175, "Obj/Test"},
    std::pair<int, std::string_view>{200, "Instrument not connected.\nDo you want connect ?"},
    std::pair<int, std::string_view>{201, "Object number"},
    std::pair<int, std::string_view>{202, "Tests number"},
    std::pair<int, std::string_view>{203, "Do you want to delete object %d  from memory ?"},
    std::pair<int, std::string_view>{204, "Do you want to delete all object from memory ? "},
    std::pair<int, std::string_view>{205, "No selected object."},
    std::pair<int, std::string_view>{206, "Element deleting confirmation  ?"},
    std::pair<int, std::string_view>{207, "Objet name"},
    std::pair<int, std::string_view>{208, "Threshold number error "},
    std::pair<int, std::string_view>{215, "QX50 memories reading. "},
    std::pair<int, std::string_view>{216, "QX50 memories deleting. "},
    std::pair<int, std::string_view>{217, "End"},
    std::pair<int, std::string_view>{218, "New Object"},
    std::pair<int, std::string_view>{219, "&[Page]"},
    std::pair<int, std::string_view>{220, "&[Pages]"},
    std::pair<int, std::string_view>{221, "&[Date]"},
    std::pair<int, std::string_view>{222, "&[Time]"},
    std::pair<int, std::string_view>{223, "&[File]"},
    std::pair<int, std::string_view>{224, "&[Object]"},
    std::pair<int, std::string_view>{225, "Footer"},
    std::pair<int, std::string_view>{226, "Heading"},
    std::pair<int, std::string_view>{179, "Error : Communication already established. "},
    std::pair<int, std::string_view>{
        180, "Invalid pass code.\nPlease refer to maintenance manual for acces code."},
    std::pair<int, std::string_view>{
        182, "The clearing of adjustment values counter will initializes QX50 :.  \n\t- Default "
             "programming. \n\t- Delete memories.  \n\t- Communication RS is off. \n Do you want "
             "to continue? "},
    std::pair<int, std::string_view>{184, "Ambiante temperature error."},
    std::pair<int, std::string_view>{185, "Temperature unit error. "},
    std::pair<int, std::string_view>{186, "Temperature setting error. "},
    std::pair<int, std::string_view>{187, "Alpha setting error."},
    std::pair<int, std::string_view>{188, "Threshold unit error. "},
    std::pair<int, std::string_view>{189, "Threshold way error. "},
    std::pair<int, std::string_view>{190, "Error communication already off. "},
    std::pair<int, std::string_view>{
        211, "Adjustment command failure\ninstrument gave folloving message : %1."},
    std::pair<int, std::string_view>{
        212, "Adjustment failure.\nMeasurments must be too far from theorical value\nTheorical "
             "value: %1\nMeasured value: %2"},
    std::pair<int, std::string_view>{213, "Range  %1 adjusted with succes."},
    std::pair<int, std::string_view>{
        214, "Measurment error:\nInstrument gave following measurment error: %1"},
    std::pair<int, std::string_view>{
        227, "To use the software, you must switch on the RS connection on the instrument, in PC "
             "mode. Press on to go on. Press cancel to close the dialog box. "},
    std::pair<int, std::string_view>{228, "Save the adjustment point ?"},
    std::pair<int, std::string_view>{
        229, "PT100 range must be adjust with 2 points.\nThis first point is set locally.\nPlease "
             "set a second point in order to transmit simultaneously the 2 points to the "
             "instrument. "},
    std::pair<int, std::string_view>{
        230, "The 2 adjustment points will be transmit to the instrument:\nPoint 1:  "
             "Applied:\t%s\tmeasure:\t%s\nPoint 2:  Applied:\t%s\tmeasure:\t%s"},
    std::pair<int, std::string_view>{
        231, "Adjustment failure.\nMeasurements must be to far from theorical value\nPoint 1 "
             "theorical : \t%s\tPoint 1 measured:\t%s\nPoint 2 theorical : \t%s\tPoint 2 "
             "measured:\t%s"},
    std::pair<int, std::string_view>{193, "Version"},
    std::pair<int, std::string_view>{293, "The serial port is not open."},
    std::pair<int, std::string_view>{294, "No answer from the instrument!"},
    std::pair<int, std::string_view>{295, "Communication erreur."},
    std::pair<int, std::string_view>{296, "The following command has been rejected by the "
                                          "instrument:\nCommand: %s\nAnswer from the instrument: "
                                          "%s\n"},
    std::pair<int, std::string_view>{
        297, "Dont understand the instrument answer.\nRequest: %s\nAnswer: %s"},
    std::pair<int, std::string_view>{298, "QX61 and QX62 don't have 10uA current range.\nThis "
                                          "configuration can't be sent to the instrument.\n"},
    std::pair<int, std::string_view>{299, "QX63 and QX64 don't have 10A current range.\nThis "
                                          "configuration can't be sent to the instrument.\n"},
    std::pair<int, std::string_view>{300, "The connected instrument seems not to be an QX61, QX62, "
                                          "QX63 or QX64 micrometer.\n"},
    std::pair<int, std::string_view>{
        301, "The software edition of the connected instrument cannot be read.\n"},
    std::pair<int, std::string_view>{353, "N\xB0\tBurst\tUnit\tScale.\t"},
    std::pair<int, std::string_view>{354, "Cursor 1"},
    std::pair<int, std::string_view>{355, "Cursor 2"},
    std::pair<int, std::string_view>{356, "Delta"},
    std::pair<int, std::string_view>{363, "This new instrument type will be effective after "
                                          "application restart\nDo you want to exit now ?"},
    std::pair<int, std::string_view>{
        365, "The type of the connected instrument cannot be resolved!\n\nExpected type: "
             "\"%s\"\nConnected instrument reference: \"%s\"\n\nPlease confirm that it is of the "
             "expected type ?"},
    std::pair<int, std::string_view>{
        366, "The connected instrument has not the expected type.\n\nExpected type: \"%s\"\nFound "
             "type: \"%s\"\n\nDo you want to continue with this instrument ?"},
    std::pair<int, std::string_view>{378, "Manufacturer : "},
    std::pair<int, std::string_view>{379, "Model : "},
    std::pair<int, std::string_view>{380, "Serial Number : "},
    std::pair<int, std::string_view>{381, "Version : "},
    std::pair<int, std::string_view>{382, "About the instrument"},
    std::pair<int, std::string_view>{57344, "Kelvane"},
};

}  // namespace

std::string_view LoadString(int id)
{
    for (const auto &[number, text] : kStrings)
        if (number == id)
            return text;
    return {};
}
