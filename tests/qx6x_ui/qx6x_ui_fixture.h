// SPDX-License-Identifier: GPL-3.0-or-later
// The program in family mode with the family side registered, settings in a temporary folder,
// a stand-in user, and a simulated family instrument on port 1.
#pragma once

#include "app/composition.h"
#include "app/kelvane.h"
#include "app_fixture.h"
#include "framework/instrument_session.h"
#include "framework/mainframe.h"
#include "qx50com.h"
#include "qx6x/ui/qx6x_document.h"
#include "qx6x/ui/qx6x_frame.h"
#include "qx6x/ui/qx6x_list_view.h"
#include "qx6x/ui/qx6x_tree_view.h"
#include "qxsim/simulator.h"

#include <QDir>
#include <QMdiArea>
#include <memory>

struct QX6xRun {
    // instrument: the type selected in the program (2 is QX62); model: the simulator's.
    explicit QX6xRun(InstrumentType instrument = kQX62, const std::string &model = "QX62",
                     const QStringList &files = {})
    {
        qxsim::Options options;
        options.model = model;
        sim = std::make_unique<qxsim::Simulator>(options);
        sim->start();
        store.Set(QStringLiteral("Preferences/Instrument"), instrument);
        store.Set(QStringLiteral("Preferences/AskUser"), 0);
        ComposeProgram(app);
        app.InitInstance(files);
    }
    ~QX6xRun()
    {
        if (app.MainFrame())
            app.MainFrame()->MdiArea()->closeAllSubWindows();
        app.Session().Call([] { return QX50CommClose(); });
    }

    int32_t Connect()
    {
        const std::string device = sim->devicePath();
        return app.Session().Call([&device] {
            QX50CommSetPortDevice(1, device.c_str());
            return QX50CommOpen(1, 19200, 'n', 8, 1, 'n');
        });
    }

    CQX6xFrame *Frame()
    {
        for (QMdiSubWindow *w : app.MainFrame()->MdiArea()->subWindowList())
            if (auto *f = qobject_cast<CQX6xFrame *>(w))
                return f;
        return nullptr;
    }

    TempSettings store;
    FakeUser user;
    std::unique_ptr<qxsim::Simulator> sim;
    CKelvane app;
};
