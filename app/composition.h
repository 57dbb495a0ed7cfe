// The instrument sides joined to the application object: their document templates and dialogs.
#pragma once

class CKelvane;

void ComposeProgram(CKelvane &app);
