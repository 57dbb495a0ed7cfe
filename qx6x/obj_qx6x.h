// SPDX-License-Identifier: GPL-3.0-or-later
// The common base of everything a family document holds: configurations, bursts and
// folders. Each element has a name, a creation time, and the texts the views show.
#pragma once

#include "common/instrument_type.h"
#include "qx6x/ole_date.h"

#include <string>
#include <string_view>

class ArchiveReader;
class ArchiveWriter;

class CObjQX6x {
public:
    virtual ~CObjQX6x() = default;

    // The class name the archive stores with the first element of each class.
    virtual std::string_view ClassName() const = 0;

    // Stores or loads the element's fields; subclasses add theirs after the base part.
    // `depth` is the folder depth at which the element is being loaded.
    virtual void Serialize(ArchiveWriter &ar) const;
    virtual void Serialize(ArchiveReader &ar, int depth);

    virtual std::string GetTypeName() const = 0;
    virtual std::string GetSummary() const = 0;
    virtual int GetImageIndex(bool selected) const = 0;
    // Lines of label, TAB, value, each ended by CR LF. Some texts depend on the
    // instrument type the user selected.
    virtual std::string GetDescription(InstrumentType instrument) const = 0;

    std::string name;
    OleDateTime created = OleDateTimeNow();

protected:
    CObjQX6x() = default;
    CObjQX6x(const CObjQX6x &) = default;
    CObjQX6x &operator=(const CObjQX6x &) = default;
};
