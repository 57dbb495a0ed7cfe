// SPDX-License-Identifier: GPL-3.0-or-later
#include "family_instrument.h"

#include "instrument_session.h"

#include "common/instrument_identity.h"
#include "qx50com.h"

#include <iostream>
#include <string>

namespace kcli {

namespace {

// Only a model field that an R15 variant could give needs its PP number: the variants answer
// with the plain model's name, while a family model that does not know "PP?" holds the line
// for a whole reply time-out.
bool mayBeVariant(std::string_view model)
{
    const InstrumentType byModel = InstrumentFromIdentity(model, 0);
    return byModel == kQX61 || byModel == kQX62 || byModel == kUndefined;
}

}  // namespace

std::optional<InstrumentType> namedInstrument(const GlobalOptions &options)
{
    if (options.instrument.empty())
        return std::nullopt;
    return InstrumentTypeFromName(options.instrument);
}

std::optional<InstrumentType> connectedFamilyInstrument(std::string_view command,
                                                        const GlobalOptions &options)
{
    char maker[21] = {}, model[21] = {}, serial[21] = {}, version[5] = {};
    if (const int32_t rc = QX50GetId(maker, model, serial, version); rc != 0) {
        printLinkError("identification", rc);
        return std::nullopt;
    }
    int32_t pp = 0;
    if (mayBeVariant(model) && QX50GetPP(&pp) != 0) {
        pp = 0;
        // The error the unknown query raised is not left for the next command to meet.
        QX50Output("CL_ERR");
    }
    const InstrumentType found = InstrumentFromIdentity(model, pp);
    const std::optional<InstrumentType> named = namedInstrument(options);
    const auto refuse = [command](const std::string &why) -> std::optional<InstrumentType> {
        std::cerr << "kelvane-cli " << command << ": " << why << "; nothing done\n";
        return std::nullopt;
    };
    // The program lets its user go on with a model it does not know; --instrument says so here.
    if (found == kUndefined)
        return named ? named
                     : refuse(std::string("the instrument's model \"") + model +
                              "\" is none of the QX6x family: name it with --instrument");
    if (!IsQX6xType(found))
        return refuse(std::string("the instrument is a ") + GetInstrumentName(found) +
                      ", not a QX6x instrument");
    if (named && *named != found)
        return refuse(std::string("the instrument is a ") + GetInstrumentName(found) +
                      ", not the " + GetInstrumentName(*named) + " that --instrument names");
    return found;
}

}  // namespace kcli
