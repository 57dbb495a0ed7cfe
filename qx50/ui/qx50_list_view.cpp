// SPDX-License-Identifier: GPL-3.0-or-later
#include "qx50/ui/qx50_list_view.h"

#include "common/codepage.h"
#include "common/string_table.h"
#include "framework/document_text.h"
#include "framework/message_box.h"
#include "framework/modal.h"
#include "framework/services.h"
#include "framework/strings.h"
#include "framework/window_layout.h"
#include "qx50/list_columns.h"
#include "qx50/ui/alarm_icons.h"
#include "qx50/ui/dlg_commentaire.h"
#include "qx50/ui/invalid_codes.h"
#include "qx50/ui/qx50_document.h"
#include "qx50/ui/qx50_tree_view.h"
#include "qx50/ui/tests_clipboard.h"

#include <QContextMenuEvent>
#include <QHeaderView>
#include <QMenu>
#include <algorithm>
#include <numeric>

namespace {

constexpr int kTestRole = Qt::UserRole;
const QString kColumnsKey = QStringLiteral("QX50/Columns");
const QString kSortColumnKey = QStringLiteral("QX50/SortColumn");
const QString kSortClicksKey = QStringLiteral("QX50/SortClicks");

struct ColumnInfo {
    int title;
    const char *widthTemplate;  // Windows-1252
};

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
    return column == 5 ? 1 : column == 6 ? 2 : 0;
}

}  // namespace

CQX50ListView::CQX50ListView(CQX50Document *document, CQX50TreeView *tree, QWidget *parent)
    : QTreeWidget(parent), m_document(document), m_tree(tree)
{
    setObjectName(QStringLiteral("CQX50ListView"));
    setRootIsDecorated(false);
    setUniformRowHeights(true);
    setAllColumnsShowFocus(true);
    setSelectionMode(QAbstractItemView::ExtendedSelection);
    setSelectionBehavior(QAbstractItemView::SelectRows);
    setColumnCount(int(kListColumnCount));
    QStringList titles;
    for (const ColumnInfo &c : kColumns)
        titles << AppString(static_cast<StringId>(c.title));
    setHeaderLabels(titles);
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
        setColumnWidth(c, std::max(text, title) + (c == 0 ? iconSize().width() + 8 : 12));
    }
    // The widths the user gave the columns last; the last column takes what room is left.
    const QVariantList widths = layout::Read(kColumnsKey).toList();
    if (widths.size() == int(kListColumnCount))
        for (int c = 0; c + 1 < int(kListColumnCount); ++c)
            if (const int width = widths[c].toInt(); width > 0)
                setColumnWidth(c, width);
    connect(header(), &QHeaderView::sectionResized, this, [this](int column) {
        if (column + 1 == int(kListColumnCount))
            return;
        QVariantList widths;
        for (int c = 0; c < int(kListColumnCount); ++c)
            widths << columnWidth(c);
        layout::Write(kColumnsKey, widths);
    });
    connect(header(), &QHeaderView::sectionClicked, this, &CQX50ListView::SortByColumn);
    connect(this, &QTreeWidget::itemSelectionChanged, this, &CQX50ListView::CommandStateChanged);
    connect(this, &QTreeWidget::itemActivated, this, [this] { Run(Comment); });
    connect(m_tree, &CQX50TreeView::ObjectSelected, this, [this] { Refill(); });
    Refill();
    // A new window opens sorted as the user sorted last, by as many clicks as it took.
    bool known = false;
    const int column = layout::Read(kSortColumnKey).toInt(&known);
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
    return {&m_document->Doc(), m_document->GetTitle(), m_object};
}

void CQX50ListView::Refill()
{
    const std::optional<std::size_t> previous = m_object;
    const std::vector<std::size_t> selected = SelectedTests();
    const int previousCount = topLevelItemCount();

    m_object = m_document ? m_tree->SelectedObject() : std::nullopt;
    header()->setSortIndicatorShown(false);
    if (!m_document) {
        clear();
        return;
    }
    const auto &objects = m_document->Doc().GetObjects();
    if (m_object && *m_object >= objects.size())
        m_object.reset();
    std::vector<std::size_t> order(m_object ? objects[*m_object].GetTestCount() : 0);
    std::iota(order.begin(), order.end(), 0);
    FillRows(order);

    // The same object with the same tests keeps its selection across the refresh.
    if (m_object && previous == m_object && previousCount == topLevelItemCount())
        for (std::size_t test : selected)
            if (QTreeWidgetItem *row = topLevelItem(int(test)))
                row->setSelected(true);
    emit CommandStateChanged();
}

void CQX50ListView::FillRows(const std::vector<std::size_t> &order)
{
    clear();
    if (!m_object)
        return;
    const auto &tests = m_document->Doc().GetObjects()[*m_object].GetTests();
    QList<QTreeWidgetItem *> rows;
    rows.reserve(qsizetype(order.size()));
    for (std::size_t position : order) {
        const CTest &test = tests[position];
        const auto texts = ListColumnTexts(test);
        auto *row = new QTreeWidgetItem;
        for (int c = 0; c < int(kListColumnCount); ++c) {
            row->setText(c, FromDoc(texts[c]));
            if (c > 0)
                row->setToolTip(c, ErrTextToolTip(test, row->text(c), c == 2));
        }
        row->setIcon(0, TestIcon(test));
        row->setToolTip(0, TestIconToolTip(test));
        row->setData(0, kTestRole, QVariant::fromValue<qulonglong>(position));
        rows.append(row);
    }
    addTopLevelItems(rows);
}

std::vector<std::size_t> CQX50ListView::SelectedTests() const
{
    std::vector<std::size_t> tests;
    for (int i = 0; i < topLevelItemCount(); ++i)
        if (topLevelItem(i)->isSelected())
            tests.push_back(topLevelItem(i)->data(0, kTestRole).toULongLong());
    return tests;
}

void CQX50ListView::SortByColumn(int column)
{
    Sort(column);
    layout::Write(kSortColumnKey, column);
    // The clicks that lead from a new window's first state to this one.
    const int threshold = ThresholdOf(column);
    layout::Write(kSortClicksKey, threshold                   ? m_sort.ThresholdMode(threshold)
                                  : m_sort.Descending(column) ? 1
                                                              : 2);
}

void CQX50ListView::Sort(int column)
{
    m_sort.Click(column);
    const int threshold = ThresholdOf(column);
    const bool descending =
        threshold ? m_sort.ThresholdMode(threshold) % 2 == 0 : m_sort.Descending(column);
    header()->setSortIndicator(column, descending ? Qt::DescendingOrder : Qt::AscendingOrder);
    header()->setSortIndicatorShown(true);
    if (!m_object)
        return;
    const auto &tests = m_document->Doc().GetObjects()[*m_object].GetTests();
    std::vector<std::size_t> order;
    for (int i = 0; i < topLevelItemCount(); ++i)
        order.push_back(topLevelItem(i)->data(0, kTestRole).toULongLong());
    const std::vector<std::size_t> selected = SelectedTests();
    std::stable_sort(order.begin(), order.end(), [&](std::size_t a, std::size_t b) {
        return m_sort.Compare(tests[a], tests[b]) < 0;
    });
    FillRows(order);
    for (int i = 0; i < topLevelItemCount(); ++i)
        if (std::count(selected.begin(), selected.end(),
                       topLevelItem(i)->data(0, kTestRole).toULongLong()))
            topLevelItem(i)->setSelected(true);
}

bool CQX50ListView::IsEnabled(Command command) const
{
    const std::size_t selected = selectedItems().size();
    switch (command) {
    case Copy:
    case Cut:
    case Delete: return selected > 0;
    case Comment: return selected == 1;
    case Paste: return selected == 0 && m_tree->SelectedObject() && ClipboardHasTests();
    }
    return false;
}

void CQX50ListView::Run(Command command)
{
    if (!IsEnabled(command) || !m_object)
        return;
    CQX50Doc &doc = m_document->Doc();
    const std::size_t object = *m_object;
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
        if (const auto target = m_tree->SelectedObject())
            doc.AppendTests(*target, tests);
        WarnOfInvalidCodes(this, tests);
        break;
    }
    case Comment: OnComment(); break;
    }
    emit CommandStateChanged();
}

void CQX50ListView::OnComment()
{
    const std::size_t object = *m_object;
    const std::size_t test = SelectedTests().front();
    CDlgCommentaire dialog(this);
    dialog.m_strComment =
        FromDoc(m_document->Doc().GetObjects()[object].GetTests()[test].Comment());
    RunModal(dialog);
    // Cancel leaves the members as they were, so the comment stays unchanged.
    m_document->Doc().ReplaceTest(object, test, Utf8ToCp1252(dialog.m_strComment.toStdString()));
    if (QTreeWidgetItem *row = topLevelItem(int(test)))
        setCurrentItem(row);
}

QMenu *CQX50ListView::ContextMenu()
{
    auto *menu = new QMenu(this);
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
        action->setEnabled(IsEnabled(command));
        action->setData(int(command));
    }
    return menu;
}

void CQX50ListView::contextMenuEvent(QContextMenuEvent *event)
{
    QPoint pos = event->pos();
    if (event->reason() == QContextMenuEvent::Keyboard)
        pos = currentItem() ? visualItemRect(currentItem()).center() : QPoint(5, 5);
    ContextMenu()->popup(viewport()->mapToGlobal(pos));
}
