// What the program needs of the single-channel side: its document template and its memory
// dialog, handed to the application object at start-up:
//   app.SetTemplateRegistrar(RegisterQX50DocumentTemplate);
//   app.SetQX50Dialogs({.memory = RunMemoryDialog, ...});
#pragma once

class CKelvane;
class QWidget;

void RegisterQX50DocumentTemplate(CKelvane &app);
// The memory dialog in reading or erasing mode on the application's session and tables; true
// when reading ended with a choice.
bool RunMemoryDialog(QWidget *parent, bool erase);
