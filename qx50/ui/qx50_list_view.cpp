// SPDX-License-Identifier: GPL-3.0-or-later
#include "qx50/ui/qx50_list_view.h"

#include "common/codepage.h"
#include "common/string_table.h"
#include "framework/column_repaint.h"
#include "framework/document_text.h"
#include "framework/message_box.h"
#include "framework/modal.h"
#include "framework/services.h"
#include "framework/strings.h"
#include "framework/window_layout.h"
#include "qx50/ui/dlg_commentaire.h"
#include "qx50/ui/invalid_codes.h"
#include "qx50/ui/qx50_document.h"
#include "qx50/ui/qx50_tree_view.h"
#include "qx50/ui/tests_clipboard.h"

#include <QContextMenuEvent>
#include <QHeaderView>
#include <QMenu>
#include <algorithm>

namespace {

// Keys shared by every window of this kind: the column widths, the last clicked sort column and
// the number of clicks that reach its sort state.
const QString kColumnsKey = QStringLiteral("QX50/Columns");
const QString kSortColumnKey = QStringLiteral("QX50/SortColumn");
const QString kSortClicksKey = QStringLiteral("QX50/SortClicks");

// title is a string number passed to AppString; widthTemplate is sample text whose width in the
// list's font sets the column's first width.
struct ColumnInfo {
    int title;
    const char *widthTemplate;  // Windows-1252
};

// One entry per list column in column order; the constructor reads entries by column index, so the
// order must match the model's columns.
const ColumnInfo kColumns[kListColumnCount] = {
    {136, "Objet MM"},
    {138, "TestXX"},
    {154, "MM,MMMX"},
    {155, "MMMMM"},
    {156, "AselfiqueXX"},
    {157, "00,000 HautXX"},
    {158, "00,000 HautXX"},
    {159, "00,0 \xB0"
          "CXX"},
    {160, "00,0 \xB0"
          "CXX"},
    {161, "Mesur\xE9"
          "eXXX"},
    {162, "MetalMM"},
    {163, "0,00 e-3XX"},
    {169, "000000000000000XX"},
};

// The threshold (1 or 2) a column shows, 0 for the other columns.
int ThresholdOf(int column)
{
    // Columns 5 and 6 sort through TestSort's threshold mode instead of the plain ascending and
    // descending toggle of the other columns.
    return column == 5 ? 1 : column == 6 ? 2 : 0;
}

QStringList Titles()
{
    QStringList titles;
    for (const ColumnInfo &c : kColumns)
        titles << AppString(static_cast<StringId>(c.title));
    return titles;
}

}  // namespace

CQX50ListView::CQX50ListView(CQX50Document *document, CQX50TreeView *tree, QWidget *parent)
    : QTreeView(parent), m_document(document), m_tree(tree),
      m_model(new CQX50ListModel(Titles(), this))
{
    setObjectName(QStringLiteral("CQX50ListView"));
    PaintColumnResizesAtOnce(*this);
    setModel(m_model);
    setAccessibleName(tr("Tests of the selected object"));
    setRootIsDecorated(false);
    setItemsExpandable(false);
    setUniformRowHeights(true);
    setAllColumnsShowFocus(true);
    setSelectionMode(QAbstractItemView::ExtendedSelection);
    setSelectionBehavior(QAbstractItemView::SelectRows);
    const QStringList titles = Titles();
    header()->setSectionsClickable(true);
    header()->setSortIndicatorShown(false);
    header()->setStretchLastSection(true);
    // Wide enough for the longest text a column shows, and for its title.
    const QFontMetrics metrics(font());
    const QFontMetrics headerMetrics(header()->font());
    for (int c = 0; c < int(kListColumnCount); ++c) {
        const int text = metrics.horizontalAdvance(FromDoc(kColumns[c].widthTemplate));
        const int title = headerMetrics.horizontalAdvance(titles[c]) +
                          2 * style()->pixelMetric(QStyle::PM_HeaderMargin);
        // The wider of sample text and title wins; column 0 also carries the test icon, so it adds
        // the icon width and 8 pixels, while other columns add 12 pixels.
        setColumnWidth(c, std::max(text, title) + (c == 0 ? iconSize().width() + 8 : 12));
    }
    // The widths the user gave the columns last; the last column takes what room is left.
    layout::RestoreColumnWidths(kColumnsKey, *header());
    connect(header(), &QHeaderView::sectionResized, this, [this](int column) {
        // Resizes of the last column are not stored, since it stretches with the window rather
        // than taking a width from the user.
        if (column + 1 < int(kListColumnCount))
            layout::StoreColumnWidths(kColumnsKey, *header());
    });
    connect(header(), &QHeaderView::sectionClicked, this, &CQX50ListView::SortByColumn);
    connect(selectionModel(), &QItemSelectionModel::selectionChanged, this,
            &CQX50ListView::CommandStateChanged);
    // Activating a row runs Comment, which IsEnabled allows only with exactly one row selected.
    connect(this, &QAbstractItemView::activated, this, [this] { Run(Comment); });
    connect(m_tree, &CQX50TreeView::ObjectSelected, this, [this] { Refill(); });
    Refill();
    // A new window opens sorted as the user sorted last, by as many clicks as it took.
    bool known = false;
    const int column = layout::Read(kSortColumnKey).toInt(&known);
    // The stored clicks are replayed, clamped to 1..4, so the new window reaches the same sort
    // state; a missing or out-of-range column leaves document order.
    if (known && column >= 0 && column < int(kListColumnCount))
        for (int click = std::clamp(layout::Read(kSortClicksKey).toInt(), 1, 4); click > 0; --click)
            Sort(column);
}

void CQX50ListView::OnFilePrintPreview()
{
    if (m_document)
        m_printing.Preview(window(), m_document->Services().Printer(), printTarget());
}

void CQX50ListView::OnFilePrint()
{
    if (m_document)
        m_printing.Print(window(), m_document->Services().Printer(), printTarget());
}

CQX50PrintTarget CQX50ListView::printTarget() const
{
    // The title and the object are the ones the list shows now, so printing follows the tree's
    // selection.
    return {&m_document->Doc(), m_document->GetTitle(), m_object};
}

void CQX50ListView::Refill()
{
    // The previous object, selection and row count are captured before the model is reset, since
    // Show drops every row and the selection is cleared below.
    const std::optional<std::size_t> previous = m_object;
    const std::vector<std::size_t> selected = SelectedTests();
    const int previousCount = m_model->rowCount();

    m_object = m_document ? m_tree->SelectedObject() : std::nullopt;
    // Show returns the rows to document order, so the sort arrow is hidden until the next header
    // click.
    header()->setSortIndicatorShown(false);
    selectionModel()->clear();
    if (!m_document) {
        m_model->Show(nullptr, std::nullopt);
        return;
    }
    // An object index past the end of the document's objects is treated as no object, giving an
    // empty list.
    if (m_object && *m_object >= m_document->Doc().GetObjects().size())
        m_object.reset();
    m_model->Show(&m_document->Doc(), m_object);

    // The same object with the same tests keeps its selection across the refresh.
    if (m_object && previous == m_object && previousCount == m_model->rowCount()) {
        // Show has just restored document order, where a row equals its test position, so the
        // saved test positions are valid rows; the matching row count guards against tests having
        // been added or removed.
        QItemSelection rows;
        for (std::size_t test : selected)
            if (const QModelIndex row = m_model->index(int(test), 0); row.isValid())
                rows.select(row, row);
        selectionModel()->select(rows, QItemSelectionModel::Select | QItemSelectionModel::Rows);
    }
    emit CommandStateChanged();
}

std::vector<std::size_t> CQX50ListView::SelectedTests() const
{
    // Rows are sorted by number so the result follows the on-screen order, not the order in which
    // the user selected them.
    QModelIndexList rows = selectionModel()->selectedRows();
    std::sort(rows.begin(), rows.end(),
              [](const QModelIndex &a, const QModelIndex &b) { return a.row() < b.row(); });
    std::vector<std::size_t> tests;
    tests.reserve(std::size_t(rows.size()));
    for (const QModelIndex &row : rows)
        tests.push_back(m_model->TestAt(row.row()));
    return tests;
}

int CQX50ListView::SelectedCount() const
{
    return int(selectionModel()->selectedRows().size());
}

void CQX50ListView::SortByColumn(int column)
{
    Sort(column);
    // Only header clicks by the user are remembered; Sort alone, used when replaying stored
    // clicks, writes nothing.
    layout::Write(kSortColumnKey, column);
    // The clicks that lead from a new window's first state to this one.
    const int threshold = ThresholdOf(column);
    // For threshold columns the current ThresholdMode is stored; for other columns 1 when the
    // column now sorts descending and 2 when ascending, which is the click count the constructor
    // replays.
    layout::Write(kSortClicksKey, threshold                   ? m_sort.ThresholdMode(threshold)
                                  : m_sort.Descending(column) ? 1
                                                              : 2);
}

void CQX50ListView::Sort(int column)
{
    m_sort.Click(column);
    const int threshold = ThresholdOf(column);
    // For threshold columns an even mode shows the descending arrow: mode 2 descending, mode 3
    // ascending.
    const bool descending =
        threshold ? m_sort.ThresholdMode(threshold) % 2 == 0 : m_sort.Descending(column);
    header()->setSortIndicator(column, descending ? Qt::DescendingOrder : Qt::AscendingOrder);
    header()->setSortIndicatorShown(true);
    // The model's stable sort keeps tests that m_sort calls equal in their present row order.
    m_model->SortRows([this](const CTest &a, const CTest &b) { return m_sort.Compare(a, b) < 0; });
}

bool CQX50ListView::IsEnabled(Command command) const
{
    const int selected = SelectedCount();
    switch (command) {
    case Copy:
    case Cut:
    case Delete: return selected > 0;
    case Comment: return selected == 1;
    // Paste needs no selected rows, an object chosen in the tree and tests on the clipboard.
    case Paste: return selected == 0 && m_tree->SelectedObject() && ClipboardHasTests();
    }
    return false;
}

void CQX50ListView::Run(Command command)
{
    // The same test that enables a command guards its execution, and every command needs a shown
    // object.
    if (!IsEnabled(command) || !m_object)
        return;
    CQX50Doc &doc = m_document->Doc();
    const std::size_t object = *m_object;
    // Positions are taken before any removal, in row order, and are used both for copying and for
    // RemoveTests.
    std::vector<std::size_t> selected = SelectedTests();
    switch (command) {
    case Copy:
    case Cut: {
        std::vector<CTest> tests;
        for (std::size_t t : selected)
            tests.push_back(doc.GetObjects()[object].GetTests()[t]);
        // Only what reached the clipboard may go from the document.
        if (!CopyTestsToClipboard(tests, false)) {
            MessageBoxId(this, UiString::InvalidOperation, QMessageBox::Warning);
            break;
        }
        if (command == Copy)
            break;
        // While m_cutting is set, a Delete reached through Run skips its confirmation question.
        m_cutting = true;
        doc.RemoveTests(object, selected);
        m_cutting = false;
        break;
    }
    case Delete:
        if (m_cutting || MessageBoxId(this, UiString::DeleteConfirmation, QMessageBox::Question,
                                      QMessageBox::Yes | QMessageBox::No) == QMessageBox::Yes)
            doc.RemoveTests(object, selected);
        break;
    case Paste: {
        std::vector<CTest> tests;
        QString error;
        if (!TestsFromClipboard(tests, error)) {
            MessageBoxText(this, AppString(UiString::InvalidOperation) + QLatin1Char('\n') + error,
                           StringNumber(UiString::InvalidOperation), QMessageBox::Warning);
            break;
        }
        // Pasted tests are appended to the end of the object chosen in the tree, not inserted at a
        // row.
        if (const auto target = m_tree->SelectedObject())
            doc.AppendTests(*target, tests);
        WarnOfInvalidCodes(this, tests);
        break;
    }
    case Comment: OnComment(); break;
    }
    // Each path, including a cancel or a failed copy, ends by telling the frame that the enabled
    // commands may have changed.
    emit CommandStateChanged();
}

void CQX50ListView::OnComment()
{
    const std::size_t object = *m_object;
    // IsEnabled allowed Comment only with exactly one selected row, so front() is that row's test
    // position.
    const std::size_t test = SelectedTests().front();
    CDlgCommentaire dialog(this);
    dialog.m_strComment =
        FromDoc(m_document->Doc().GetObjects()[object].GetTests()[test].Comment());
    RunModal(dialog);
    // Cancel leaves the members as they were, so the comment stays unchanged.
    m_document->Doc().ReplaceTest(object, test, Utf8ToCp1252(dialog.m_strComment.toStdString()));
    if (const QModelIndex row = m_model->index(int(test), 0); row.isValid())
        setCurrentIndex(row);
}

QMenu *CQX50ListView::ContextMenu()
{
    auto *menu = new QMenu(this);
    // The menu deletes itself once closed, since the caller only pops it up and keeps no pointer.
    menu->setAttribute(Qt::WA_DeleteOnClose);
    const std::pair<Command, QString> entries[] = {{Cut, tr("&Cut\tCtrl+X")},
                                                   {Copy, tr("Co&py\tCtrl+C")},
                                                   {Paste, tr("P&aste\tCtrl+V")},
                                                   {Delete, tr("&Delete\tDel")},
                                                   {Comment, tr("Commen&t...\tCtrl+T")}};
    for (const auto &[command, text] : entries) {
        if (command == Comment)
            menu->addSeparator();
        QAction *action = menu->addAction(text, this, [this, c = command] { Run(c); });
        // Each entry is enabled by the same IsEnabled check Run applies, evaluated once when the
        // menu is built.
        action->setEnabled(IsEnabled(command));
        action->setData(int(command));
    }
    return menu;
}

void CQX50ListView::contextMenuEvent(QContextMenuEvent *event)
{
    QPoint pos = event->pos();
    // A menu opened from the keyboard appears at the centre of the current row's span from first
    // to last column, or at (5, 5) when there is no current row.
    if (event->reason() == QContextMenuEvent::Keyboard) {
        const QModelIndex current = currentIndex();
        pos = current.isValid()
                  ? visualRect(current.siblingAtColumn(0))
                        .united(visualRect(current.siblingAtColumn(m_model->columnCount() - 1)))
                        .center()
                  : QPoint(5, 5);
    }
    // Positions are in viewport coordinates and are mapped to global screen coordinates for popup.
    ContextMenu()->popup(viewport()->mapToGlobal(pos));
}
