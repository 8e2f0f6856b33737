#pragma once
// The report-style list of the forms: whole rows selected, grid lines, and sorting by a
// click on a column header (ascending; texts in the locale's order, numbers and dates by
// value). Each column is at least its given width and as wide as its title and its longest
// text in the font in use; the free texts (names, notes) take the rest of the list's width,
// and when the list is too narrow for everything they give way, so that codes, numbers,
// dates and documents always show whole. The list's smallest width keeps room for the
// vertical scroll bar, so that a scroll bar appearing never cuts a column. A list in a
// dialog widens the dialog with its columns (within the screen); a list on a card of the
// main window keeps the card's size. Each row carries a key that leads back to the form's data
// whatever the sorting did to the rows. A form whose data keeps its own order (the rows are
// saved from the top) takes the header clicks over and refills the list.
// A long list shows its first rows at once and the others as it is scrolled to its end
// or the keyboard reaches its last row (or sorted, or asked for every key), so that a
// search of a big store does not make an item for every cell of every row. A form whose
// answer is read page by page gives the list a source of further rows, which the list asks
// for the next page only when it has shown every row it holds.

#include <QString>
#include <QTableWidget>
#include <deque>
#include <functional>
#include <optional>
#include <vector>

namespace vemoly::gui {

// Codes, documents, numbers and dates are keys (numbers and dates aligned right); names and
// notes are free texts.
enum class ColumnKind { Key, KeyRight, FreeText };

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
        ColumnKind kind = ColumnKind::Key;
    };

    CListTable(const std::vector<Column>& columns, bool multiSelect, QWidget* parent = nullptr);

    // Rows shown at once, and added at a time as the list is scrolled to its end.
    static constexpr int kRowsAtOnce = 256;

    void Clear();
    using RowCells = std::function<std::vector<ListCell>()>;
    // Adds a row at the bottom (shown at once while the list holds fewer than kRowsAtOnce).
    void AddRow(int key, const std::vector<ListCell>& cells);
    // The same, with the cells made only when the row is shown, so that a long list does
    // not hold the texts of rows nobody scrolls to.
    void AddRowMadeLater(int key, RowCells cells);
    // Where the rows beyond those added come from: `hasMore` tells whether there are any,
    // `fetch` adds them (AddRow, AddRowMadeLater), the next page or, when `rest`, all of
    // them. The source is dropped by Clear, which `fetch` may call.
    struct RowSource {
        std::function<bool()> hasMore;
        std::function<void(bool rest)> fetch;
    };
    void SetRowSource(RowSource source) { m_source = std::move(source); }
    // Whether rows wait to be shown or fetched.
    bool HasMoreRows() const { return !m_waiting.empty() || SourceHasMore(); }
    // Shows every row, the source's too, for what acts on every row.
    void ShowAllRows();
    void selectAll() override {
        ShowAllRows();
        QTableWidget::selectAll();
    }
    // The key of the selected row (the current one when several are selected).
    std::optional<int> CurrentKey() const;
    bool IsFreeText(int column) const {
        return m_kinds.at(static_cast<size_t>(column)) == ColumnKind::FreeText;
    }
    std::vector<int> SelectedKeys() const;
    // Every row's key, top to bottom as the list shows them now; a source's rows not
    // fetched yet are not among them.
    std::vector<int> KeysInOrder() const;
    // The width that shows every column whole.
    QSize sizeHint() const override;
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

protected:
    bool viewportEvent(QEvent* event) override;
    void currentChanged(const QModelIndex& current, const QModelIndex& previous) override;
    QModelIndex moveCursor(CursorAction action, Qt::KeyboardModifiers modifiers) override;

private:
    struct WaitingRow {
        int key;
        RowCells cells;
    };

    bool ShowsAtOnce() const { return rowCount() < kRowsAtOnce && m_waiting.empty(); }
    void ShowRow(int key, const std::vector<ListCell>& cells);
    // Shows up to `count` of the waiting rows.
    void ShowWaiting(size_t count);
    // Shows the next rows, fetching a page from the source when none wait.
    void ShowMoreRows();
    bool SourceHasMore() const { return m_source.hasMore && m_source.hasMore(); }
    void FetchFromSource(bool rest);
    std::vector<int> Keys(bool selectedOnly) const;
    // Sets the column widths: each what its texts need, the free texts (or the last column
    // when there are none) stretched or, free texts only, narrowed to the list's width.
    void LayOutColumns();
    // Takes `excess` pixels from the free texts, none below its title's width.
    void NarrowFreeTexts(std::vector<int>& widths, const std::vector<size_t>& free, int excess) const;
    int ColumnsWidth() const;
    int ChromeWidth() const;
    void WidenDialog();

    std::vector<ColumnKind> m_kinds;
    std::vector<int> m_titleWidths;  // the given widths, widened to the titles
    std::vector<int> m_widths;       // widened further to the longest text of each column
    bool m_sortsItself = true;
    std::deque<WaitingRow> m_waiting;
    RowSource m_source;
};

// Numbers and dates as the forms show them, sorted by value.
ListCell AmountCell(double value);
ListCell DateCell(int32_t dateValue);
ListCell TextCell(const std::string& text);

}  // namespace vemoly::gui
