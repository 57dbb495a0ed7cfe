#include "family_instrument.h"

#include <optional>

namespace qxsim {
namespace {

// The family answers "*IDN?" with maker, model, serial number and software
// edition (letter, point, two digits). Only the R15 variants know "PP?": their
// numbers are how a host tells them from the plain QX61 and QX62, whose model
// field they share as a prefix.
Identity familyIdentity(const std::string &model)
{
    Identity id;
    id.model = model;
    id.serialNumber = model.substr(2, 2) + "-0815";
    id.version = "C.03";
    id.minVersion.reset();
    id.pp.reset();
    if (model == "QX61-R15")
        id.pp = 45164;
    if (model == "QX62-R15")
        id.pp = 45165;
    return id;
}

}  // namespace

FamilyInstrument::FamilyInstrument(const std::string &model) : Instrument(familyIdentity(model)) {}

bool FamilyInstrument::handleModel(const Command &c, std::optional<Reply> &)
{
    // Every family command is followed by "*WAI"; commands run one at a time here, so it has
    // nothing to wait for.
    if (c.header == "*WAI") {
        expectArgs(c, 0);
        return true;
    }
    return false;
}

}  // namespace qxsim
