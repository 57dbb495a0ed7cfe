// SPDX-License-Identifier: GPL-3.0-or-later
// "bursts list", "bursts read" and "bursts erase": the burst memory of a QX6x instrument,
// listed, read into a ".qx6" document and erased, through the family's burst operations.
#include "command.h"
#include "document_stream.h"
#include "family_instrument.h"
#include "instrument_session.h"
#include "interrupt.h"
#include "qx6_output.h"

#include "common/instrument_type.h"
#include "common/safe_file.h"
#include "qx50com.h"
#include "qx6x/burst.h"
#include "qx6x/burst_reading.h"
#include "qx6x/qx6x_doc.h"

#include <algorithm>
#include <charconv>
#include <cstdio>
#include <iostream>
#include <memory>
#include <optional>
#include <unistd.h>

#include <nlohmann/json.hpp>

namespace kcli {

namespace {

// --all, or the 0-based indexes of --bursts in the order given.
struct BurstSelection {
    bool all = false;
    std::vector<int> indexes;
};

void addBurstSelection(CLI::App &command, BurstSelection &selection)
{
    CLI::Option_group *group =
        command.add_option_group("bursts", "which bursts of the instrument memory");
    group
        ->add_option("--bursts", selection.indexes,
                     "0-based indexes in the catalogue separated by commas (e.g. 0,2), in the "
                     "order to read them")
        ->delimiter(',')
        ->check(CLI::NonNegativeNumber)
        ->option_text("I,J,...");
    group->add_flag("--all", selection.all, "every recorded burst");
    group->require_option(1);
}

// The catalogue, or a failure printed (nothing when the memory is merely empty).
std::optional<BurstCatalogue> listCatalogue(std::string_view command, InstrumentType type)
{
    BurstCatalogue catalogue;
    CBurstMemory memory(type);
    if (memory.ListCatalogue(catalogue) == 0 && !memory.FailureText().empty()) {
        printFailure(command, memory.FailureText());
        return std::nullopt;
    }
    return catalogue;
}

// All the indexes of the catalogue for --all; otherwise false, with the reason printed, when
// an index names no recorded burst.
bool resolveSelection(std::string_view command, BurstSelection &selection,
                      const BurstCatalogue &catalogue)
{
    const auto size = static_cast<int>(catalogue.size());
    if (selection.all) {
        for (int i = 0; i < size; ++i)
            selection.indexes.push_back(i);
        return true;
    }
    for (const int index : selection.indexes)
        if (index >= size) {
            std::cerr << "kelvane-cli " << command << ": there is no burst " << index << ": "
                      << (size == 0 ? std::string("the memory holds none")
                                    : "the memory holds bursts 0 to " + std::to_string(size - 1))
                      << "; nothing done\n";
            return false;
        }
    return true;
}

std::string indexesText(const std::vector<int> &indexes)
{
    std::string text;
    for (const int i : indexes)
        text += (text.empty() ? "" : ", ") + std::to_string(i);
    return text;
}

// One burst of the catalogue, its current text ("%s, Rref = %g %s") taken apart.
nlohmann::ordered_json burstJson(const BurstCatalogue &catalogue, std::size_t i)
{
    const std::string &text = catalogue.currents[i];
    constexpr std::string_view kRref = ", Rref = ";
    const std::size_t at = text.find(kRref);
    nlohmann::ordered_json rRef = nullptr;
    std::string unit;
    if (at != std::string::npos) {
        const char *begin = text.data() + at + kRref.size();
        double value = 0;
        const auto [end, ec] = std::from_chars(begin, text.data() + text.size(), value);
        if (ec == std::errc()) {
            rRef = value;
            unit = std::string(end, text.data() + text.size());
            unit.erase(0, unit.find_first_not_of(' '));
        }
    }
    std::int64_t count = 0;
    std::from_chars(catalogue.counts[i].data(),
                    catalogue.counts[i].data() + catalogue.counts[i].size(), count);
    return {{"index", i},
            {"count", count},
            {"current", text.substr(0, at)},
            {"r_ref", rRef},
            {"r_ref_unit", unit}};
}

int listBursts(const GlobalOptions &options, bool json)
{
    QX50CommSetTargetQX6x();
    InstrumentSession session(options);
    if (!session.isOpen())
        return 1;
    const std::optional<InstrumentType> type = connectedFamilyInstrument("bursts list", options);
    if (!type)
        return 1;
    const std::optional<BurstCatalogue> catalogue = listCatalogue("bursts list", *type);
    if (!catalogue)
        return 1;
    if (json) {
        nlohmann::ordered_json bursts = nlohmann::ordered_json::array();
        for (std::size_t i = 0; i < catalogue->size(); ++i)
            bursts.push_back(burstJson(*catalogue, i));
        std::cout << nlohmann::ordered_json{{"bursts", std::move(bursts)}}.dump(2) << "\n";
        return 0;
    }
    if (catalogue->size() == 0)
        std::cout << kBurstsMemoryEmpty << "\n";
    for (std::size_t i = 0; i < catalogue->size(); ++i)
        std::cout << "Burst " << i << "\t" << catalogue->counts[i] << "\t" << catalogue->currents[i]
                  << "\n";
    return 0;
}

struct ReadArguments {
    BurstSelection selection;
    std::string file;
    std::string folder;
    bool erase = false;
};

// Erases the bursts at `indexes` (highest first) and says which went before any failure.
int eraseAndReport(std::string_view command, const std::vector<int> &indexes)
{
    const BurstsErased erased = EraseBursts(indexes);
    if (!erased.erased.empty())
        notices(std::cout) << "erased bursts " << indexesText(erased.erased) << "\n";
    if (!erased.failure.empty()) {
        printFailure(command, erased.failure);
        return 1;
    }
    return 0;
}

int readBursts(const GlobalOptions &options, ReadArguments &a)
{
    constexpr std::string_view command = "bursts read";
    // What reached the standard output may never reach a file: it is no proof the bursts are kept.
    if (a.erase && isStandardStream(a.file))
        return usageError(command, "nothing erased: --erase needs a file to keep the bursts in, "
                                   "not the standard output");
    CQX6xDoc doc;
    if (existingDocument(a.file) && !openQx6(command, a.file, doc))
        return 1;
    // The document is ours alone here: the element found is one of its folders.
    auto *folder = dynamic_cast<CRep *>(const_cast<CObjQX6x *>(findElement(doc, a.folder)));
    if (!folder) {
        std::cerr << "kelvane-cli " << command << ": " << a.file << ": no folder at \"" << a.folder
                  << "\"\n";
        return 1;
    }
    // Reading takes a while: a file that cannot be written is said before.
    if (std::string error; !isStandardStream(a.file) && !CheckWritable(a.file, error)) {
        std::cerr << "kelvane-cli " << command << ": " << error << "\n";
        return 1;
    }

    QX50CommSetTargetQX6x();
    InstrumentSession session(options);
    if (!session.isOpen())
        return 1;
    const std::optional<InstrumentType> type = connectedFamilyInstrument(command, options);
    if (!type)
        return 1;
    // Listed also for --bursts: the counts it gives are what each burst read is held against.
    const std::optional<BurstCatalogue> catalogue = listCatalogue(command, *type);
    if (!catalogue || !resolveSelection(command, a.selection, *catalogue))
        return 1;
    if (a.selection.indexes.empty()) {
        notices(reportStream(a.file)) << kBurstsMemoryEmpty << "\n";
        return 0;
    }

    // Ctrl+C stops the read, and so does a request to terminate or a terminal that hangs up:
    // what was read is saved whole, and the port is given back with its lock files, which
    // other programs could not remove for us. A second one ends the program at once.
    std::optional<InterruptRequest> interrupt(std::in_place, true);
    const bool terminal = isatty(STDERR_FILENO) == 1;
    const bool progress = showProgress();
    int shownBurst = 0;
    BurstsRead read = ReadBursts(
        *type, a.selection.indexes,
        [&](const BurstReadProgress &p) {
            if (!progress)
                return;
            if (terminal)
                std::fprintf(stderr,
                             "\rreading burst %d of %d (Burst %d): %lld of %lld measurements   ",
                             p.burst, p.bursts, p.index, static_cast<long long>(p.measurements),
                             static_cast<long long>(p.count));
            else if (p.burst != shownBurst)
                std::fprintf(stderr, "reading burst %d of %d (Burst %d), %lld measurements\n",
                             p.burst, p.bursts, p.index, static_cast<long long>(p.count));
            shownBurst = p.burst;
        },
        [&interrupt] { return interrupt->requested(); });
    interrupt.reset();
    if (terminal && progress)
        std::fputs("\r\033[K", stderr);

    // Held against the catalogue while the bursts are still those read, before the folder
    // takes them.
    const std::vector<ShortBurst> shortBursts = ShortBursts(read, a.selection.indexes, *catalogue);
    std::vector<std::string> names;
    const std::size_t readCount = read.bursts.size();
    for (auto &burst : read.bursts)
        names.push_back(folder->Add(std::move(burst))->name);
    if (readCount != 0) {
        if (!saveQx6(command, doc, a.file)) {
            if (a.erase)
                std::cerr << "kelvane-cli " << command
                          << ": nothing erased: the bursts are still in the instrument\n";
            return 1;
        }
        std::ostream &report = notices(reportStream(a.file));
        report << readCount << (readCount == 1 ? " burst" : " bursts") << " written to "
               << outputName(a.file) << ":";
        for (const std::string &name : names)
            report << " \"" << name << "\"";
        report << "\n";
    }
    if (!read.Complete()) {
        if (read.cancelled)
            std::cerr << "kelvane-cli " << command << ": interrupted after " << readCount << " of "
                      << a.selection.indexes.size() << " bursts\n";
        else
            printFailure(command, read.failure);
        if (a.erase)
            std::cerr << "kelvane-cli " << command
                      << ": nothing erased: not every burst was read\n";
        return read.cancelled ? 130 : 1;
    }
    if (!a.erase)
        return 0;
    // Erasing a burst that came short would lose its missing measurements for good.
    if (!shortBursts.empty()) {
        for (const ShortBurst &burst : shortBursts)
            printFailure(command, ShortBurstsText({burst}));
        return 1;
    }
    return eraseAndReport(command, a.selection.indexes);
}

struct EraseArguments {
    BurstSelection selection;
    bool yes = false;
};

int eraseBursts(const GlobalOptions &options, EraseArguments &a)
{
    constexpr std::string_view command = "bursts erase";
    const std::string what = a.selection.all ? std::string("all the recorded bursts")
                                             : "bursts " + indexesText(a.selection.indexes);
    if (const int refused = confirmErase(command, what, a.yes))
        return refused;

    QX50CommSetTargetQX6x();
    InstrumentSession session(options);
    if (!session.isOpen())
        return 1;
    const std::optional<InstrumentType> type = connectedFamilyInstrument(command, options);
    if (!type)
        return 1;
    if (a.selection.all) {
        CBurstMemory memory(*type);
        if (!memory.EraseMemoryChecked()) {
            printFailure(command, memory.FailureText());
            return 1;
        }
        notices(std::cout) << "erased all the recorded bursts\n";
        return 0;
    }
    const std::optional<BurstCatalogue> catalogue = listCatalogue(command, *type);
    if (!catalogue || !resolveSelection(command, a.selection, *catalogue))
        return 1;
    return eraseAndReport(command, a.selection.indexes);
}

}  // namespace

void addBursts(CLI::App &app, const GlobalOptions &options)
{
    CLI::App *bursts = app.add_subcommand(
        "bursts", "list, read and erase the bursts recorded by a QX6x instrument");
    bursts->require_subcommand(1);

    auto json = std::make_shared<bool>(false);
    CLI::App *list =
        addCommand(*bursts, "list", "one line per burst: its name, measurement count and current",
                   [&options, json] { return listBursts(options, *json); });
    addJsonFormat(*list, *json);

    auto r = std::make_shared<ReadArguments>();
    CLI::App *read = addCommand(
        *bursts, "read",
        "read bursts into FILE.qx6 (created or added to), named \"Burst I\"; with --erase, erase "
        "them once every one was read whole and the file saved",
        [&options, r] { return readBursts(options, *r); });
    addBurstSelection(*read, r->selection);
    read->add_option("-o", r->file,
                     "the document, created when missing, otherwise added to; - for the "
                     "standard output (a new document)")
        ->required()
        ->option_text("FILE.qx6");
    read->add_option("--folder", r->folder,
                     "the folder to add to: folder names joined by '/' (default the root)")
        ->option_text("PATH");
    read->add_flag("--erase", r->erase,
                   "then erase the bursts read, highest index first, once the file is saved and "
                   "only when each holds every measurement the catalogue listed");

    auto e = std::make_shared<EraseArguments>();
    CLI::App *erase = addCommand(
        *bursts, "erase", "erase bursts (--all: the whole memory), after a question on a terminal",
        [&options, e] { return eraseBursts(options, *e); });
    addBurstSelection(*erase, e->selection);
    erase->add_flag("--yes,-y", e->yes, "erase without a question (needed without a terminal)");
}

}  // namespace kcli
