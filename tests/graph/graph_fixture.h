// SPDX-License-Identifier: GPL-3.0-or-later
// Family documents made for the graph tests, a graph view over one of their folders, and the
// message boxes the view shows, recorded instead of shown.
#pragma once

#include "common/number_text.h"
#include "framework/message_box.h"
#include "graph/graph_view.h"
#include "qx6x/burst.h"
#include "qx6x/qx6x_doc.h"

#include <QDir>
#include <QString>
#include <QTest>
#include <memory>
#include <vector>

// A burst of `count` measurements `delay` seconds apart in `unit`: value k is first + k * step
// in that unit.
inline std::unique_ptr<CBurst> MakeBurst(const std::string &name, int count, double delay,
                                         std::uint8_t unit = 1, double first = 1, double step = 0.5)
{
    auto burst = std::make_unique<CBurst>();
    burst->name = name;
    burst->measDelay = delay;
    const double multiplier = unit == 0 ? 1000 : unit == 2 ? 0.001 : unit == 3 ? 1e-6 : 1;
    std::vector<double> values;
    for (int k = 0; k < count; ++k)
        values.push_back((first + k * step) * multiplier);
    burst->SetMeasurements(values, std::vector<std::uint8_t>(count, unit),
                           std::vector<std::uint8_t>(count, 3));
    return burst;
}

// Keeps a picture to look at when KELVANE_SCREENSHOTS names a folder.
inline void Screenshot(const QImage &image, const QString &name)
{
    const QString folder = qEnvironmentVariable("KELVANE_SCREENSHOTS");
    if (folder.isEmpty())
        return;
    QDir().mkpath(folder);
    image.save(folder + u'/' + name + QStringLiteral(".png"));
}

inline void Screenshot(QWidget *widget, const QString &name)
{
    if (qEnvironmentVariable("KELVANE_SCREENSHOTS").isEmpty())
        return;
    widget->show();
    if (!QTest::qWaitForWindowExposed(widget))
        return;
    QTest::qWait(50);
    Screenshot(widget->grab().toImage(), name);
}

// Records every message box instead of showing it, and answers Ok.
struct MessageRecorder {
    MessageRecorder()
    {
        SetMessageBoxHandler([this](const ShownMessage &message) {
            shown.push_back(message);
            return QMessageBox::Ok;
        });
    }
    ~MessageRecorder() { SetMessageBoxHandler({}); }
    MessageRecorder(const MessageRecorder &) = delete;
    MessageRecorder &operator=(const MessageRecorder &) = delete;

    std::vector<ShownMessage> shown;
};

// A document whose sub-folder "Plots" holds the bursts given, and a view over that folder.
struct GraphRun {
    explicit GraphRun(std::vector<std::unique_ptr<CBurst>> bursts)
    {
        SetDecimalSeparator('.');
        folder = doc.NewFolder(doc.Root());
        folder->name = "Plots";
        for (auto &burst : bursts)
            folder->Add(std::move(burst));
        view = std::make_unique<CGraphView>();
        view->resize(1000, 700);
        QObject::connect(view.get(), &CGraphView::CloseRequested, [this] { ++closeRequests; });
        view->SetBurstSource(doc, folder);
    }

    CQX6xDoc doc;
    CRep *folder = nullptr;
    std::unique_ptr<CGraphView> view;
    int closeRequests = 0;
};
