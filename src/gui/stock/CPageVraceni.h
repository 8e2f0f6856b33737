#pragma once
// The return card "  Vrácení zboží  ": searches the issue lines with pieces out, collects
// the pieces coming back and carries them out under one return date.

#include <QPushButton>

#include "core/stock/ReturnCard.h"
#include "gui/stock/CInputCard.h"
#include "gui/ui/CListTable.h"
#include "gui/ui/CQVEdit.h"

namespace vemoly::gui {

class CPageVraceni : public CInputCard {
    Q_OBJECT
public:
    // A search reads `pageSize` lines at a time, the next as the issued list is scrolled.
    explicit CPageVraceni(AppServices& services, QWidget* parent = nullptr,
                          size_t pageSize = CListTable::kRowsAtOnce);

    void OnShow() override { FullReset(); }
    void OnLeave() override { FullReset(); }
    void ResetCard() override { FullReset(); }
    void FocusFirstField() override { m_goodsCode->setFocus(); }

    void Search();
    void AddSelected();
    void RemoveSelected();
    void CarryOut();
    void FullReset();

private:
    void BuildLayout();
    void Connect();
    void ChooseGoodsCode();
    void ChooseClientCode();
    void ShowLists();
    // Adds the issued rows from `first` on.
    void AddIssuedRows(size_t first);
    void FetchIssued(bool rest);
    void SortIssued(int column);
    void ShowReturned();
    void Refuse(const Refusal& refusal);

    ReturnCard m_card;
    CQVEdit* m_goodsCode;
    CQVEdit* m_clientCode;
    CQVEdit* m_from;
    CQVEdit* m_to;
    CQVEdit* m_returnDate;
    QPushButton* m_chooseGoods;
    QPushButton* m_chooseClient;
    QPushButton* m_search;
    QPushButton* m_add;
    QPushButton* m_remove;
    QPushButton* m_carryOut;
    QPushButton* m_cancel;
    CListTable* m_issued;
    CListTable* m_returned;
};

}  // namespace vemoly::gui
