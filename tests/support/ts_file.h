// SPDX-License-Identifier: GPL-3.0-or-later
// The messages of a Qt translation source (.ts), as the tests of the translations read them.
#pragma once

#include <QFile>
#include <QString>
#include <QXmlStreamReader>
#include <vector>

// One message of a .ts file; a message without a translation element keeps `finished` true.
struct TsMessage {
    QString context;
    QString source;
    QString comment;
    QString translation;
    bool finished = true;

    // The fields are joined with U+001F, so context "a" with source "bc" and context "ab" with
    // source "c" give different keys. The translation is not part of the key.
    QString Key() const { return context + u'\x1f' + source + u'\x1f' + comment; }
};

// The messages of `path`; empty, with `error` set, when it cannot be read as a .ts file.
inline std::vector<TsMessage> ReadTsFile(const QString &path, QString &error)
{
    std::vector<TsMessage> messages;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        error = file.errorString();
        return messages;
    }
    QXmlStreamReader xml(&file);
    QString context;
    // Reading stops at the end of the file or at the first XML error.
    while (xml.readNext() != QXmlStreamReader::Invalid && !xml.atEnd()) {
        if (!xml.isStartElement())
            continue;
        // A name element seen outside a message becomes the context of the messages that follow
        // it.
        if (xml.name() == QLatin1String("name")) {
            context = xml.readElementText();
        } else if (xml.name() == QLatin1String("message")) {
            TsMessage message{context, {}, {}, {}, true};
            // Walks the children of this message until its end tag; for each child, the branch
            // below reads it or skips it.
            while (xml.readNextStartElement()) {
                if (xml.name() == QLatin1String("source")) {
                    message.source = xml.readElementText();
                } else if (xml.name() == QLatin1String("comment")) {
                    message.comment = xml.readElementText();
                } else if (xml.name() == QLatin1String("translation")) {
                    const auto type = xml.attributes().value(QLatin1String("type"));
                    // A translation typed unfinished, vanished or obsolete counts as not finished.
                    message.finished = type != QLatin1String("unfinished") &&
                                       type != QLatin1String("vanished") &&
                                       type != QLatin1String("obsolete");
                    // IncludeChildElements keeps the text of child elements such as plural
                    // numerusform entries, joined together.
                    message.translation =
                        xml.readElementText(QXmlStreamReader::IncludeChildElements);
                } else {
                    xml.skipCurrentElement();
                }
            }
            messages.push_back(message);
        }
    }
    // Messages read before a parse error are still returned, along with the error text.
    if (xml.hasError())
        error = xml.errorString();
    return messages;
}
