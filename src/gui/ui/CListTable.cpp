#include "gui/ui/CListTable.h"

#include <QDialog>
#include <QEvent>
#include <QHeaderView>
#include <QScreen>
#include <QScrollBar>
#include <algorithm>
#include <numeric>

#include "core/store/DateValue.h"
#include "core/store/TextCollation.h"

namespace vemoly::gui {
namespace {

constexpr int kKeyRole = Qt::UserRole;
constexpr int kOrderRole = Qt::UserRole + 1;
// What a dialog needs beside its list: its frame, margins and the widgets next to the list.
constexpr int kRoomBesideList = 100;

class SortedItem : public QTableWidgetItem {
public:
    using QTableWidgetItem::QTableWidgetItem;
    bool operator<(const QTableWidgetItem& other) const override {
        QVariant mine = data(kOrderRole);
        QVariant theirs = other.data(kOrderRole);
        if (mine.isValid() && theirs.isValid()) return mine.toDouble() < theirs.toDouble();
        return CompareCzech(text().toStdString(), other.text().toStdString()) < 0;
    }
};

}  // namespace

CListTable::CListTable(const std::vector<Column>& columns, bool multiSelect, QWidget* parent)
    : QTableWidget(0, static_cast<int>(columns.size()), parent) {
    setSelectionBehavior(QAbstractItemView::SelectRows);
    setSelectionMode(multiSelect ? QAbstractItemView::ExtendedSelection : QAbstractItemView::SingleSelection);
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    setShowGrid(true);
    setWordWrap(false);
    // Tab moves on to the next control; the arrow keys choose the row.
    setTabKeyNavigation(false);
    verticalHeader()->hide();
    verticalHeader()->setDefaultSectionSize(fontMetrics().height() + 6);
    horizontalHeader()->setHighlightSections(false);
    horizontalHeader()->setSectionsClickable(true);
    QStringList titles;
    for (const Column& column : columns) {
        titles << column.title;
        m_kinds.push_back(column.kind);
    }
    setHorizontalHeaderLabels(titles);
    for (size_t i = 0; i < columns.size(); ++i)
        m_titleWidths.push_back(
            std::max(columns[i].width, horizontalHeader()->sectionSizeHint(static_cast<int>(i))));
    m_widths = m_titleWidths;
    LayOutColumns();
    setMinimumWidth(ColumnsWidth() + ChromeWidth());
    connect(horizontalHeader(), &QHeaderView::sectionClicked, this, [this](int column) {
        if (m_sortsItself) {
            ShowAllRows();
            sortItems(column, Qt::AscendingOrder);
        } else {
            emit OrderRequested(column);
        }
    });
    connect(this, &QTableWidget::cellDoubleClicked, this, [this](int row, int) {
        if (QTableWidgetItem* first = item(row, 0)) emit RowActivated(first->data(kKeyRole).toInt());
    });
    connect(this, &QTableWidget::itemSelectionChanged, this, &CListTable::SelectionChanged);
    connect(verticalScrollBar(), &QScrollBar::valueChanged, this, [this](int value) {
        if (value == verticalScrollBar()->maximum()) ShowMoreRows();
    });
}

void CListTable::Clear() {
    m_waiting.clear();
    m_source = {};
    setRowCount(0);
    m_widths = m_titleWidths;
    LayOutColumns();
}

void CListTable::AddRow(int key, const std::vector<ListCell>& cells) {
    if (ShowsAtOnce()) {
        ShowRow(key, cells);
    } else {
        m_waiting.push_back({key, [cells] { return cells; }});
    }
}

void CListTable::AddRowMadeLater(int key, RowCells cells) {
    if (ShowsAtOnce()) {
        ShowRow(key, cells());
    } else {
        m_waiting.push_back({key, std::move(cells)});
    }
}

void CListTable::currentChanged(const QModelIndex& current, const QModelIndex& previous) {
    QTableWidget::currentChanged(current, previous);
    // End, Page Down or the arrow reaching the last row show more, as scrolling to the end
    // does, also when the rows shown fit without a scroll bar.
    if (current.isValid() && current.row() == rowCount() - 1) ShowMoreRows();
}

QModelIndex CListTable::moveCursor(CursorAction action, Qt::KeyboardModifiers modifiers) {
    // The rows are chosen whole, so Home and End go to the first and the last row, as
    // Ctrl+Home and Ctrl+End do in a table of cells.
    if (action == MoveHome || action == MoveEnd) modifiers |= Qt::ControlModifier;
    return QTableWidget::moveCursor(action, modifiers);
}

void CListTable::ShowAllRows() {
    if (SourceHasMore()) FetchFromSource(true);
    ShowWaiting(m_waiting.size());
}

void CListTable::ShowMoreRows() {
    if (m_waiting.empty() && SourceHasMore()) FetchFromSource(false);
    ShowWaiting(kRowsAtOnce);
}

void CListTable::FetchFromSource(bool rest) {
    // A copy: the fetch may clear the list, which drops the source.
    std::function<void(bool)> fetch = m_source.fetch;
    fetch(rest);
}

void CListTable::ShowWaiting(size_t count) {
    for (size_t i = 0; i < count && !m_waiting.empty(); ++i) {
        ShowRow(m_waiting.front().key, m_waiting.front().cells());
        m_waiting.pop_front();
    }
}

void CListTable::ShowRow(int key, const std::vector<ListCell>& cells) {
    int row = rowCount();
    insertRow(row);
    for (size_t column = 0; column < cells.size(); ++column) {
        auto* cell = new SortedItem(cells[column].text);
        cell->setData(kKeyRole, key);
        if (cells[column].order) cell->setData(kOrderRole, *cells[column].order);
        if (m_kinds[column] == ColumnKind::KeyRight)
            cell->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
        setItem(row, static_cast<int>(column), cell);
        int width =
            sizeHintForIndex(model()->index(row, static_cast<int>(column))).width() + (showGrid() ? 1 : 0);
        m_widths[column] = std::max(m_widths[column], width);
    }
    LayOutColumns();
    WidenDialog();
    updateGeometry();
}

void CListTable::WidenDialog() {
    if (qobject_cast<QDialog*>(window()) == nullptr) return;
    int room = screen()->availableGeometry().width() - kRoomBesideList;
    int wanted = std::min(ColumnsWidth() + ChromeWidth(), room);
    if (wanted > minimumWidth()) setMinimumWidth(wanted);
}

QSize CListTable::sizeHint() const {
    return {ColumnsWidth() + ChromeWidth(), QTableWidget::sizeHint().height()};
}

bool CListTable::viewportEvent(QEvent* event) {
    // The viewport narrows when the vertical scroll bar appears, and the list may be resized.
    if (event->type() == QEvent::Resize) LayOutColumns();
    return QTableWidget::viewportEvent(event);
}

void CListTable::LayOutColumns() {
    std::vector<size_t> free;
    for (size_t column = 0; column < m_kinds.size(); ++column)
        if (m_kinds[column] == ColumnKind::FreeText) free.push_back(column);
    bool mayNarrow = !free.empty();
    if (!mayNarrow) free.push_back(m_kinds.size() - 1);
    int wanted = 0;
    for (size_t column : free) wanted += m_widths[column];
    int room = viewport()->width() - (ColumnsWidth() - wanted);
    std::vector<int> widths = m_widths;
    if (room >= wanted) {
        widths[free.back()] += room - wanted;
    } else if (mayNarrow) {
        NarrowFreeTexts(widths, free, wanted - room);
    }
    for (size_t column = 0; column < widths.size(); ++column)
        setColumnWidth(static_cast<int>(column), widths[column]);
}

void CListTable::NarrowFreeTexts(std::vector<int>& widths, const std::vector<size_t>& free,
                                 int excess) const {
    // Each free text gives up a share of the excess by what it has beyond its title, and
    // never more than that.
    int spare = 0;
    for (size_t column : free) spare += m_widths[column] - m_titleWidths[column];
    if (spare == 0) return;
    int64_t given = std::min(excess, spare);
    for (size_t column : free) {
        int own = m_widths[column] - m_titleWidths[column];
        widths[column] -= static_cast<int>((given * own + spare - 1) / spare);
    }
}

int CListTable::ColumnsWidth() const { return std::accumulate(m_widths.begin(), m_widths.end(), 0); }

int CListTable::ChromeWidth() const { return 2 * frameWidth() + verticalScrollBar()->sizeHint().width(); }

std::optional<int> CListTable::CurrentKey() const {
    QList<QTableWidgetItem*> selected = selectedItems();
    if (selected.isEmpty()) return std::nullopt;
    QTableWidgetItem* current = currentItem();
    if (current && current->isSelected()) return current->data(kKeyRole).toInt();
    return selected.first()->data(kKeyRole).toInt();
}

std::vector<int> CListTable::SelectedKeys() const { return Keys(true); }

std::vector<int> CListTable::KeysInOrder() const { return Keys(false); }

std::vector<int> CListTable::Keys(bool selectedOnly) const {
    std::vector<int> keys;
    for (int row = 0; row < rowCount(); ++row) {
        if (item(row, 0) && (!selectedOnly || item(row, 0)->isSelected()))
            keys.push_back(item(row, 0)->data(kKeyRole).toInt());
    }
    // Rows not shown yet come after the shown ones, and none of them can be selected.
    if (!selectedOnly)
        for (const WaitingRow& row : m_waiting) keys.push_back(row.key);
    return keys;
}

void CListTable::SelectFirst() {
    if (rowCount() == 0) return;
    setCurrentCell(0, 0);
    selectRow(0);
}

ListCell AmountCell(double value) { return {QString::fromStdString(FormatAmount(value)), value}; }

ListCell DateCell(int32_t dateValue) {
    return {QString::fromStdString(DisplayDate(dateValue)), double(dateValue)};
}

ListCell TextCell(const std::string& text) { return {QString::fromStdString(text), std::nullopt}; }

}  // namespace vemoly::gui
