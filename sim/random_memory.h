// A plausible memory content drawn from a seed: the same seed gives the same memory.
#pragma once

#include <cstdint>

#include "qxsim/records.h"

namespace qxsim {

Memory randomMemory(uint32_t seed);

}  // namespace qxsim
