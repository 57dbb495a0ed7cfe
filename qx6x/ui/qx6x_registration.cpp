// SPDX-License-Identifier: GPL-3.0-or-later
#include "qx6x/ui/qx6x_registration.h"

#include "framework/commands.h"
#include "framework/doc_manager.h"
#include "framework/doc_template.h"
#include "framework/mainframe.h"
#include "framework/services.h"
#include "qx6x/ui/qx6x_commands.h"
#include "qx6x/ui/qx6x_document.h"
#include "qx6x/ui/qx6x_frame.h"

#include <memory>

void RegisterQX6xDocumentTemplate(const CQX6xContext &context)
{
    // The context is copied once into a shared const object. Every frame this template creates
    // captures that same copy, so frames stay valid after the caller's reference is gone.
    auto shared = std::make_shared<const CQX6xContext>(context);
    CServices &services = *context.services;
    services.DocManager().AddDocTemplate(new CDocTemplate(
        IDR_QX6XTYPE,
        QStringLiteral("\nQX6x\nQX6x\nQX6x files (*.QX6)\n.qx6\nQX6x.Document\nQX6x Document"),
        [] { return new CQX6xDocument; },
        [shared, &services](CDocument *document) {
            auto *frame = new CQX6xFrame(static_cast<CQX6xDocument *>(document), shared);
            // A frame gets the family commands only when the program has a main frame; otherwise
            // it is returned without being added to them.
            if (CMainFrame *main = services.MainFrame())
                CQX6xCommands::Install(*main).AddFrame(frame);
            return frame;
        }));
}
