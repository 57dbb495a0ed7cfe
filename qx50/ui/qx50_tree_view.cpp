// SPDX-License-Identifier: GPL-3.0-or-later
#include "qx50/ui/qx50_tree_view.h"

#include "common/codepage.h"
#include "common/string_table.h"
#include "framework/column_repaint.h"
#include "framework/document_text.h"
#include "framework/message_box.h"
#include "framework/strings.h"
#include "qx50/object_stats.h"
#include "qx50/ui/alarm_icons.h"
#include "qx50/ui/invalid_codes.h"
#include "qx50/ui/object_statistics.h"
#include "qx50/ui/qx50_document.h"
#include "qx50/ui/tests_clipboard.h"

#include <QApplication>
#include <QContextMenuEvent>
#include <QHeaderView>
#include <QLineEdit>
#include <QMenu>
#include <QStyle>
#include <QStyledItemDelegate>
#include <algorithm>
#include <functional>
#include <map>

namespace {

constexpr int kObjectRole = Qt::UserRole;
constexpr int kNameRole = Qt::UserRole + 1;

// Renaming edits the bare name: the test count beside it is the tree's, not part of the name.
// The new name is handed over rather than applied here: renaming rebuilds the tree, which must
// wait until the editor has closed.
class NameDelegate : public CDocumentTextDelegate {
public:
    using Rename = std::function<void(std::size_t object, std::string name)>;
    NameDelegate(Rename rename, QObject *parent)
        : CDocumentTextDelegate(parent), m_rename(std::move(rename))
    {
    }

    void setEditorData(QWidget *editor, const QModelIndex &index) const override
    {
        if (auto *line = qobject_cast<QLineEdit *>(editor))
            line->setText(index.data(kNameRole).toString());
    }
    void setModelData(QWidget *editor, QAbstractItemModel *,
                      const QModelIndex &index) const override
    {
        auto *line = qobject_cast<QLineEdit *>(editor);
        const QVariant object = index.data(kObjectRole);
        if (line && object.isValid())
            m_rename(object.toULongLong(), Utf8ToCp1252(line->text().toStdString()));
    }

private:
    Rename m_rename;
};

// The style reads its icons from image files each time it is asked: once per program is enough.
QIcon StyleIcon(QStyle::StandardPixmap which)
{
    static std::map<QStyle::StandardPixmap, QIcon> icons;
    auto [icon, added] = icons.try_emplace(which);
    if (added)
        icon->second = QApplication::style()->standardIcon(which);
    return icon->second;
}

long MeasureErrors(const CDut &object)
{
    const auto &tests = object.GetTests();
    return std::count_if(tests.begin(), tests.end(),
                         [](const CTest &test) { return test.HasMeasureError(); });
}

// An object's item: its tooltip, the object's figures, is made when it is asked for, so that a
// document of many objects opens without summing every object's tests first.
class ObjectItem : public QTreeWidgetItem {
public:
    using QTreeWidgetItem::QTreeWidgetItem;

    QVariant data(int column, int role) const override
    {
        if (role != Qt::ToolTipRole || column != 0)
            return QTreeWidgetItem::data(column, role);
        auto *tree = static_cast<CQX50TreeView *>(treeWidget());
        const auto object = QTreeWidgetItem::data(0, kObjectRole).toULongLong();
        return tree ? tree->ObjectToolTip(object) : QString();
    }
};

}  // namespace

CQX50TreeView::CQX50TreeView(CQX50Document *document, QWidget *parent)
    : QTreeWidget(parent), m_document(document)
{
    setObjectName(QStringLiteral("CQX50TreeView"));
    PaintColumnResizesAtOnce(*this);
    setAccessibleName(tr("Objects of the document"));
    setHeaderHidden(true);
    setColumnCount(1);
    setEditTriggers(QAbstractItemView::EditKeyPressed | QAbstractItemView::SelectedClicked);
    setItemDelegate(new NameDelegate(
        [this](std::size_t object, std::string name) {
            m_pendingRename = {object, std::move(name)};
        },
        this));
    setIconSize(QSize(16, 16));
    header()->setStretchLastSection(false);
    connect(this, &QTreeWidget::currentItemChanged, this, &CQX50TreeView::OnCurrentItemChanged);
    m_viewId = m_document->Doc().AddView([this] { Rebuild(); });
    Rebuild();
}

CQX50TreeView::~CQX50TreeView()
{
    // The items go in the base class's destructor: nobody must hear about it.
    blockSignals(true);
    if (m_document)
        m_document->Doc().RemoveView(m_viewId);
}

void CQX50TreeView::Rebuild()
{
    m_rebuilding = true;
    clear();
    m_root = new QTreeWidgetItem(this, {AppString(IDS_QX50_TITLE)});
    m_root->setIcon(0, StyleIcon(QStyle::SP_ComputerIcon));
    const QIcon objectIcon = StyleIcon(QStyle::SP_FileIcon);
    const auto &objects = m_document->Doc().GetObjects();
    for (std::size_t i = 0; i < objects.size(); ++i) {
        const QString name = FromDoc(objects[i].GetName());
        const long errors = MeasureErrors(objects[i]);
        QString count = tr(" (%1 tests)").arg(objects[i].GetTests().size());
        // Failed measurements are counted apart, so that an object is not taken for measured
        // in full from its tree label.
        if (errors > 0)
            count.insert(count.size() - 1,
                         errors == 1 ? tr(", 1 error") : tr(", %1 errors").arg(errors));
        auto *item = new ObjectItem(m_root, {name + count});
        item->setIcon(0, errors > 0 ? MeasurementErrorIcon() : objectIcon);
        item->setData(0, kObjectRole, QVariant::fromValue<qulonglong>(i));
        item->setData(0, kNameRole, name);
        item->setFlags(item->flags() | Qt::ItemIsEditable);
    }
    m_root->setExpanded(true);
    FitLabels();
    m_rebuilding = false;

    if (m_object && *m_object >= objects.size())
        m_object.reset();
    QTreeWidgetItem *chosen =
        m_object ? m_root->child(static_cast<int>(*m_object)) : m_root->child(0);
    // Selecting the item that is current already notifies nothing: tell the list ourselves.
    m_object.reset();
    setCurrentItem(chosen ? chosen : m_root);
}

void CQX50TreeView::FitLabels()
{
    // Measured once per change of the labels: a header fitting itself to its contents measures
    // every label again on each layout, and a window lays out several times as it opens.
    header()->resizeSection(0, sizeHintForColumn(0));
}

void CQX50TreeView::changeEvent(QEvent *event)
{
    QTreeWidget::changeEvent(event);
    if (event->type() == QEvent::FontChange || event->type() == QEvent::StyleChange)
        FitLabels();
}

QString CQX50TreeView::ObjectToolTip(std::size_t object) const
{
    if (!m_document || object >= m_document->Doc().GetObjects().size())
        return {};
    const CDut &dut = m_document->Doc().GetObjects()[object];
    const long errors = MeasureErrors(dut);
    const QString figures = ObjectStatisticsText(SummariseObject(dut));
    if (errors == 0)
        return figures;
    return tr("%1 of the %2 tests of this object are measurement errors "
              "(\"Err\" in the Measure column): the instrument could not "
              "measure them.")
               .arg(errors)
               .arg(dut.GetTests().size()) +
           QStringLiteral("\n\n") + figures;
}

void CQX50TreeView::closeEditor(QWidget *editor, QAbstractItemDelegate::EndEditHint hint)
{
    QTreeWidget::closeEditor(editor, hint);
    if (!m_pendingRename || !m_document)
        return;
    auto [object, name] = std::move(*m_pendingRename);
    m_pendingRename.reset();
    if (object < m_document->Doc().GetObjects().size())
        m_document->Doc().RenameObject(object, name);
}

int CQX50TreeView::LabelsWidth() const
{
    return columnWidth(0) + style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, this);
}

void CQX50TreeView::SelectObject(std::size_t object)
{
    if (QTreeWidgetItem *item = m_root ? m_root->child(static_cast<int>(object)) : nullptr)
        setCurrentItem(item);
}

void CQX50TreeView::OnCurrentItemChanged(QTreeWidgetItem *current, QTreeWidgetItem *previous)
{
    if (m_rebuilding || !current)
        return;
    // The root holds no tests: clicking it keeps the object chosen.
    if (current == m_root && previous && previous->parent() == m_root) {
        if (m_object)
            QMetaObject::invokeMethod(
                this, [this, object = *m_object] { SelectObject(object); }, Qt::QueuedConnection);
        return;
    }
    const QVariant object = current->data(0, kObjectRole);
    m_object = object.isValid() ? std::optional<std::size_t>(object.toULongLong()) : std::nullopt;
    emit ObjectSelected(m_object);
    emit CommandStateChanged();
}

bool CQX50TreeView::IsEnabled(Command command) const
{
    switch (command) {
    case NewObject: return true;
    case Paste: return m_object.has_value() && ClipboardHasTests();
    default: return m_object.has_value();
    }
}

void CQX50TreeView::Run(Command command)
{
    if (!IsEnabled(command))
        return;
    CQX50Doc &doc = m_document->Doc();
    switch (command) {
    case Copy:
    case Cut:
        if (!CopyTestsToClipboard(doc.GetObjects()[*m_object].GetTests(), true)) {
            MessageBoxId(this, UiString::InvalidOperation, QMessageBox::Warning);
            break;
        }
        if (command == Copy)
            break;
        [[fallthrough]];
    case Delete:
        if (MessageBoxId(this, UiString::DeleteConfirmation, QMessageBox::Question,
                         QMessageBox::Yes | QMessageBox::No) == QMessageBox::Yes)
            doc.ClearObjectTests(*m_object);
        break;
    case Paste: {
        std::vector<CTest> tests;
        QString error;
        if (!TestsFromClipboard(tests, error)) {
            MessageBoxText(this, AppString(UiString::InvalidOperation) + QLatin1Char('\n') + error,
                           StringNumber(UiString::InvalidOperation), QMessageBox::Warning);
            break;
        }
        doc.AppendTests(*m_object, tests);
        WarnOfInvalidCodes(this, tests);
        break;
    }
    case NewObject: doc.AddObject(std::string(LoadString(IDS_NEW_OBJECT))); break;
    }
    emit CommandStateChanged();
}

QMenu *CQX50TreeView::ContextMenu(const QPoint &pos)
{
    QTreeWidgetItem *item = itemAt(pos);
    if (item)
        setCurrentItem(item);
    // Opened on the root or beside the items, the menu offers nothing to do to an object, even
    // though the tree keeps its object chosen.
    const bool onObject = item && item != m_root;
    auto *menu = new QMenu(this);
    menu->setAttribute(Qt::WA_DeleteOnClose);
    const std::pair<Command, QString> entries[] = {
        {Cut, tr("Cu&t")}, {Copy, tr("&Copy")}, {Paste, tr("P&aste")}, {Delete, tr("&Delete")}};
    for (const auto &[command, text] : entries) {
        QAction *action = menu->addAction(text, this, [this, c = command] { Run(c); });
        action->setEnabled(onObject && IsEnabled(command));
        action->setData(int(command));
    }
    menu->addSeparator();
    menu->addAction(FromDoc(std::string(LoadString(IDS_NEW_OBJECT))), this,
                    [this] { Run(NewObject); })
        ->setData(int(NewObject));
    return menu;
}

void CQX50TreeView::contextMenuEvent(QContextMenuEvent *event)
{
    // Delivered through the viewport: positions are the viewport's.
    QPoint pos = event->pos();
    if (event->reason() == QContextMenuEvent::Keyboard)
        pos = currentItem() ? visualItemRect(currentItem()).center() : QPoint(5, 5);
    ContextMenu(pos)->popup(viewport()->mapToGlobal(pos));
}

void CQX50TreeView::mousePressEvent(QMouseEvent *event)
{
    if (event->button() == Qt::RightButton)
        if (QTreeWidgetItem *item = itemAt(event->position().toPoint()))
            setCurrentItem(item);
    QTreeWidget::mousePressEvent(event);
}
