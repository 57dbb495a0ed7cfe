// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/kelvane.h"

#include "app/about_dlg.h"
#include "app/access_code.h"
#include "app/dlg_connexion.h"
#include "app/dlg_file_new.h"
#include "app/dlg_identification.h"
#include "app/dlg_instr_choix.h"
#include "app/dlg_menu_demarrage.h"
#include "app/dlg_options.h"
#include "app/help_window.h"
#include "app/language.h"
#include "app/project_rc_version.h"
#include "app/settings.h"
#include "common/number_text.h"
#include "framework/commands.h"
#include "framework/doc_manager.h"
#include "framework/instrument_session.h"
#include "framework/mainframe.h"
#include "framework/message_box.h"
#include "framework/modal.h"
#include "framework/strings.h"
#include "framework/window_layout.h"
#include "qx50com.h"

#include <QAction>
#include <QApplication>
#include <QLabel>
#include <QLocale>
#include <QPageSetupDialog>
#include <QPrinter>
#include <QStatusBar>
#include <QTimer>

namespace {

// Fills the "%s" of a message in order.
QString FormatMessage(QString text, const QStringList &values)
{
    qsizetype at = 0;
    for (const QString &value : values) {
        // The search resumes after the inserted value, so a value that itself contains "%s" is
        // never filled in. For example, "%s on %s" with {"QX50", "COM1"} gives "QX50 on COM1".
        // Surplus values are ignored, and surplus "%s" stay in the text.
        at = text.indexOf(QLatin1String("%s"), at);
        if (at < 0)
            break;
        text.replace(at, 2, value);
        at += value.size();
    }
    return text;
}

// The user's decimal separator as one byte the cores can use; "." when the locale's is not
// a single Latin-1 character.
char UserDecimalSeparator()
{
    const QString point = QLocale::system().decimalPoint();
    // Only printable ASCII from 0x21 to 0x7E passes; a comma is kept, while a space or a
    // multi-character point falls back to '.'.
    if (point.size() == 1 && point[0].unicode() > 0x20 && point[0].unicode() < 0x7F)
        return static_cast<char>(point[0].unicode());
    return '.';
}

int SpeedIndex(int baud)
{
    // The index of a rate in the connection dialog's speed list, the same order as kRates in
    // OpenInstrument; any other rate gives -1, which means no choice.
    switch (baud) {
    case 4800: return 0;
    case 9600: return 1;
    case 19200: return 2;
    default: return -1;
    }
}

}  // namespace

CKelvane::CKelvane(QObject *parent)
    : QObject(parent), m_pSession(std::make_unique<CInstrumentSession>()),
      m_pDocManager(new CDocManager(QString::fromLatin1(settings::kCompany),
                                    QString::fromLatin1(settings::kApplication), this))
{
    layout::SetStore(QString::fromLatin1(settings::kCompany),
                     QString::fromLatin1(settings::kApplication));
    // The library's texts follow the program's language from the start.
    m_pSession->SetTextLanguage(language::LibraryIndex(language::Current()));
}

CKelvane::~CKelvane()
{
    // The main window goes before every other member, whatever their declaration order.
    m_pMainFrame.reset();
}

QPrinter &CKelvane::Printer()
{
    // Made on first use and kept, so page settings chosen once last for the rest of the run.
    if (!m_pPrinter)
        m_pPrinter = std::make_unique<QPrinter>();
    return *m_pPrinter;
}

bool CKelvane::InitInstance(const QStringList &files)
{
    const char separator = UserDecimalSeparator();
    SetDecimalSeparator(separator);
    // The same separator is given to the program's own number text and to the library, on the
    // session thread.
    m_pSession->Call([separator] {
        QX50ComSetDecimalSeparator(separator);
        return 0;
    });

    // A value edited by hand into something that is not a kind behaves like a missing choice.
    const std::optional<int> stored =
        settings::ReadIntValue(settings::kPreferences, settings::kInstrument);
    // A key that is present but not readable as a number is told apart from a missing key.
    const bool unreadable =
        settings::Contains(settings::kPreferences, settings::kInstrument) && !stored;
    int askUser = settings::ReadInt(settings::kPreferences, settings::kAskUser, 1);
    m_nInstrument = stored.value_or(kQX50);
    // For example, a stored 5 (Undefined) or 9 falls back to QX50 and brings up the chooser.
    if (unreadable || !IsStorableInstrument(m_nInstrument)) {
        m_nInstrument = kQX50;
        askUser = 1;
    }
    if (askUser != 0)
        SelectInstrument();

    // Runs before CreateMainFrame, so whatever it sets up on this object is in place when the
    // commands are connected.
    if (m_registrar)
        m_registrar(*this);
    // The devices the user chose for the ports; the library keeps the rule that they come
    // before QX50COM_PORT<n> and the system's own ports.
    for (int port = 1; port <= 8; ++port)
        if (const QString device = settings::ReadPortDevice(port); !device.isEmpty())
            m_pSession->SetPortDevice(port, device);
    // The library is switched to the family target before any port is opened.
    if (IsQX6xType(m_nInstrument))
        m_pSession->Call([] {
            QX50CommSetTargetQX6x();
            return 0;
        });

    CreateMainFrame();

    // Files are opened, or a new document offered, before the window first appears.
    ProcessShellCommand(files);
    m_pMainFrame->show();
    m_pMainFrame->activateWindow();

    // Only a choice made in the assistant itself brings it up at start-up.
    if (m_nInstrument == kQX50 &&
        settings::ReadInt(settings::kComm, settings::kAfficherDlg, 0) != 0)
        OnStartingAssistant();
    return true;
}

void CKelvane::ConnectCommand(int id, void (CKelvane::*handler)())
{
    QAction *action = m_pMainFrame->Action(id);
    // Enabling happens here; UpdateCommandUI later adjusts the port-dependent commands to the port
    // state.
    action->setEnabled(true);
    connect(action, &QAction::triggered, this, handler);
}

void CKelvane::CreateMainFrame()
{
    // The frame is built for the kind chosen at start-up; library error boxes are parented to it
    // from now on.
    m_pMainFrame = std::make_unique<CMainFrame>(m_nInstrument);
    m_pSession->SetDialogParent(m_pMainFrame.get());
    ConnectCommand(ID_INSTRUMENT_SELECTION, &CKelvane::OnInstrumentSelection);
    ConnectCommand(ID_FILE_NEW, &CKelvane::OnFileNew);
    // In family mode "New" makes a family document: not offered while this build holds none.
    if (IsQX6xType(m_nInstrument) && m_pDocManager->FileTemplates().empty())
        m_pMainFrame->Action(ID_FILE_NEW)->setEnabled(false);
    ConnectCommand(ID_FILE_OPEN, &CKelvane::OnFileOpen);
    ConnectCommand(ID_FILE_PRINT_SETUP, &CKelvane::OnFilePrintSetup);
    ConnectCommand(ID_CONNECT, &CKelvane::OnConnect);
    ConnectCommand(ID_DISCONNECT, &CKelvane::OnDisconnect);
    ConnectCommand(ID_APP_ABOUT, &CKelvane::OnAppAbout);
    ConnectCommand(ID_HELP_FINDER, &CKelvane::OnHelpFinder);
    ConnectCommand(ID_HELP, &CKelvane::OnHelpFinder);
    ConnectCommand(ID_ABOUT_ZARN, &CKelvane::OnAboutZarn);
    ConnectCommand(ID_OPTIONS, &CKelvane::OnOptions);
    // The instrument-memory, programming and adjustment commands exist only in QX50 mode.
    if (m_nInstrument == kQX50) {
        ConnectCommand(ID_STARTING_ASSISTANT, &CKelvane::OnStartingAssistant);
        ConnectCommand(ID_READ_MEMORIES, &CKelvane::OnReadMemories);
        ConnectCommand(ID_DELETE_MEMORIES, &CKelvane::OnDeleteMemories);
        if (m_qx50Dialogs.programming)
            ConnectCommand(ID_PROGRAM_QX50, &CKelvane::OnProgramQX50);
        if (m_qx50Dialogs.adjustment)
            ConnectCommand(ID_ADJUSTMENT, &CKelvane::OnAdjustment);
        // Commands whose dialogs this build does not hold are not offered at all.
        m_pMainFrame->Action(ID_READ_MEMORIES)->setVisible(bool(m_qx50Dialogs.readMemory));
        m_pMainFrame->Action(ID_DELETE_MEMORIES)->setVisible(bool(m_qx50Dialogs.eraseMemory));
        m_pMainFrame->Action(ID_PROGRAM_QX50)->setVisible(bool(m_qx50Dialogs.programming));
        m_pMainFrame->Action(ID_ADJUSTMENT)->setVisible(bool(m_qx50Dialogs.adjustment));
        m_pMainFrame->Action(ID_MAINTENANCE)->setVisible(bool(m_qx50Dialogs.adjustment));
    }
    // Called after the visibility changes above.
    m_pMainFrame->RestoreToolbar(false);

    m_pDocManager->RecentFiles().AttachToMenu(m_pMainFrame->FileMenu(),
                                              m_pMainFrame->RecentFilesAnchor());
    connect(&m_pDocManager->RecentFiles(), &CRecentFileList::OpenRequested, this,
            [this](const QString &path) { m_pDocManager->OpenDocumentFile(path, *m_pMainFrame); });
    connect(m_pMainFrame.get(), &CMainFrame::FilesDropped, this, [this](const QStringList &paths) {
        for (const QString &path : paths)
            m_pDocManager->OpenDocumentFile(path, *m_pMainFrame);
    });
    m_pDocManager->SetForeignFileHandler(
        [this](const QString &path) { return OfferOtherKind(path); });
    connect(m_pMainFrame.get(), &CMainFrame::CloseRequested, this,
            [this](bool *accept) { *accept = m_pDocManager->SaveAllModified(m_pMainFrame.get()); });
    // A direct connection, so the command states are right by the time Call returns.
    connect(m_pSession.get(), &CInstrumentSession::PortStateChanged, this,
            &CKelvane::UpdateCommandUI);
    // Queued: the port's name and device take calls of their own on the session, by which time
    // the port may have changed again.
    connect(
        m_pSession.get(), &CInstrumentSession::PortStateChanged, this,
        [this] { ShowConnection(m_pSession->IsOpen()); }, Qt::QueuedConnection);
    // The initial state comes from the port state read at construction.
    UpdateCommandUI();
}

void CKelvane::UpdateCommandUI()
{
    const bool open = m_pSession->IsOpen();
    m_pMainFrame->Action(ID_CONNECT)->setEnabled(!open);
    m_pMainFrame->Action(ID_DISCONNECT)->setEnabled(open);
    for (int id :
         {ID_PROGRAM_QX50, ID_READ_MEMORIES, ID_DELETE_MEMORIES, ID_MAINTENANCE, ID_ADJUSTMENT})
        if (m_pMainFrame->HasAction(id))
            m_pMainFrame->Action(id)->setEnabled(open);
}

QString CKelvane::PortText()
{
    QString name;
    // The name comes from the library on the session thread; the device is shown only when the
    // name parses to a port number, giving "name (device)".
    m_pSession->Call([&name] {
        if (const char *port = QX50CommGetPort())
            name = QString::fromUtf8(port);
        return 0;
    });
    const int port = CDlgConnexion::PortFromText(name);
    const QString device = port != 0 ? m_pSession->PortDevice(port) : QString();
    return device.isEmpty() ? name : QStringLiteral("%1 (%2)").arg(name, device);
}

void CKelvane::ShowConnection(bool open)
{
    if (!open) {
        // The model is cleared, so after the next opening the status shows only the port until the
        // instrument has been identified.
        m_connectedModel.clear();
        m_pMainFrame->SetConnectionStatus(tr("Not connected"));
        m_pMainFrame->statusBar()->showMessage(tr("Disconnected from the instrument."), 5000);
        return;
    }
    m_pMainFrame->SetConnectionStatus(
        m_connectedModel.isEmpty() ? PortText() : tr("%1 on %2").arg(m_connectedModel, PortText()));
}

void CKelvane::ProcessShellCommand(const QStringList &files)
{
    if (files.isEmpty()) {
        // In QX50 mode the new-document choice is the first thing the user sees, unless this
        // build can carry out neither of its choices.
        if (m_nInstrument == kQX50
                ? bool(m_qx50Dialogs.readMemory) || !m_pDocManager->FileTemplates().empty()
                : !m_pDocManager->FileTemplates().empty())
            OnFileNew();
        return;
    }
    for (const QString &file : files)
        m_pDocManager->OpenDocumentFile(file, *m_pMainFrame);
}

void CKelvane::RequestExit()
{
    // The window's close is queued, so whatever is running now finishes first; closing still goes
    // through CloseRequested and its save prompts.
    emit ExitRequested();
    if (m_pMainFrame.get())
        QMetaObject::invokeMethod(m_pMainFrame.get(), &QWidget::close, Qt::QueuedConnection);
}

bool CKelvane::SelectInstrument()
{
    int askUser = settings::ReadInt(settings::kPreferences, settings::kAskUser, 1);
    if (!IsStorableInstrument(m_nInstrument)) {
        m_nInstrument = kQX50;
        askUser = 1;
    }
    CDlgInstrChoix dialog(m_pMainFrame.get());
    // The dialog's buttons skip Undefined: kinds 6 and 7 are shown as 5 and 6, and the reverse
    // mapping is at the line where the choice is read back.
    dialog.m_nRadio = m_nInstrument >= kQX61R15 ? m_nInstrument - 1 : m_nInstrument;
    dialog.m_bDoNotAsk = askUser == 0 ? 1 : 0;
    // On cancel or with no button chosen, nothing is stored and m_nInstrument keeps its value,
    // which may have been reset to QX50 above.
    if (RunModal(dialog) != QDialog::Accepted || dialog.m_nRadio < 0)
        return false;
    m_nInstrument = dialog.m_nRadio >= 5 ? dialog.m_nRadio + 1 : dialog.m_nRadio;
    settings::WriteInt(settings::kPreferences, settings::kInstrument, m_nInstrument);
    settings::WriteInt(settings::kPreferences, settings::kAskUser, dialog.m_bDoNotAsk ? 0 : 1);
    return true;
}

void CKelvane::OnInstrumentSelection()
{
    const InstrumentType old = m_nInstrument;
    SelectInstrument();
    // A choice within the same family takes effect at once; only a change of family needs the
    // restart.
    if (m_nInstrument == old || IsQX6xType(old) == IsQX6xType(m_nInstrument))
        return;
    // The templates, menus and toolbars of the other kind come with the next start.
    m_nInstrument = old;
    if (MessageBoxId(m_pMainFrame.get(), UiString::RestartNeeded, QMessageBox::NoIcon,
                     QMessageBox::Yes | QMessageBox::No) == QMessageBox::Yes)
        RequestExit();
}

void CKelvane::ShowLinkError(int32_t code)
{
    MessageBoxText(m_pMainFrame.get(), m_pSession->ErrorText(code), 0, QMessageBox::Warning);
}

int CKelvane::ConnectInstrument()
{
    // The result is 0 when just opened, 1 when already open and -1 on failure or cancel. The
    // status names the model only on 0 with the port actually open.
    const int result = OpenInstrument();
    if (result == 0 && m_pSession->IsOpen()) {
        m_connectedModel = QString::fromLatin1(GetInstrumentName(m_nInstrument));
        ShowConnection(true);
        m_pMainFrame->statusBar()->showMessage(
            tr("Connected to the %1 on %2.").arg(m_connectedModel, PortText()), 5000);
    }
    return result;
}

int CKelvane::OpenInstrument()
{
    // Defaults are 19200 baud and port 1; being already open returns 1 before any dialog.
    int baud = settings::ReadInt(settings::kComm, settings::kBaudRate, 19200);
    int port = settings::ReadInt(settings::kComm, settings::kPort, 1);
    if (m_pSession->IsOpen())
        return 1;

    CDlgConnexion dialog(m_pMainFrame.get());
    dialog.m_nSpeed = SpeedIndex(baud);
    if (port >= 1 && port <= 8)
        dialog.m_strPort = QStringLiteral("COM%1").arg(port);
    std::array<QString, 8> shown;
    // shown keeps the devices as offered, so changes can be spotted after the dialog closes.
    for (int n = 1; n <= 8; ++n)
        shown[static_cast<size_t>(n - 1)] = m_pSession->PortDevice(n);
    dialog.m_strDevices = shown;
    if (RunModal(dialog) != QDialog::Accepted)
        return -1;

    static constexpr int kRates[] = {4800, 9600, 19200};
    // A speed outside 0..2 keeps the stored rate, and a port text that does not parse keeps the
    // stored port.
    if (dialog.m_nSpeed >= 0 && dialog.m_nSpeed <= 2)
        baud = kRates[dialog.m_nSpeed];
    if (const int chosen = CDlgConnexion::PortFromText(dialog.m_strPort))
        port = chosen;
    settings::WriteInt(settings::kComm, settings::kBaudRate, baud);
    settings::WriteInt(settings::kComm, settings::kPort, port);
    // Only a device the user changed is remembered: one the environment gives stays out of the
    // settings, and goes on following the environment. The device of the port opened now is
    // remembered once it has opened.
    const auto changedDevice = [&](int n) -> std::optional<QString> {
        if (n < 1 || n > 8)
            return std::nullopt;
        const QString &device = dialog.m_strDevices[static_cast<size_t>(n - 1)];
        if (device == shown[static_cast<size_t>(n - 1)])
            return std::nullopt;
        return device;
    };
    // Every changed device is used for this run, but only those of other ports are stored now; the
    // opened port's device is stored once opening succeeds.
    for (int n = 1; n <= 8; ++n) {
        const std::optional<QString> device = changedDevice(n);
        if (!device)
            continue;
        if (n != port)
            settings::WritePortDevice(n, *device);
        m_pSession->SetPortDevice(n, *device);
    }

    // An adapter whose stable name changed (another driver, another udev) is found again by its
    // serial number.
    if (port >= 1 && port <= 8) {
        const QString device = m_pSession->PortDevice(port);
        const QString found = CDlgConnexion::FindDevice(device);
        if (found != device)
            m_pSession->SetPortDevice(port, found);
    }
    // Open returns 0 on success and otherwise an error code whose text ErrorText gives.
    const int32_t opened = m_pSession->Open(port, baud);
    if (opened != 0) {
        QString text = m_pSession->ErrorText(opened);
        // A port or rate edited by hand into the settings leaves the dialog without a choice.
        if (port < 1 || port > 8)
            text += tr("\n\nNo serial port is chosen. Choose one of COM1 to COM8 in "
                       "the connection dialog.");
        else if (SpeedIndex(baud) < 0)
            text += tr("\n\nNo line rate is chosen. Choose 4800, 9600 or 19200 baud in "
                       "the connection dialog.");
        else if (opened == QX50_ERR_NO_INSTRUMENT)
            text += tr("\n\n%1: check that the instrument is switched on and connected "
                       "to this device, "
                       "and that its line rate is the one chosen (%2 baud).")
                        .arg(m_pSession->PortDevice(port))
                        .arg(baud);
        // A device that did not open is not the user's choice from now on.
        if (port >= 1 && port <= 8 && changedDevice(port))
            m_pSession->SetPortDevice(port, settings::ReadPortDevice(port));
        MessageBoxText(m_pMainFrame.get(), text, 0, QMessageBox::Warning);
        return -1;
    }
    if (const std::optional<QString> device = changedDevice(port))
        settings::WritePortDevice(port, *device);
    // The status field says the port is open as soon as the toolbar does: a family instrument
    // lets the QX50 query below run into its time-out before it is identified.
    ShowConnection(true);

    // When the query fails, pp becomes 0, which matches none of the PP constants, so
    // identification falls through to the model text.
    const int32_t pp = m_pSession->Call([] {
        int32_t value = 0;
        if (QX50GetPP(&value) != 0) {
            value = 0;
            QX50Output("CL_ERR");
        }
        return value;
    });
    // A PP number that confirms the expected kind ends here without a full identification.
    if ((pp == kPPQX61R15 && m_nInstrument == kQX61R15) ||
        (pp == kPPQX62R15 && m_nInstrument == kQX62R15) ||
        (pp == kPPQX50 && !IsQX6xType(m_nInstrument)))
        return 0;

    // Zero-filled, so each field stays terminated even if the library writes less.
    char maker[21] = {}, model[21] = {}, serial[21] = {}, version[5] = {};
    const int32_t identified =
        m_pSession->Call([&] { return QX50GetId(maker, model, serial, version); });
    if (identified != 0) {
        ShowLinkError(identified);
        return -1;
    }
    const InstrumentType found = InstrumentFromIdentity(model, pp);
    if (found == m_nInstrument)
        return 0;

    const auto closePort = [this] {
        const int32_t closed = m_pSession->Call([] { return QX50CommClose(); });
        if (closed != 0)
            ShowLinkError(closed);
    };
    const QString expected = QString::fromLatin1(GetInstrumentName(m_nInstrument));
    // An unrecognised model can still be accepted: Yes keeps the port open and returns 0 as if the
    // kind matched.
    if (found == kUndefined) {
        const QString text = FormatMessage(AppString(UiString::TypeUnresolved),
                                           {expected, QString::fromUtf8(model)});
        if (MessageBoxText(m_pMainFrame.get(), text, StringNumber(UiString::TypeUnresolved),
                           QMessageBox::NoIcon,
                           QMessageBox::Yes | QMessageBox::No) == QMessageBox::Yes)
            return 0;
        closePort();
        return -1;
    }

    // Within one family, accepting switches this run to the found kind, so an expected QX61 with a
    // QX62 found becomes kQX62 and returns 0. Across families the port is closed either way; the
    // found kind is stored for the next start with the chooser shown; and the result is -1, so an
    // expected QX50 with a QX63 found stores 3.
    const QString text = FormatMessage(AppString(UiString::TypeUnexpected),
                                       {expected, QString::fromLatin1(GetInstrumentName(found))});
    const bool accepted =
        MessageBoxText(m_pMainFrame.get(), text, StringNumber(UiString::TypeUnexpected),
                       QMessageBox::NoIcon, QMessageBox::Yes | QMessageBox::No) == QMessageBox::Yes;
    if (!accepted)
        closePort();
    if (IsQX6xType(found) != IsQX6xType(m_nInstrument)) {
        // The other kind needs its own templates and menus: it takes effect at the next start,
        // and this run goes on with the kind it started with.
        if (accepted)
            closePort();
        settings::WriteInt(settings::kPreferences, settings::kInstrument, found);
        settings::WriteInt(settings::kPreferences, settings::kAskUser, 1);
        if (MessageBoxId(m_pMainFrame.get(), UiString::RestartNeeded, QMessageBox::NoIcon,
                         QMessageBox::Yes | QMessageBox::No) == QMessageBox::Yes)
            RequestExit();
        return -1;
    }
    m_nInstrument = found;
    return accepted ? 0 : -1;
}

void CKelvane::OnConnect()
{
    // Failures have already been reported inside; only the already-open case needs a message here.
    if (ConnectInstrument() == 1)
        MessageBoxId(m_pMainFrame.get(), UiString::AlreadyConnected, QMessageBox::Information);
}

void CKelvane::OnDisconnect()
{
    if (!m_pSession->IsOpen())
        MessageBoxId(m_pMainFrame.get(), UiString::AlreadyDisconnected, QMessageBox::Warning);
    const int32_t closed = m_pSession->Call([] { return QX50CommClose(); });
    if (closed != 0)
        ShowLinkError(closed);
}

bool CKelvane::OfferConnection()
{
    if (MessageBoxId(m_pMainFrame.get(), UiString::NotConnectedConnect, QMessageBox::Question,
                     QMessageBox::Yes | QMessageBox::No) != QMessageBox::Yes)
        return false;
    const int connected = ConnectInstrument();
    if (connected == 1)
        MessageBoxId(m_pMainFrame.get(), UiString::AlreadyConnected, QMessageBox::Information);
    // True when the port is open afterwards, whether just opened or already open.
    return connected >= 0;
}

void CKelvane::OnReadMemories()
{
    if (!m_qx50Dialogs.readMemory)
        return;
    const bool wasOpen = m_pSession->IsOpen();
    // wasOpen records whether the port was opened just for this reading.
    if (!wasOpen && !OfferConnection())
        return;
    const std::optional<MemoryChoice> choice = m_qx50Dialogs.readMemory(m_pMainFrame.get());
    // QX50RemLoc(0) is sent only when the port was opened here; the document is made only when the
    // dialog returned a choice.
    if (!wasOpen)
        m_pSession->Call([] { return QX50RemLoc(0); });
    if (choice)
        m_qx50Dialogs.newFromMemory(*choice);
}

void CKelvane::OnDeleteMemories()
{
    if (!m_qx50Dialogs.eraseMemory)
        return;
    if (!m_pSession->IsOpen() && !OfferConnection())
        return;
    m_qx50Dialogs.eraseMemory(m_pMainFrame.get());
    m_pSession->Call([] { return QX50RemLoc(0); });
}

void CKelvane::OnProgramQX50()
{
    m_qx50Dialogs.programming(m_pMainFrame.get());
}

void CKelvane::OnAdjustment()
{
    CDlgIdentification prompt(m_pMainFrame.get());
    if (RunModal(prompt) != QDialog::Accepted)
        return;
    const std::string code = prompt.m_strCode.toStdString();
    bool quitAndControl = false;
    // Each code that passes runs the adjustment dialog with its own flag; the result of the last
    // run decides whether the measurement dialog follows.
    if (CheckAccessCode1(code))
        quitAndControl = m_qx50Dialogs.adjustment(m_pMainFrame.get(), false);
    if (CheckAccessCode2(code))
        quitAndControl = m_qx50Dialogs.adjustment(m_pMainFrame.get(), true);
    m_pSession->Call([] { return QX50RemLoc(0); });
    if (!CheckAccessCode1(code) && !CheckAccessCode2(code))
        MessageBoxId(m_pMainFrame.get(), UiString::InvalidPassCode, QMessageBox::Warning);
    if (quitAndControl && m_qx50Dialogs.measurement) {
        m_qx50Dialogs.measurement(m_pMainFrame.get());
        m_pSession->Call([] { return QX50RemLoc(0); });
    }
}

void CKelvane::OnFileNew()
{
    // Family kinds go straight to the document templates. In QX50 mode choice 0 reads the
    // instrument memories and choice 1 makes a document from a template, and SetAvailable says
    // which of the two this build can carry out.
    if (IsQX6xType(m_nInstrument)) {
        m_pDocManager->OnFileNew(*m_pMainFrame);
        return;
    }
    CDlgFileNew dialog(m_pMainFrame.get());
    dialog.SetAvailable(bool(m_qx50Dialogs.readMemory), !m_pDocManager->FileTemplates().empty());
    if (RunModal(dialog) != QDialog::Accepted)
        return;
    if (dialog.m_nChoice == 0)
        OnReadMemories();
    else if (dialog.m_nChoice == 1)
        m_pDocManager->OnFileNew(*m_pMainFrame);
}

void CKelvane::OnFileOpen()
{
    m_pDocManager->OnFileOpen(*m_pMainFrame);
}

void CKelvane::OnFilePrintSetup()
{
    QPageSetupDialog dialog(&Printer(), m_pMainFrame.get());
    RunModal(dialog);
}

void CKelvane::OnStartingAssistant()
{
    CDlgMenuDemarrage dialog(m_pMainFrame.get());
    // A stored value that names neither choice would open the dialog with none selected.
    const int lastUse = settings::ReadInt(settings::kComm, settings::kLastUse, 0);
    // Any value other than 1 selects choice 0.
    dialog.m_nChoice = lastUse == 1 ? 1 : 0;
    if (RunModal(dialog) != QDialog::Accepted)
        return;
    settings::WriteInt(settings::kComm, settings::kLastUse, dialog.m_nChoice);
    settings::WriteInt(settings::kComm, settings::kAfficherDlg, dialog.m_bNoShow ? 0 : 1);
    if (dialog.m_nChoice == 1) {
        // Posted, so the assistant has closed before the Open dialog appears.
        QTimer::singleShot(0, m_pMainFrame->Action(ID_FILE_OPEN), &QAction::trigger);
    } else if (dialog.m_nChoice == 0) {
        OnConnect();
        // Posted like a menu command: it does nothing unless it is enabled, that is connected.
        QTimer::singleShot(0, m_pMainFrame->Action(ID_READ_MEMORIES), &QAction::trigger);
    }
}

void CKelvane::OnAppAbout()
{
    // Held while the library's name and revision are read on the session thread; Call pushes and
    // pops a cursor of its own inside it.
    QApplication::setOverrideCursor(Qt::WaitCursor);
    const ProjectRCVersion program = ProjectRCVersion::Program();
    const QString versionLine =
        AppString(UiString::Version) + u' ' + program.productVersion + QStringLiteral(" (") +
        FormatFixedVersion(program.fileVersionMS, program.fileVersionLS) + u')';
    char name[25] = {}, revision[10] = {};
    uint32_t high = 0, low = 0;
    m_pSession->Call([&] {
        QX50ComGetDllName(name, sizeof name);
        QX50ComGetDllRev(revision, sizeof revision);
        QX50ComGetDllRevBin(&high, &low);
        return 0;
    });
    const QString libraryLine = QString::fromUtf8(name) + u' ' + AppString(UiString::Version) +
                                u' ' + QString::fromUtf8(revision) + QStringLiteral(" (") +
                                FormatFixedVersion(high, low) + u')';
    QApplication::restoreOverrideCursor();
    // The dialog's instrument button calls OnAboutInstrument, which can open the port itself.
    CAboutDlg dialog(
        versionLine, program.legalCopyright, libraryLine, [this] { OnAboutInstrument(); },
        m_pMainFrame.get());
    RunModal(dialog);
}

void CKelvane::OnAboutInstrument()
{
    if (!m_pSession->IsOpen()) {
        if (MessageBoxId(m_pMainFrame.get(), UiString::NotConnectedConnect, QMessageBox::Question,
                         QMessageBox::Yes | QMessageBox::No) != QMessageBox::Yes)
            return;
        ConnectInstrument();
    }
    // Checked again because the user may have refused to connect, or the connection may have
    // failed.
    if (!m_pSession->IsOpen())
        return;
    // In QX50 mode a dialog this build holds replaces the plain identification text.
    if (m_nInstrument == kQX50 && m_qx50Dialogs.aboutInstrument) {
        m_qx50Dialogs.aboutInstrument(m_pMainFrame.get());
        return;
    }
    char maker[21] = {}, model[21] = {}, serial[21] = {}, version[5] = {};
    const int32_t identified =
        m_pSession->Call([&] { return QX50GetId(maker, model, serial, version); });
    if (identified != 0) {
        ShowLinkError(identified);
        return;
    }
    const QString text = QStringLiteral("\n%1 %2 \n%3 %4 \n%5 %6 \n%7 %8 \n")
                             .arg(AppString(UiString::Manufacturer), QString::fromUtf8(maker),
                                  AppString(UiString::Model), QString::fromUtf8(model),
                                  AppString(UiString::SerialNumber), QString::fromUtf8(serial),
                                  AppString(UiString::SoftVersion), QString::fromUtf8(version));
    ShowMessage(m_pMainFrame.get(),
                {StringNumber(UiString::AboutInstrument), text, QMessageBox::Information,
                 QMessageBox::Ok, AppString(UiString::AboutInstrument)});
}

void CKelvane::OnHelpFinder()
{
    // Both help commands go through the one shared help window; an empty anchor opens the start of
    // the guide.
    CHelpWindow::Show(m_pMainFrame.get(), QString());
}

void CKelvane::OnAboutZarn()
{
    CHelpWindow::Show(m_pMainFrame.get(), QStringLiteral("about-zarn"));
}

void CKelvane::OnOptions()
{
    CDlgOptions dialog(m_pMainFrame.get());
    dialog.m_nLanguage = language::StoredChoice();
    // Only an accepted dialog stores the new choice.
    if (RunModal(dialog) == QDialog::Accepted)
        language::StoreChoice(static_cast<language::Choice>(dialog.m_nLanguage));
}
