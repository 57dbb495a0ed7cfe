// SPDX-License-Identifier: GPL-3.0-or-later
#include "qx6_output.h"

#include "common/archive.h"
#include "common/codepage.h"
#include "common/standard_streams.h"
#include "common/utf8_path.h"
#include "csv.h"
#include "document_stream.h"
#include "qx6x/burst.h"
#include "qx6x/qx6x.h"
#include "qx6x/value_texts.h"

#include <nlohmann/json.hpp>

#include <filesystem>
#include <functional>
#include <iostream>

namespace kcli {

namespace {

using Json = nlohmann::ordered_json;

// Tries an exact name first, then a case-insensitive one, so an exact match wins when two children
// differ only in case; the first match in folder order is returned.
const CObjQX6x *findChild(const CRep &folder, const std::string &name)
{
    for (std::size_t i = 0; i < folder.GetCount(); ++i)
        if (folder.GetAt(i)->name == name)
            return folder.GetAt(i);
    for (std::size_t i = 0; i < folder.GetCount(); ++i)
        if (SameNameNoCase(folder.GetAt(i)->name, name))
            return folder.GetAt(i);
    return nullptr;
}

// Calls `visit` with every burst below `folder` and the path of the folder holding it.
void forEachBurst(const CRep &folder, const std::string &path,
                  const std::function<void(const CBurst &, const std::string &)> &visit)
{
    // Walks depth first in folder order and skips elements that are neither bursts nor folders. A
    // burst in folder "A" under the root gets path "A", one in its subfolder "B" gets "A/B", and
    // one directly in the root gets an empty path.
    for (std::size_t i = 0; i < folder.GetCount(); ++i) {
        const CObjQX6x *element = folder.GetAt(i);
        if (const auto *burst = dynamic_cast<const CBurst *>(element))
            visit(*burst, path);
        else if (const auto *sub = dynamic_cast<const CRep *>(element))
            forEachBurst(*sub, path.empty() ? sub->name : path + "/" + sub->name, visit);
    }
}

// Strips one leading space from the unit text, if there is one.
std::string unitName(std::uint32_t unit)
{
    std::string text = qx6x::UnitText(unit);
    if (!text.empty() && text.front() == ' ')
        text.erase(0, 1);
    return text;
}

// One key per configuration field, in the order listed here, which ordered_json keeps in the
// output.
Json configJson(const CQX6x &c)
{
    return Json{{"current", c.current},
                {"range", c.range},
                {"autoRange", c.autoRange},
                {"mode", c.mode},
                {"extRange", c.extRange},
                {"rRef", c.rRef},
                {"rRefUnit", c.rRefUnit},
                {"vRef", c.vRef},
                {"measCount", c.measCount},
                {"startDelay", c.startDelay},
                {"settlingTime", c.settlingTime},
                {"measDelay", c.measDelay},
                {"memoryOn", c.memoryOn},
                {"differenceOn", c.differenceOn},
                {"clamp", c.clamp},
                {"relMode", c.relMode},
                {"r0Source", c.r0Source},
                {"r0", c.r0},
                {"r0Unit", c.r0Unit},
                {"tempMeas", c.tempMeas},
                {"tempSource", c.tempSource},
                {"fixedTemp", c.fixedTemp},
                {"tempPeriod", c.tempPeriod},
                {"metal", c.metal},
                {"alpha", c.alpha},
                {"rtIndex", c.rtIndex},
                {"alarmsOn", c.alarmsOn},
                {"lim1High", c.lim1High},
                {"lim1Value", c.lim1Value},
                {"lim1Unit", c.lim1Unit},
                {"lim1Hyst", c.lim1Hyst},
                {"lim1HystUnit", c.lim1HystUnit},
                {"lim2High", c.lim2High},
                {"lim2Value", c.lim2Value},
                {"lim2Unit", c.lim2Unit},
                {"lim2Hyst", c.lim2Hyst},
                {"lim2HystUnit", c.lim2HystUnit},
                {"anaHigh", c.anaHigh},
                {"anaHighUnit", c.anaHighUnit},
                {"anaLow", c.anaLow},
                {"anaLowUnit", c.anaLowUnit},
                {"cableLength", c.cableLength},
                {"strands", c.strands},
                {"perKmOn", c.perKmOn}};
}

Json burstJson(const CBurst &b)
{
    // Three parallel arrays: index i of values, valueUnits and valueDecimals describe the same
    // reading.
    Json values = Json::array(), units = Json::array(), decimals = Json::array();
    for (std::size_t i = 0; i < static_cast<std::size_t>(b.Count()); ++i) {
        values.push_back(b.ValueAt(i));
        units.push_back(b.ValueUnitAt(i));
        decimals.push_back(b.ValueDecimalsAt(i));
    }
    // "count" repeats the length of the three arrays.
    return Json{{"number", b.number},
                {"count", b.Count()},
                {"measType", b.measType},
                {"ref15", b.ref15},
                {"r0", b.r0},
                {"r0Unit", b.r0Unit},
                {"current", b.current},
                {"rRef", b.rRef},
                {"rRefUnit", b.rRefUnit},
                {"mode", b.mode},
                {"measDelay", b.measDelay},
                {"minimum", b.minimum},
                {"minUnit", b.minUnit},
                {"maximum", b.maximum},
                {"maxUnit", b.maxUnit},
                {"average", b.average},
                {"avgUnit", b.avgUnit},
                {"ambientTemp", b.ambientTemp},
                {"tc", b.tc},
                {"heating", b.heating},
                {"displayUnit", b.displayUnit},
                {"values", std::move(values)},
                {"valueUnits", std::move(units)},
                {"valueDecimals", std::move(decimals)}};
}

// Recurses through folders, so the whole tree under `element` ends up in one object; the creation
// date is given raw, as status and OLE date, and also as text.
Json elementJson(const CObjQX6x &element)
{
    // The name is converted to UTF-8 because nlohmann::json rejects invalid UTF-8 when dumping.
    Json out{{"class", std::string(element.ClassName())},
             {"name", Cp1252ToUtf8(element.name)},
             {"created",
              {{"status", element.created.status},
               {"oleDate", element.created.date},
               {"text", OleDateTimeText(element.created)}}}};
    // CRep is tested first; an element matching none of the three types gets only class, name and
    // created.
    if (const auto *folder = dynamic_cast<const CRep *>(&element)) {
        Json elements = Json::array();
        for (std::size_t i = 0; i < folder->GetCount(); ++i)
            elements.push_back(elementJson(*folder->GetAt(i)));
        out["elements"] = std::move(elements);
    } else if (const auto *config = dynamic_cast<const CQX6x *>(&element)) {
        out["configuration"] = configJson(*config);
    } else if (const auto *burst = dynamic_cast<const CBurst *>(&element)) {
        out["burst"] = burstJson(*burst);
    }
    return out;
}

}  // namespace

bool openQx6(std::string_view command, const std::string &path, CQX6xDoc &doc)
{
    std::string error;
    // A path naming a standard stream is read from stdin and parsed with LoadFromBytes, whose
    // ArchiveError becomes the message; any other path goes to Load, which reports through
    // `error`.
    if (!isStandardStream(path)) {
        if (doc.Load(path, error))
            return true;
    } else if (std::string bytes; ReadStandardInput(bytes, error)) {
        try {
            doc.LoadFromBytes(bytes);
            return true;
        } catch (const ArchiveError &e) {
            error = std::string("the standard input is not a readable QX6x document: ") + e.what();
        }
    }
    // Reached on any failure, with `error` set by Load, ReadStandardInput or the catch above.
    std::cerr << "kelvane-cli " << command << ": " << error << "\n";
    return false;
}

bool saveQx6(std::string_view command, const CQX6xDoc &doc, const std::string &path)
{
    std::string error;
    if (!isStandardStream(path)) {
        if (doc.WriteFile(path, error))
            return true;
    } else {
        try {
            // A failed write throws ArchiveError from inside the writer to stop SaveTo; `error`
            // then already holds the write message, which the catch keeps.
            doc.SaveTo([&error](std::string_view bytes) {
                if (!WriteStandardOutput(bytes, error))
                    throw ArchiveError(error);
            });
            return true;
        } catch (const ArchiveError &e) {
            // An empty error means the exception came from SaveTo itself, so its own text is used.
            if (error.empty())
                error = std::string("the standard output was not written: ") + e.what();
        }
    }
    std::cerr << "kelvane-cli " << command << ": " << error << "\n";
    return false;
}

bool existingDocument(const std::string &path)
{
    // A standard stream never counts as an existing document.
    return !isStandardStream(path) && std::filesystem::exists(PathFromUtf8(path));
}

const CObjQX6x *findElement(const CQX6xDoc &doc, const std::string &path)
{
    // Path segments are matched in CP1252, after the UTF-8 argument is converted.
    const std::string wanted = Utf8ToCp1252(path);
    const CObjQX6x *element = &doc.Root();
    std::size_t start = 0;
    // Empty segments are skipped, so "" and "/" resolve to the root and "A//B/" resolves like
    // "A/B". For "A/B", "A" spans 0-1 and "B" spans 2-3, then start 4 exceeds size 3 and the loop
    // ends.
    while (start <= wanted.size()) {
        std::size_t end = wanted.find('/', start);
        if (end == std::string::npos)
            end = wanted.size();
        if (end > start) {
            const auto *folder = dynamic_cast<const CRep *>(element);
            // A segment under a non-folder, or a name that no child has, gives null.
            if (!folder)
                return nullptr;
            element = findChild(*folder, wanted.substr(start, end - start));
            if (!element)
                return nullptr;
        }
        start = end + 1;
    }
    return element;
}

std::string qx6Csv(const CQX6xDoc &doc)
{
    // One header row, then one row per reading of every burst; the unit is written both as text
    // and as its numeric code.
    std::string csv = csvRow({"folder", "burst", "burst_number", "index", "time_s", "value_ohm",
                              "unit", "unit_code", "decimals"});
    forEachBurst(doc.Root(), "", [&csv](const CBurst &burst, const std::string &folder) {
        // The folder path and burst name are converted from CP1252 once per burst rather than once
        // per row.
        const std::string folderUtf8 = Cp1252ToUtf8(folder);
        const std::string name = Cp1252ToUtf8(burst.name);
        for (std::size_t i = 0; i < static_cast<std::size_t>(burst.Count()); ++i)
            csv += csvRow({folderUtf8, name, std::to_string(burst.number), std::to_string(i),
                           csvNumber(burst.TimeAt(i)), csvNumber(burst.ValueAt(i)),
                           unitName(burst.ValueUnitAt(i)), std::to_string(burst.ValueUnitAt(i)),
                           std::to_string(burst.ValueDecimalsAt(i))});
    });
    return csv;
}

std::string qx6Json(const CQX6xDoc &doc)
{
    // Pretty-printed with a two-space indent and a final newline.
    const Json document{{"format", "qx6"}, {"root", elementJson(doc.Root())}};
    return document.dump(2) + "\n";
}

}  // namespace kcli
