#include "app/composition.h"

#include "app/kelvane.h"
#include "qx50/ui/qx50_registration.h"

void ComposeProgram(CKelvane &app)
{
    app.SetTemplateRegistrar([](CKelvane &kelvane) {
        if (kelvane.m_nInstrument == kQX50)
            RegisterQX50DocumentTemplate(kelvane);
    });
    CQX50Dialogs qx50;
    qx50.readMemory = [&app](QWidget *parent) {
        return ChooseMemoryObjects(app.Session(), parent);
    };
    qx50.eraseMemory = [&app](QWidget *parent) { EraseMemoryObjects(app.Session(), parent); };
    qx50.newFromMemory = [&app](const MemoryChoice &choice) {
        NewQX50DocumentFromMemory(app, choice);
    };
    app.SetQX50Dialogs(qx50);
}
