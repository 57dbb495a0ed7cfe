// SPDX-License-Identifier: GPL-3.0-or-later
#include "config.h"
#include "document_stream.h"

#include "common/instrument_type.h"
#include "common/safe_file.h"
#include "family_instrument.h"
#include "instrument_session.h"
#include "qx50com.h"
#include "qx6_output.h"
#include "qx6x/qx6x.h"
#include "qx6x/qx6x_link.h"

#include <iostream>
#include <memory>

namespace kcli {

namespace {

// A usage error when --slot is given to a type without configuration memories; 0 otherwise.
int slotRefused(std::string_view command, InstrumentType type, std::optional<int> slot)
{
    // The check passes when there is no slot or the type has configuration memories; --slot 2 on a
    // type without them gets the usage error.
    if (!slot || HasConfigurationMemories(type))
        return 0;
    return usageError(command, std::string(GetInstrumentName(type)) +
                                   " has no configuration memories: leave out --slot");
}

// The connected instrument's type, once it agrees with --instrument and --slot; otherwise the
// exit status, the reason printed.
std::optional<InstrumentType> connectedType(std::string_view command, const GlobalOptions &options,
                                            std::optional<int> slot, int &status)
{
    const std::optional<InstrumentType> type = connectedFamilyInstrument(command, options);
    if (!type) {
        // connectedFamilyInstrument has already said why, so only the status is set here.
        status = 1;
        return std::nullopt;
    }
    // The assignment inside the condition hands a slot refusal's usage-error status back to the
    // caller through `status`.
    if ((status = slotRefused(command, *type, slot)) != 0)
        return std::nullopt;
    return type;
}

}  // namespace

// Every check that needs no instrument comes before the link is opened: the named type, the
// document, the folder and whether the file can be written, so a mistake costs no transfer.
int configRead(const GlobalOptions &options, std::optional<int> slot, const std::string &file,
               const std::string &folderPath)
{
    // The type named needs no instrument to be refused.
    if (const std::optional<InstrumentType> named = namedInstrument(options))
        if (const int refused = slotRefused("config read", *named, slot))
            return refused;
    CQX6xDoc doc;
    // When there is no existing document, the configurations go into a new, empty one.
    if (existingDocument(file) && !openQx6("config read", file, doc))
        return 1;
    // The document is ours alone here: the element found is one of its folders.
    auto *folder = dynamic_cast<CRep *>(const_cast<CObjQX6x *>(findElement(doc, folderPath)));
    if (!folder) {
        std::cerr << "kelvane-cli config read: " << outputName(file) << ": no folder at \""
                  << folderPath << "\"\n";
        return 1;
    }
    // Reading takes a while, so a file that cannot be written is reported before the transfer, not
    // after it.
    if (std::string error; !isStandardStream(file) && !CheckWritable(file, error)) {
        std::cerr << "kelvane-cli config read: " << error << "\n";
        return 1;
    }
    ConfigurationsRead read;
    {
        // The block ends the session's lifetime before the folder and the file are touched.
        QX50CommSetTargetQX6x();
        InstrumentSession session(options);
        if (!session.isOpen())
            return 1;
        int status = 0;
        const std::optional<InstrumentType> type =
            connectedType("config read", options, slot, status);
        if (!type)
            return status;
        // --slot counts from 1 and the read from 0, so --slot 3 reads index 2; with no slot, every
        // memory of the type is read.
        read = ReadInstrumentConfigurations(*type, slot ? std::optional<int>(*slot - 1)
                                                        : std::optional<int>());
    }
    // The configurations move into the folder even when the read failed part way, so what arrived
    // before the failure is still saved.
    for (auto &configuration : read.configurations)
        folder->Add(std::move(configuration));
    // With nothing read, nothing is saved: an existing file stays as it was and no new one is
    // created.
    if (!read.configurations.empty()) {
        if (!saveQx6("config read", doc, file))
            return 1;
    }
    // The failure is reported after the save, and the exit status is 1 even though part of the
    // read was kept.
    if (!read.failure.empty()) {
        printFailure("config read", read.failure);
        return 1;
    }
    return 0;
}

int configSend(const GlobalOptions &options, const std::string &file, const std::string &path,
               std::optional<int> slot)
{
    if (const std::optional<InstrumentType> named = namedInstrument(options))
        if (const int refused = slotRefused("config send", *named, slot))
            return refused;
    CQX6xDoc doc;
    // Unlike read, send needs an existing document.
    if (!openQx6("config send", file, doc))
        return 1;
    // The path must name a configuration; a folder or anything else gives a null pointer here and
    // the error below.
    const auto *found = dynamic_cast<const CQX6x *>(findElement(doc, path));
    if (!found) {
        std::cerr << "kelvane-cli config send: " << file << ": no configuration at \"" << path
                  << "\"\n";
        return 1;
    }
    CQX6x configuration(*found);
    CQX6xLink link(&configuration);
    {
        QX50CommSetTargetQX6x();
        InstrumentSession session(options);
        if (!session.isOpen())
            return 1;
        int status = 0;
        if (!connectedType("config send", options, slot, status))
            return status;
        // With a slot, the configuration is saved into memory slot - 1; without one, only the
        // working set-up is sent. Success returns 0 from inside the session block.
        if (slot ? link.SaveToSlot(*slot - 1) : link.SendConfiguration())
            return 0;
    }
    // This is reached only when the link reported a failure, once the session block has ended.
    printFailure("config send", link.FailureText());
    return 1;
}

void addConfig(CLI::App &app, const GlobalOptions &options)
{
    CLI::App *config = app.add_subcommand(
        "config", "read configurations from a QX6x instrument into a document, or send them");
    config->require_subcommand(1);

    struct ReadArguments {
        // Zero stands for "not given": the Range(1, kConfigurationMemories) check refuses an
        // explicit 0, so 0 can only mean the option was left out.
        int slot = 0;  // 0: every memory of the type
        std::string file;
        std::string folder;
    };
    // The shared_ptr keeps the parsed arguments alive for the action after addConfig returns.
    auto r = std::make_shared<ReadArguments>();
    CLI::App *read = addCommand(
        *config, "read",
        "read the working set-up (QX61, QX63, QX61-R15) or memories 1..6 into FILE.qx6",
        [&options, r] {
            return configRead(options, r->slot ? std::optional<int>(r->slot) : std::nullopt,
                              r->file, r->folder);
        });
    read->add_option("--slot", r->slot, "read configuration memory K only (QX62, QX64, QX62-R15)")
        ->check(CLI::Range(1, kConfigurationMemories))
        ->option_text("K");
    read->add_option("-o", r->file,
                     "the document, created when missing, otherwise added to; - for the "
                     "standard output (a new document)")
        ->required()
        ->option_text("FILE.qx6");
    read->add_option("--folder", r->folder,
                     "the folder to add to: folder names joined by '/' (default the root)")
        ->option_text("PATH");

    struct SendArguments {
        std::string file;
        std::string path;
        int slot = 0;  // 0: the working set-up only
    };
    auto s = std::make_shared<SendArguments>();
    CLI::App *send =
        addCommand(*config, "send", "send the configuration at PATH of FILE.qx6 to the instrument",
                   [&options, s] {
                       return configSend(options, s->file, s->path,
                                         s->slot ? std::optional<int>(s->slot) : std::nullopt);
                   });
    // Two positional arguments: the file first, then the path inside it, both required.
    send->add_option("FILE.qx6", s->file, "the document")->required();
    send->add_option("PATH", s->path, "the configuration: folder names and its name joined by '/'")
        ->required();
    send->add_option("--slot", s->slot,
                     "then save it into configuration memory K (QX62, QX64, QX62-R15)")
        ->check(CLI::Range(1, kConfigurationMemories))
        ->option_text("K");
}

}  // namespace kcli
