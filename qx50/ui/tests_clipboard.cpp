// SPDX-License-Identifier: GPL-3.0-or-later
#include "qx50/ui/tests_clipboard.h"

#include "common/archive.h"
#include "common/codepage.h"
#include "framework/clipboard_formats.h"
#include "qx50/clipboard.h"

#include <QApplication>
#include <QClipboard>
#include <QMimeData>

bool CopyTestsToClipboard(const std::vector<CTest> &tests, bool withTitles)
{
    // setMimeData gives the clipboard ownership of this object.
    auto *data = new QMimeData;
    data->setText(QString::fromStdString(Cp1252ToUtf8(TestsText(tests, withTitles))));
    const std::string block = QX50RecordsPayload(tests);
    data->setData(ClipboardFormatQX50(),
                  QByteArray(block.data(), static_cast<qsizetype>(block.size())));
    QApplication::clipboard()->setMimeData(data);
    std::vector<CTest> check;
    QString error;
    // The block just placed is parsed back and compared with the tests. A parse failure or any
    // difference gives false, and so does another program replacing the clipboard in between.
    return TestsFromClipboard(check, error) && check == tests;
}

bool ClipboardHasTests()
{
    const QMimeData *data = QApplication::clipboard()->mimeData();
    return data && data->hasFormat(ClipboardFormatQX50());
}

// tests is assigned only on success; error is set only on failure.
bool TestsFromClipboard(std::vector<CTest> &tests, QString &error)
{
    const QMimeData *data = QApplication::clipboard()->mimeData();
    if (!data || !data->hasFormat(ClipboardFormatQX50())) {
        error = QApplication::translate("CQX50ListView", "The clipboard holds no QX50 tests.");
        return false;
    }
    const QByteArray block = data->data(ClipboardFormatQX50());
    try {
        // Only ArchiveError is caught here; any other exception from the parser reaches the
        // caller.
        tests = ParseQX50RecordsPayload(
            std::string_view(block.constData(), static_cast<std::size_t>(block.size())));
    } catch (const ArchiveError &e) {
        error = QApplication::translate("CQX50ListView",
                                        "The QX50 tests on the clipboard are damaged: %1")
                    .arg(QString::fromStdString(e.what()));
        return false;
    }
    return true;
}
