// Texts the user types into a document (comments, names). Documents keep Windows-1252 bytes,
// so a character outside that set would come back from the file as "?": such characters are
// refused as they are typed or pasted, and the field says which ones and why.
#pragma once

#include <QString>

class QLineEdit;

// The characters of text that a document cannot hold, each once, in order of appearance.
QString UnstorableCharacters(const QString &text);

// Makes edit refuse input that holds such characters and show why beside the field.
void GuardDocumentText(QLineEdit *edit);
