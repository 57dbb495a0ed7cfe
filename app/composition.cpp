#include "app/composition.h"

#include "app/kelvane.h"
#include "qx50/ui/qx50_registration.h"
#include "qx6x/ui/qx6x_registration.h"

void ComposeProgram(CKelvane &app)
{
    app.SetTemplateRegistrar([](CKelvane &kelvane) {
        if (kelvane.m_nInstrument == kQX50) {
            RegisterQX50DocumentTemplate(kelvane);
        } else {
            CQX6xContext family;
            family.services = &kelvane;
            family.instrument = [&kelvane] { return kelvane.m_nInstrument; };
            RegisterQX6xDocumentTemplate(family);
        }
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
