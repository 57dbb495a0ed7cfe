// SPDX-License-Identifier: GPL-3.0-or-later
// The application object: which instrument kind the run serves, the settings, the main window
// and the application-level commands (connection, assistant, new document, memory, about).
#pragma once

#include "common/instrument_identity.h"
#include "framework/services.h"
#include "qx50/ui/dlg_lecture_memoire.h"

#include <QObject>
#include <QString>
#include <QStringList>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>

class QPrinter;
class QWidget;

// The dialogs of the single-channel side. A command whose dialog is not there yet is not
// offered.
struct CQX50Dialogs {
    // The memory dialog in reading mode: the objects chosen, nothing when it was cancelled.
    std::function<std::optional<MemoryChoice>(QWidget *)> readMemory;
    // The memory dialog in erasing mode.
    std::function<void(QWidget *)> eraseMemory;
    // The new document of the objects chosen, read from the instrument.
    std::function<void(const MemoryChoice &)> newFromMemory;
    std::function<void(QWidget *)> programming;
    // Adjustment in user or maker mode; true when closed by "Quit and control".
    std::function<bool(QWidget *, bool maker)> adjustment;
    std::function<void(QWidget *)> measurement;
    std::function<void(QWidget *)> aboutInstrument;
};

class CKelvane : public QObject, public CServices {
    Q_OBJECT
public:
    explicit CKelvane(QObject *parent = nullptr);
    ~CKelvane() override;

    // Registers the document templates of the run's kind, at the start-up step where they belong.
    using TemplateRegistrar = std::function<void(CKelvane &)>;
    void SetTemplateRegistrar(TemplateRegistrar registrar) { m_registrar = std::move(registrar); }
    void SetQX50Dialogs(CQX50Dialogs dialogs) { m_qx50Dialogs = std::move(dialogs); }

    // Starts the program anew with `arguments` (its documents); true when it started. Unset, a
    // new process of this program.
    using Restarter = std::function<bool(const QStringList &arguments)>;
    void SetRestarter(Restarter restarter) { m_restarter = std::move(restarter); }

    // The start-up sequence; files are those named on the command line. False: end at once.
    bool InitInstance(const QStringList &files);

    bool SelectInstrument();
    // 1 already connected, 0 connected, -1 not connected (cancelled, failed, or the instrument
    // refused and the port closed again); a message has been shown for every failure.
    int ConnectInstrument();

    // Application commands.
    void OnInstrumentSelection();
    void OnConnect();
    void OnDisconnect();
    void OnProgramQX50();
    void OnReadMemories();
    void OnDeleteMemories();
    void OnAdjustment();
    void OnFileNew();
    void OnFileOpen();
    void OnFilePrintSetup();
    void OnStartingAssistant();
    void OnAppAbout();
    void OnAboutInstrument();
    void OnHelpFinder();
    void OnAboutZarn();
    void OnOptions();

    CMainFrame *MainFrame() override { return m_pMainFrame.get(); }
    CDocManager &DocManager() override { return *m_pDocManager; }
    CInstrumentSession &Session() override { return *m_pSession; }
    QPrinter &Printer() override;

    void ShowLinkError(int32_t code);

    InstrumentType m_nInstrument = kQX50;

signals:
    void ExitRequested();

private:
    void CreateMainFrame();
    void ConnectCommand(int id, void (CKelvane::*handler)());
    void UpdateCommandUI();
    // The status bar's connection field and message, once the port opened or closed.
    void ShowConnection(bool open);
    // "COM1 (/dev/ttyUSB0)", the port open and its device.
    QString PortText();
    // ConnectInstrument without telling the status bar.
    int OpenInstrument();
    bool OfferConnection();
    void RequestExit();
    void ProcessShellCommand(const QStringList &files);
    // A document of the other instrument kind: offers to switch kinds and start again with it.
    // False for a file of neither kind, which is refused as any other.
    bool OfferOtherKind(const QString &path);

    std::unique_ptr<CInstrumentSession> m_pSession;
    CDocManager *m_pDocManager;
    std::unique_ptr<CMainFrame> m_pMainFrame;
    std::unique_ptr<QPrinter> m_pPrinter;
    TemplateRegistrar m_registrar;
    // The kind of the instrument connected, as identified; empty while not connected.
    QString m_connectedModel;
    CQX50Dialogs m_qx50Dialogs;
    Restarter m_restarter;
};
