// SPDX-License-Identifier: GPL-3.0-or-later
// Document texts where they meet Qt, and the texts the user types into a document (comments, names). Documents keep Windows-1252 bytes,
// so a character outside that set would come back from the file as "?": such characters are
// refused as they are typed or pasted, and the field says which ones and why.
#pragma once

#include <QString>
#include <QStyledItemDelegate>
#include <string_view>

class QLineEdit;

// A document's Windows-1252 bytes as Qt's text.
QString FromDoc(std::string_view bytes);

// The characters of text that a document cannot hold, each once, in order of appearance.
QString UnstorableCharacters(const QString &text);

// Makes edit refuse input that holds such characters and show why beside the field.
void GuardDocumentText(QLineEdit *edit);

// The item delegate of views whose labels are document texts: its line editors are guarded.
class CDocumentTextDelegate : public QStyledItemDelegate {
public:
    using QStyledItemDelegate::QStyledItemDelegate;
    QWidget *createEditor(QWidget *parent, const QStyleOptionViewItem &option,
                          const QModelIndex &index) const override;
};
