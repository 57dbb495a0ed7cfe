// The QX6x family (QX61 to QX64 and the R15 variants). For now it identifies
// itself and keeps the error list, enough for a host to connect to it.
#pragma once

#include <string>

#include "instrument.h"

namespace qxsim {

class FamilyInstrument : public Instrument {
public:
    explicit FamilyInstrument(const std::string &model);

protected:
    bool handleModel(const Command &c, std::optional<Reply> &reply) override;
};

}  // namespace qxsim
