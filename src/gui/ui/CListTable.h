#pragma once
// The report-style list of the forms: whole rows selected, grid lines, columns of fixed
// widths, and sorting by a click on a column header (ascending; texts in the locale's order,
// numbers and dates by value). Each row carries a key that leads back to the form's data
// whatever the sorting did to the rows. A form whose data keeps its own order (the rows are
// saved from the top) takes the header clicks over and refills the list.

#include <QString>
#include <QTableWidget>
#include <optional>
#include <vector>

namespace vemoly::gui {

struct ListCell {
    QString text;
    std::optional<double> order;  // sorts by this value instead of the text
};

class CListTable : public QTableWidget {
    Q_OBJECT
public:
    struct Column {
        QString title;
        int width;
        bool alignRight = false;
    };

    CListTable(const std::vector<Column>& columns, bool multiSelect, QWidget* parent = nullptr);

    void Clear();
    // Adds a row at the bottom.
    void AddRow(int key, const std::vector<ListCell>& cells);
    // The key of the selected row (the current one when several are selected).
    std::optional<int> CurrentKey() const;
    std::vector<int> SelectedKeys() const;
    // Every row's key, top to bottom as the list shows them now.
    std::vector<int> KeysInOrder() const;
    void SelectFirst();
    // From now on a header click leaves the rows as they are and emits OrderRequested.
    void LeaveOrderToForm() { m_sortsItself = false; }
    bool HasSelection() const { return !selectedItems().isEmpty(); }

signals:
    // A row was double-clicked.
    void RowActivated(int key);
    void SelectionChanged();
    // A column header was clicked on a list that leaves its order to the form.
    void OrderRequested(int column);

private:
    std::vector<int> Keys(bool selectedOnly) const;

    std::vector<bool> m_alignRight;
    bool m_sortsItself = true;
};

// Numbers and dates as the forms show them, sorted by value.
ListCell AmountCell(double value);
ListCell DateCell(int32_t dateValue);
ListCell TextCell(const std::string& text);

}  // namespace vemoly::gui
