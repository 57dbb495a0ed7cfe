// SPDX-License-Identifier: GPL-3.0-or-later
#include "qx6x/ui/qx6x_frame.h"

#include "common/codepage.h"
#include "framework/clipboard_formats.h"
#include "framework/commands.h"
#include "framework/document_text.h"
#include "framework/instrument_session.h"
#include "framework/message_box.h"
#include "framework/modal.h"
#include "framework/services.h"
#include "framework/window_layout.h"
#include "print/description_print.h"
#include "qx6x/burst.h"
#include "qx6x/clipboard.h"
#include "qx6x/qx6x.h"
#include "qx6x/qx6x_link.h"
#include "qx6x/rep.h"
#include "qx6x/ui/burst_statistics.h"
#include "qx6x/ui/config_emettre.h"
#include "qx6x/ui/config_sheet.h"
#include "qx6x/ui/configuration_transfer.h"
#include "qx6x/ui/qx6x_commands_table.h"
#include "qx6x/ui/qx6x_document.h"
#include "qx6x/ui/qx6x_list_view.h"
#include "qx6x/ui/qx6x_tree_view.h"

#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QMenu>
#include <QMimeData>
#include <QPrintDialog>
#include <QPrintPreviewDialog>
#include <QPrintPreviewWidget>
#include <QPrinter>
#include <QResizeEvent>
#include <QSplitter>
#include <QToolBar>
#include <QVBoxLayout>
#include <algorithm>
#include <memory>

namespace {

// The tree's width in pixels while no width has been saved.
constexpr int kTreeWidth = 200;
// One key for all family windows, so a width set in one window applies to the others.
const QString kTreeWidthKey = QStringLiteral("QX6x/TreeWidth");

// Only the family's own format counts: plain text on the clipboard does not enable Paste.
bool ClipboardOffersElements()
{
    const QMimeData *data = QApplication::clipboard()->mimeData();
    return data && data->hasFormat(ClipboardFormatQX6x());
}

}  // namespace

// The tree and the list share the splitter. The list is given the tree and the instrument
// function, so it can follow the tree's current folder and describe its rows for the selected
// instrument.
CQX6xFrame::CQX6xFrame(CQX6xDocument *document, std::shared_ptr<const CQX6xContext> context,
                       QWidget *parent)
    : CMDIChildFrame(document, 129, parent), m_document(document), m_context(std::move(context)),
      m_splitter(new QSplitter(Qt::Horizontal))
{
    setObjectName(QStringLiteral("CQX6xFrame"));
    m_tree = new CQX6xTreeView(document, m_splitter);
    m_list = new CQX6xListView(document, m_tree, m_context->instrument, m_splitter);
    m_tree->resize(142, 100);
    m_list->resize(142, 100);
    m_splitter->setChildrenCollapsible(false);
    // The list, not the tree, takes the extra width when the splitter grows.
    m_splitter->setStretchFactor(1, 1);
    m_splitter->setSizes({kTreeWidth, 560});
    setWidget(m_splitter);
    resize(760, 420);
    // Where the user leaves the splitter is the tree's width from then on, in every window.
    connect(m_splitter, &QSplitter::splitterMoved, this,
            [this] { layout::Write(kTreeWidthKey, m_splitter->sizes().value(0)); });

    // The title shows " *" while the document holds changes that are not saved.
    disconnect(document, &CDocument::TitleChanged, this, nullptr);
    // Any connection of these two signals to this frame made before is dropped, so that
    // UpdateTitle alone sets the title.
    disconnect(document, &CDocument::ModifiedChanged, this, nullptr);
    connect(document, &CDocument::TitleChanged, this, &CQX6xFrame::UpdateTitle);
    connect(document, &CDocument::ModifiedChanged, this, &CQX6xFrame::UpdateTitle);
    UpdateTitle();

    // A change of selection in either view re-emits CommandStateChanged, which CQX6xCommands
    // connects to UpdateCommandUI.
    connect(m_tree, &CQX6xTreeView::SelectionChanged, this, &CQX6xFrame::CommandStateChanged);
    connect(m_list, &CQX6xListView::SelectionChanged, this, &CQX6xFrame::CommandStateChanged);
    connect(m_tree, &CQX6xTreeView::ContextMenuRequested, this,
            [this](const QPoint &pos) { ShowContextMenu(Source::Tree, pos); });
    connect(m_list, &CQX6xListView::ContextMenuRequested, this,
            [this](const QPoint &pos) { ShowContextMenu(Source::List, pos); });
    connect(m_list, &CQX6xListView::EditConfigurationRequested, this,
            &CQX6xFrame::EditConfiguration);
    // Without services there is no port signal, and PortOpen stays false, so the instrument
    // commands stay disabled.
    if (CServices *services = m_context->services)
        connect(&services->Session(), &CInstrumentSession::PortStateChanged, this,
                &CQX6xFrame::CommandStateChanged);
    // The first top-level item is made current and the tree takes the focus, so FocusSource starts
    // as Tree.
    m_tree->setCurrentItem(m_tree->topLevelItem(0));
    m_tree->setFocus();
}

// For a 760-pixel splitter with no width saved the tree gets 200 and the list 560. With 900 saved
// and a 500-pixel splitter the tree gets 490 and the list 10.
void CQX6xFrame::resizeEvent(QResizeEvent *event)
{
    CMDIChildFrame::resizeEvent(event);
    // The tree keeps the width the user last gave it, else its usual width; the list takes the
    // rest.
    const int total = m_splitter->width();
    const int chosen = layout::Read(kTreeWidthKey).toInt();
    const int tree = std::min(chosen > 0 ? chosen : kTreeWidth, total - 10);
    m_splitter->setSizes({tree, std::max(total - tree, 10)});
}

void CQX6xFrame::UpdateTitle()
{
    setWindowTitle(m_document->GetTitle() +
                   (m_document->IsModified() ? QStringLiteral(" *") : QString()));
}

// Only the list widget itself having the focus counts; the focus anywhere else, even outside this
// window, means the tree.
CQX6xFrame::Source CQX6xFrame::FocusSource() const
{
    return m_list->hasFocus() ? Source::List : Source::Tree;
}

CRep *CQX6xFrame::CurrentFolder() const
{
    return m_tree->CurrentFolder();
}

// False without services, as well as when the session's port is closed.
bool CQX6xFrame::PortOpen() const
{
    return m_context->services && m_context->services->Session().IsOpen();
}

// With the list as source, its selected rows are used when there are any; otherwise the tree's
// selected element, or none. For example, opened from the list with no rows selected, the command
// acts on the tree's element.
std::vector<CObjQX6x *> CQX6xFrame::Targets(Source source) const
{
    if (source == Source::List)
        if (auto rows = m_list->SelectedElements(); !rows.empty())
            return rows;
    if (CObjQX6x *selected = m_tree->SelectedElement())
        return {selected};
    return {};
}

// The tree's selected element is preferred when it is a configuration. Otherwise the first
// configuration among the list's selected rows is taken, but only when the list is the source or
// shows the contents of a folder.
CQX6x *CQX6xFrame::ConcernedConfiguration(Source source) const
{
    if (auto *configuration = dynamic_cast<CQX6x *>(m_tree->SelectedElement()))
        return configuration;
    if (source == Source::List || m_list->CurrentLayout() == CQX6xListView::Layout::FolderContents)
        for (CObjQX6x *row : m_list->SelectedElements())
            if (auto *configuration = dynamic_cast<CQX6x *>(row))
                return configuration;
    return nullptr;
}

// Only these three depend on the context; an empty function hides the command, and every other
// command is always offered.
bool CQX6xFrame::IsOffered(int id) const
{
    switch (id) {
    case ID_READ_BURSTS: return bool(m_context->readBursts);
    case ID_ERASE_BURSTS: return bool(m_context->eraseBursts);
    case ID_GRAPH_VIEW: return bool(m_context->openGraph);
    default: return true;
    }
}

// Decides every command from the targets of the given source, so the main window's menu and each
// context menu can disagree when the tree and the list hold different selections.
bool CQX6xFrame::IsEnabled(int id, Source source) const
{
    if (!IsOffered(id))
        return false;
    const auto targets = Targets(source);
    const CObjQX6x *root = &m_document->Doc().Root();
    const bool holdsRoot = std::find(targets.begin(), targets.end(), root) != targets.end();
    switch (id) {
    case ID_RENAME: return targets.size() == 1;
    // The root folder belongs to the document: it is neither cut nor deleted.
    case ID_EDIT_CUT:
    case ID_EDIT_DELETE: return !targets.empty() && !holdsRoot;
    // Copying from the list is allowed only while it shows a folder's contents.
    case ID_EDIT_COPY:
        return !targets.empty() &&
               (source == Source::Tree ||
                m_list->CurrentLayout() == CQX6xListView::Layout::FolderContents);
    case ID_EDIT_PASTE: return ClipboardOffersElements();
    case ID_NEW_FOLDER:
    case ID_NEW_CONFIGURATION: return true;
    case ID_EDIT_CONFIGURATION:
        // From the tree only its own selected element counts; from the list the choice of
        // ConcernedConfiguration applies.
        return source == Source::Tree ? dynamic_cast<CQX6x *>(m_tree->SelectedElement()) != nullptr
                                      : ConcernedConfiguration(source) != nullptr;
    case ID_SEND_PROGRAMMING:
        // With configuration memories the dialog picks from the current folder, so a configuration
        // need not be selected; without them there must be one to send.
        return PortOpen() && (HasConfigurationMemories(m_context->instrument()) ||
                              ConcernedConfiguration(Source::List) != nullptr);
    case ID_READ_PROGRAMMING:
    case ID_READ_BURSTS:
    case ID_ERASE_BURSTS: return PortOpen();
    // The graph needs at least one burst in the current folder.
    case ID_GRAPH_VIEW: return CurrentFolder()->CountBursts() > 0;
    // Any id not handled here is disabled.
    default: return false;
    }
}

// Runs nothing that IsEnabled refuses, so every case below can rely on the conditions checked
// there.
void CQX6xFrame::Run(int id, Source source)
{
    if (!IsEnabled(id, source))
        return;
    switch (id) {
    case ID_RENAME:
        // From the list the name is first edited in place; if that is not possible, or the tree is
        // the source, the tree starts renaming the first target.
        if (source != Source::List || !m_list->EditSelectedName())
            m_tree->StartRename(Targets(source).front());
        break;
    // Cut is a copy followed by a removal of the same targets; the result of the removal is not
    // checked.
    case ID_EDIT_CUT: {
        const auto targets = Targets(source);
        Copy(targets);
        m_document->RemoveElements(targets);
        break;
    }
    case ID_EDIT_COPY: Copy(Targets(source)); break;
    case ID_EDIT_PASTE: Paste(); break;
    case ID_EDIT_DELETE: Delete(source); break;
    case ID_NEW_FOLDER:
        // NewFolder refuses a folder deeper than CRep::kMaxDepth, and the user is told the limit.
        if (!m_document->Doc().NewFolder(*CurrentFolder()))
            MessageBoxText(this, tr("Folders cannot nest more than %1 deep.").arg(CRep::kMaxDepth),
                           0, QMessageBox::Warning);
        break;
    case ID_NEW_CONFIGURATION: m_document->Doc().NewConfiguration(*CurrentFolder()); break;
    case ID_EDIT_CONFIGURATION: EditConfiguration(ConcernedConfiguration(source), 0); break;
    case ID_SEND_PROGRAMMING: SendProgramming(source); break;
    case ID_READ_PROGRAMMING: ReadProgramming(); break;
    case ID_READ_BURSTS: m_context->readBursts(this, *m_document, *CurrentFolder()); break;
    case ID_ERASE_BURSTS: m_context->eraseBursts(this); break;
    case ID_GRAPH_VIEW: m_context->openGraph(*m_document, *CurrentFolder()); break;
    default: break;
    }
    // The states of the commands are refreshed after every command that ran.
    emit CommandStateChanged();
}

// The clipboard gets the elements twice: in the family's own format for Paste, and as text for
// other programs. The QByteArray takes the payload's size, so zero bytes within it are kept, and
// the clipboard takes ownership of the QMimeData.
void CQX6xFrame::Copy(const std::vector<CObjQX6x *> &elements)
{
    const std::vector<const CObjQX6x *> copied(elements.begin(), elements.end());
    auto *data = new QMimeData;
    const std::string payload = EncodeClipboardElements(copied);
    data->setData(ClipboardFormatQX6x(), QByteArray(payload.data(), qsizetype(payload.size())));
    data->setText(FromDoc(ClipboardText(copied, m_context->instrument())));
    QApplication::clipboard()->setMimeData(data);
}

// A clipboard without the family format yields an empty payload, and the document's Paste decides
// what that gives; any failure is shown with the core's reason.
void CQX6xFrame::Paste()
{
    const QMimeData *data = QApplication::clipboard()->mimeData();
    if (!data)
        return;
    const QByteArray payload = data->data(ClipboardFormatQX6x());
    // The payload is decoded into new elements before any is added: a folder pasted into
    // itself, or into one of its own folders, arrives as a copy.
    std::string error;
    if (!m_document->Doc().Paste(std::string_view(payload.constData(), size_t(payload.size())),
                                 *CurrentFolder(), error))
        MessageBoxText(this, QString::fromStdString(error), 0, QMessageBox::Warning);
}

// Run only gets here after IsEnabled found targets, so front() has an element. The question names
// the count for several elements, otherwise the kind and name of the single one, and No is the
// default button.
void CQX6xFrame::Delete(Source source)
{
    const auto targets = Targets(source);
    QString question;
    if (targets.size() > 1) {
        question =
            tr("Please confirm that you want to delete these %1 elements").arg(targets.size());
    } else {
        const CObjQX6x *element = targets.front();
        const QString name = FromDoc(element->name);
        if (dynamic_cast<const CRep *>(element))
            question = tr("Please confirm that you want to delete folder \"%1\"").arg(name);
        else if (dynamic_cast<const CQX6x *>(element))
            question = tr("Please confirm that you want to delete configuration \"%1\"").arg(name);
        else
            question = tr("Please confirm that you want to delete burst \"%1\"").arg(name);
    }
    if (MessageBoxText(this, question, 0, QMessageBox::Warning, QMessageBox::Yes | QMessageBox::No,
                       QMessageBox::No) == QMessageBox::Yes)
        m_document->RemoveElements(targets);
}

// A null configuration is ignored. The document is marked changed only when the sheet is accepted;
// page is the page the sheet opens on.
void CQX6xFrame::EditConfiguration(CQX6x *configuration, int page)
{
    if (!configuration)
        return;
    CConfigQX6X sheet(*configuration, m_context->instrument(), page, this);
    if (RunModal(sheet) == QDialog::Accepted)
        m_document->Changed();
}

// Without configuration memories, the one configuration chosen by ConcernedConfiguration is sent
// directly, and nothing happens if there is none; otherwise a dialog assigns the slots first.
void CQX6xFrame::SendProgramming(Source source)
{
    CInstrumentSession &session = m_context->services->Session();
    const InstrumentType type = m_context->instrument();
    if (!HasConfigurationMemories(type)) {
        if (CQX6x *configuration = ConcernedConfiguration(Source::List))
            ::SendProgramming(this, session, *configuration);
        return;
    }
    // Presets: the configurations among the selected rows while the list shows a folder,
    // otherwise those of the current folder; six at most either way.
    std::vector<CQX6x *> presets;
    const auto rows =
        source == Source::List || m_list->CurrentLayout() == CQX6xListView::Layout::FolderContents
            ? m_list->SelectedElements()
            : std::vector<CObjQX6x *>();
    CRep *folder = CurrentFolder();
    if (!rows.empty()) {
        for (CObjQX6x *row : rows)
            if (auto *configuration = dynamic_cast<CQX6x *>(row))
                presets.push_back(configuration);
    } else {
        for (std::size_t i = 0; i < folder->GetCount(); ++i)
            if (auto *configuration = dynamic_cast<CQX6x *>(folder->GetAt(i)))
                presets.push_back(configuration);
    }
    // Only the first kConfigurationMemories are kept, in row or folder order; a shorter list is
    // left as it is.
    presets.resize(std::min<std::size_t>(presets.size(), kConfigurationMemories));
    CConfigEmettreQX62_QX64 dialog(*folder, presets, this);
    if (RunModal(dialog) != QDialog::Accepted)
        return;
    // Nothing is sent if the dialog is cancelled; otherwise it is sent to the slots the dialog
    // returns.
    SendProgrammingToSlots(this, session, dialog.Slots());
}

void CQX6xFrame::ReadProgramming()
{
    ::ReadProgramming(this, m_context->services->Session(), m_context->instrument(),
                      m_document->Doc(), *CurrentFolder());
}

// The statistics option is offered only when the element has statistics text. makeJob reads
// m_printStatistics each time it runs, so the job reflects the option's state at that moment.
void CQX6xFrame::Print(bool preview)
{
    const CObjQX6x *element = m_tree->SelectedElement();
    if (!element || !m_context->services)
        return;
    const bool hasStatistics = !DescriptionStatisticsText(*element).empty();
    const auto makeJob = [this, element, hasStatistics] {
        std::string text = Cp1252ToUtf8(element->GetDescription(m_context->instrument()));
        if (hasStatistics && m_printStatistics)
            text += DescriptionStatisticsText(*element);
        return std::make_unique<CDescriptionPrintJob>(m_document->GetTitle().toStdString(),
                                                      Cp1252ToUtf8(CurrentFolder()->name), text);
    };
    QPrinter &printer = m_context->services->Printer();
    if (preview) {
        QPrintPreviewDialog dialog(&printer, this);
        if (hasStatistics)
            if (auto *bar = dialog.findChild<QToolBar *>()) {
                QAction *statistics = bar->addAction(tr("Statistics"));
                statistics->setObjectName(QStringLiteral("printStatistics"));
                statistics->setCheckable(true);
                statistics->setChecked(m_printStatistics);
                statistics->setToolTip(tr("Print the statistics of the measurements"));
                connect(statistics, &QAction::toggled, &dialog, [this, &dialog](bool on) {
                    m_printStatistics = on;
                    if (auto *pages = dialog.findChild<QPrintPreviewWidget *>())
                        pages->updatePreview();
                });
            }
        // makeJob is captured by reference; this is sound because the dialog runs modally within
        // this function's scope.
        connect(&dialog, &QPrintPreviewDialog::paintRequested, this, [&makeJob](QPrinter *device) {
            const auto job = makeJob();
            PreparePages(*device, *job);
            PrintPages(*device, *job);
        });
        RunModal(dialog);
        return;
    }
    QPrintDialog dialog(&printer, this);
    QCheckBox *statistics = nullptr;
    if (hasStatistics) {
        // The check box sits on an extra tab of the print dialog.
        auto *options = new QWidget;
        options->setWindowTitle(tr("Statistics"));
        statistics = new QCheckBox(tr("Print the statistics of the measurements"), options);
        statistics->setObjectName(QStringLiteral("printStatistics"));
        statistics->setChecked(m_printStatistics);
        (new QVBoxLayout(options))->addWidget(statistics);
        dialog.setOptionTabs({options});
    }
    // A cancelled print dialog leaves m_printStatistics as it was.
    if (RunModal(dialog) != QDialog::Accepted)
        return;
    if (statistics)
        m_printStatistics = statistics->isChecked();
    const auto job = makeJob();
    PreparePages(printer, *job);
    // A negative result from PrintPages is taken as a failure of the printer.
    if (PrintPages(printer, *job) < 0)
        MessageBoxText(this, tr("The printer could not be used. Check it, then print again."), 0,
                       QMessageBox::Warning);
}

void CQX6xFrame::ShowContextMenu(Source source, const QPoint &globalPos)
{
    // Owned by the top-level window, as the views' menus have always been.
    QMenu menu(window());
    // The menu lives on the stack; exec blocks until an entry is chosen or the menu closes, and
    // the menu is deleted on return.
    FillContextMenu(menu, source);
    menu.exec(globalPos);
}

// Builds the menu from the shared table, leaving Rename out of the list's menu and the commands
// that are not offered. No separator is added first or twice in a row, and a trailing one is
// removed. For example, with none of the three burst and graph commands offered, the separator
// after "Read programming" stays, the next one is skipped, and the last one is removed at the end.
void CQX6xFrame::FillContextMenu(QMenu &menu, Source source)
{
    for (const QX6xCommandText &entry : QX6xContextMenuEntries()) {
        if (source == Source::List && entry.id == ID_RENAME)
            continue;
        if (entry.id == 0) {
            if (!menu.actions().isEmpty() && !menu.actions().last()->isSeparator())
                menu.addSeparator();
            continue;
        }
        if (!IsOffered(entry.id))
            continue;
        // The shortcut comes from the English text: a translation may rename the keys.
        const QString english = QString::fromUtf8(entry.text);
        // The tab is looked for in the English text, while the label shows the translated text
        // before its tab.
        const qsizetype tab = english.indexOf(u'\t');
        QAction *action = menu.addAction(tr(entry.text).section(u'\t', 0, 0));
        if (tab >= 0)
            action->setShortcut(QKeySequence(english.mid(tab + 1)));
        action->setStatusTip(tr(entry.statusTip));
        // The state is computed once, when the menu opens.
        action->setEnabled(IsEnabled(entry.id, source));
        // The source captured here is the view the menu came from, not whichever view has the
        // focus when the entry is chosen.
        connect(action, &QAction::triggered, this,
                [this, id = entry.id, source] { Run(id, source); });
    }
    if (!menu.actions().isEmpty() && menu.actions().last()->isSeparator())
        menu.removeAction(menu.actions().last());
}
