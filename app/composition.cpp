#include "app/composition.h"

#include "app/kelvane.h"
#include "qx50/ui/dlg_etalonnage.h"
#include "qx50/ui/dlg_meas.h"
#include "qx50/ui/dlg_programmation.h"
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
    qx50.programming = [&app](QWidget *parent) { RunProgrammingDialog(app.Session(), parent); };
    qx50.adjustment = [&app](QWidget *parent, bool maker) {
        return RunAdjustmentDialog(app.Session(), parent, maker);
    };
    qx50.measurement = [&app](QWidget *parent) { RunMeasurementDialog(app.Session(), parent); };
    app.SetQX50Dialogs(qx50);
}
