// SPDX-License-Identifier: GPL-3.0-or-later
#include "qx6x/obj_qx6x.h"

#include "common/archive.h"

// The base part is stored in fixed order: name, status, date. The reader mirrors that order and
// ignores the depth.
void CObjQX6x::Serialize(ArchiveWriter &ar) const
{
    ar.writeString(name);
    ar.writeI32(created.status);
    ar.writeDouble(created.date);
}

void CObjQX6x::Serialize(ArchiveReader &ar, int)
{
    name = ar.readString();
    created.status = ar.readI32();
    created.date = ar.readDouble();
}
