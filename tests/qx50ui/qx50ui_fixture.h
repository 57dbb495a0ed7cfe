// SPDX-License-Identifier: GPL-3.0-or-later
// The program in QX50 mode with the single-channel side registered, settings in a temporary
// folder, a stand-in user, and a simulated instrument on port 1.
#pragma once

#include "app/composition.h"
#include "app/kelvane.h"
#include "app_fixture.h"
#include "framework/doc_manager.h"
#include "framework/instrument_session.h"
#include "framework/mainframe.h"
#include "qx50/instrument_records.h"
#include "qx50/ui/qx50_document.h"
#include "qx50/ui/qx50_frame.h"
#include "qx50/ui/qx50_list_view.h"
#include "qx50/ui/qx50_registration.h"
#include "qx50com.h"
#include "qxsim/simulator.h"

#include <QDir>
#include <QMdiArea>
#include <memory>

// One test record of the simulator, a little different for every object and test.
inline qxsim::RecordBytes SimRecord(int object, int test)
{
    qxsim::TestRecord r;
    r.number = static_cast<uint8_t>(test);
    r.mode = static_cast<uint8_t>(1 + test % 3);
    r.range = static_cast<uint8_t>(1 + (object + test) % 7);
    r.value = static_cast<uint16_t>(1000 * object + test);
    r.threshold1.active = test % 2 == 0;
    r.threshold1.high = true;
    r.threshold1.crossed = test % 4 == 0;
    r.threshold1.value = 1500;
    r.compensation = object % 2 == 1;
    return r.encode();
}

// objectTests: object number -> number of tests.
inline qxsim::Memory SimMemory(const std::map<int, int> &objectTests)
{
    qxsim::Memory memory;
    for (const auto &[object, tests] : objectTests) {
        auto &records = memory[object];
        for (int t = 1; t <= tests; ++t)
            records.push_back(SimRecord(object, t));
    }
    return memory;
}

// What the document should hold for one object of the simulator's memory.
inline std::vector<CTest> ExpectedTests(const qxsim::Memory &memory, int object)
{
    std::vector<std::uint8_t> bytes;
    for (const auto &record : memory.at(object))
        bytes.insert(bytes.end(), record.begin(), record.end());
    std::vector<CDut> objects(1);
    AddTestsFromRecords(objects, static_cast<std::uint8_t>(object), bytes.data(),
                        memory.at(object).size());
    return objects.front().GetTests();
}

// The list area of a QX50 window: what a document's tests cost to paint.
inline bool IsTestListArea(const QObject *object)
{
    return object->parent() && qobject_cast<const CQX50ListView *>(object->parent()) &&
           static_cast<const CQX50ListView *>(object->parent())->viewport() == object;
}

struct QX50Run {
    explicit QX50Run(const qxsim::Memory &memory, bool pace = false)
    {
        qxsim::Options options;
        options.pace = pace;
        sim = std::make_unique<qxsim::Simulator>(options);
        sim->setMemory(memory);
        sim->start();
        store.Set(QStringLiteral("Preferences/Instrument"), 0);
        store.Set(QStringLiteral("Preferences/AskUser"), 0);
        ComposeProgram(app);
        app.InitInstance({});
        const std::string device = sim->devicePath();
        opened = app.Session().Call([&device] {
            QX50CommSetPortDevice(1, device.c_str());
            return QX50CommOpen(1, 19200, 'n', 8, 1, 'n');
        });
    }
    ~QX50Run()
    {
        if (app.MainFrame())
            app.MainFrame()->MdiArea()->closeAllSubWindows();
        app.Session().Call([] { return QX50CommClose(); });
    }

    std::vector<CQX50Frame *> Frames()
    {
        std::vector<CQX50Frame *> frames;
        for (QMdiSubWindow *w : app.MainFrame()->MdiArea()->subWindowList())
            if (auto *f = qobject_cast<CQX50Frame *>(w))
                frames.push_back(f);
        return frames;
    }

    TempSettings store;
    FakeUser user;
    std::unique_ptr<qxsim::Simulator> sim;
    CKelvane app;
    int32_t opened = -1;
};
