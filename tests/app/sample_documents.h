// SPDX-License-Identifier: GPL-3.0-or-later
// Small documents of both kinds for the tests that open the program's windows on one.
#pragma once

#include "qx50/document.h"
#include "qx6x/burst.h"
#include "qx6x/qx6x.h"
#include "qx6x/qx6x_doc.h"

#include <QTemporaryDir>
#include <QtGlobal>
#include <memory>
#include <string>
#include <vector>

// An object of two tests, saved as busbars.d50 in `dir`.
inline QString WriteQX50Document(const QTemporaryDir &dir)
{
    const QString path = dir.filePath(QStringLiteral("busbars.d50"));
    CQX50Doc doc;
    doc.AddObject("Busbar 1");
    std::vector<CTest> tests(2);
    for (std::size_t t = 0; t < tests.size(); ++t) {
        tests[t].SetObjectNumber(1);
        tests[t].SetTestNumber(static_cast<std::uint8_t>(t + 1));
        tests[t].SetRange(1);
        tests[t].SetType(1);
    }
    doc.AppendTests(0, tests);
    std::string error;
    if (!doc.SaveFile(path.toStdString(), error))
        qFatal("%s", error.c_str());
    return path;
}

// A burst of two measurements and a configuration, saved as site.qx6 in `dir`.
inline QString WriteFamilyDocument(const QTemporaryDir &dir)
{
    const QString path = dir.filePath(QStringLiteral("site.qx6"));
    CQX6xDoc doc;
    auto burst = std::make_unique<CBurst>();
    burst->name = "Burst 0";
    burst->measDelay = 1;
    burst->SetMeasurements({1.0, 2.0}, {1, 1}, {3, 3});
    doc.Root().Add(std::move(burst));
    doc.Root().Add(std::make_unique<CQX6x>("Line 4"));
    std::string error;
    if (!doc.Save(path.toStdString(), error))
        qFatal("%s", error.c_str());
    return path;
}
