#include "gui/ui/CListTable.h"

#include <QHeaderView>

#include "core/store/DateValue.h"
#include "core/store/TextCollation.h"

namespace vemoly::gui {
namespace {

constexpr int kKeyRole = Qt::UserRole;
constexpr int kOrderRole = Qt::UserRole + 1;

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
    verticalHeader()->hide();
    verticalHeader()->setDefaultSectionSize(fontMetrics().height() + 6);
    horizontalHeader()->setHighlightSections(false);
    horizontalHeader()->setSectionsClickable(true);
    horizontalHeader()->setStretchLastSection(true);
    QStringList titles;
    for (size_t i = 0; i < columns.size(); ++i) {
        titles << columns[i].title;
        setColumnWidth(static_cast<int>(i), columns[i].width);
        m_alignRight.push_back(columns[i].alignRight);
    }
    setHorizontalHeaderLabels(titles);
    int width = 2 * frameWidth();
    for (const Column& column : columns) width += column.width;
    setMinimumWidth(width);
    connect(horizontalHeader(), &QHeaderView::sectionClicked, this, [this](int column) {
        if (m_sortsItself) {
            sortItems(column, Qt::AscendingOrder);
        } else {
            emit OrderRequested(column);
        }
    });
    connect(this, &QTableWidget::cellDoubleClicked, this, [this](int row, int) {
        if (QTableWidgetItem* first = item(row, 0)) emit RowActivated(first->data(kKeyRole).toInt());
    });
    connect(this, &QTableWidget::itemSelectionChanged, this, &CListTable::SelectionChanged);
}

void CListTable::Clear() { setRowCount(0); }

void CListTable::AddRow(int key, const std::vector<ListCell>& cells) {
    int row = rowCount();
    insertRow(row);
    for (size_t column = 0; column < cells.size(); ++column) {
        auto* cell = new SortedItem(cells[column].text);
        cell->setData(kKeyRole, key);
        if (cells[column].order) cell->setData(kOrderRole, *cells[column].order);
        if (m_alignRight[column]) cell->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
        setItem(row, static_cast<int>(column), cell);
    }
}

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
