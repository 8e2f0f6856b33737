#pragma once
// The corrections card "  Opravy v datech  ": corrects the code and name of goods and the
// document, count, price and note of its lots, all written together.

#include <QPushButton>
#include <QTreeWidget>

#include "core/stock/CorrectionsCard.h"
#include "gui/stock/CInputCard.h"
#include "gui/ui/CQVEdit.h"

namespace vemoly::gui {

class CPageOpravy : public CInputCard {
    Q_OBJECT
public:
    explicit CPageOpravy(AppServices& services, QWidget* parent = nullptr);

    void OnShow() override { Reset(); }
    bool LeaveCheck() override;
    void OnLeave() override { Reset(); }
    void ResetCard() override { Reset(); }
    void FocusFirstField() override { m_oldCode->setFocus(); }

    void Load();
    void EditSelectedLot();
    void Write();
    void Reset();

private:
    void BuildLayout();
    void Connect();
    void Browse();
    void ShowGoods();
    void Refuse(const Refusal& refusal);

    CorrectionsCard m_card;
    CQVEdit* m_oldCode;
    CQVEdit* m_newCode;
    CQVEdit* m_name;
    QPushButton* m_load;
    QPushButton* m_browse;
    QPushButton* m_correct;
    QPushButton* m_original;
    QPushButton* m_cancel;
    QTreeWidget* m_lots;
};

}  // namespace vemoly::gui
