// SPDX-License-Identifier: GPL-3.0-or-later
// Elements as tagged objects of the document archive: the class is named on its first
// occurrence, referred to by index afterwards.
#pragma once

#include "qx6x/obj_qx6x.h"

#include <memory>

class ArchiveReader;
class ArchiveWriter;

void WriteElement(ArchiveWriter &ar, const CObjQX6x &element);

// Reads one element at folder depth `depth`. Refused, as damage: a null element, a
// class this program does not have or with another schema, and a reference to an
// element read before (this program never writes one, and accepting it would put one
// element into two folders, or a folder into itself).
std::unique_ptr<CObjQX6x> ReadElement(ArchiveReader &ar, int depth);
