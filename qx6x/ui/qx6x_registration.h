// SPDX-License-Identifier: GPL-3.0-or-later
// What the program needs of the family side: its document template.
#pragma once

#include "qx6x/ui/qx6x_context.h"

// Adds the family document template (129) to the program; its documents and windows use the
// context's services and commands.
void RegisterQX6xDocumentTemplate(const CQX6xContext &context);
