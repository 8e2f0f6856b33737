#pragma once
// The lot display shared by the browse card and the goods details: code and name of one
// goods, its lots with their counts and prices, the totals, and the two buttons that open
// its issue history.

#include <QLineEdit>
#include <QPushButton>
#include <QWidget>
#include <optional>

#include "core/stock/GoodsLookup.h"
#include "gui/app/AppServices.h"
#include "gui/ui/CListTable.h"

namespace vemoly::gui {

class CLotDisplay : public QWidget {
    Q_OBJECT
public:
    CLotDisplay(AppServices& services, QWidget* parent = nullptr);

    // Shows the goods, or the empty display.
    void Show(const std::optional<GoodsDisplay>& goods);

    CListTable* Lots() const { return m_lots; }
    QLineEdit* Code() const { return m_code; }
    QLineEdit* TotalRemaining() const { return m_totalRemaining; }
    QPushButton* HistoryAll() const { return m_historyAll; }
    QPushButton* HistoryLot() const { return m_historyLot; }

private:
    void ShowHistory(bool selectedLotOnly);

    AppServices& m_services;
    std::optional<GoodsDisplay> m_goods;
    QLineEdit* m_code;
    QLineEdit* m_name;
    CListTable* m_lots;
    QLineEdit* m_totalRemaining;
    QLineEdit* m_totalValue;
    QPushButton* m_historyAll;
    QPushButton* m_historyLot;
};

}  // namespace vemoly::gui
