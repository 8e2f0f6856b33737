#pragma once
// The receipt card "Příjem zboží": collects the goods of one purchase and saves them as a
// new receipt or into an existing one.

#include <QCheckBox>
#include <QPushButton>
#include <map>

#include "core/stock/ReceiptCard.h"
#include "gui/stock/CInputCard.h"
#include "gui/ui/CListTable.h"
#include "gui/ui/CQVEdit.h"

namespace vemoly::gui {

class CPageNovy : public CInputCard {
    Q_OBJECT
public:
    explicit CPageNovy(AppServices& services, QWidget* parent = nullptr);

    void OnShow() override { FullReset(); }
    bool LeaveCheck() override;
    void ResetCard() override { FullReset(); }
    void FocusFirstField() override { m_code->setFocus(); }
    bool CanInsertFieldHistory() const override;
    void InsertFieldHistory() override;

    // For tests and the main window's look.
    CListTable* List() const { return m_list; }

protected:
    void keyPressEvent(QKeyEvent* event) override;

private:
    void BuildLayout();
    void Connect();
    void OnLookup();
    void OnBrowse();
    void OnTopUpToggled();
    void OnCodeCompleted();
    void OnCountCompleted();
    void OnAdd();
    void OnRemove();
    void OnSaveNew();
    void OnSaveInto();
    void AfterSave(const SaveOutcome& outcome);
    void FullReset();
    void EntryReset();
    void ApplyMode();
    void FillList();
    bool Refused(const std::optional<Refusal>& refusal);
    int FocusedField() const;

    ReceiptCard m_card;
    CQVEdit* m_code;
    QCheckBox* m_topUp;
    CQVEdit* m_name;
    CQVEdit* m_price;
    CQVEdit* m_count;
    CQVEdit* m_document;
    CQVEdit* m_note;
    CQVEdit* m_date;
    QPushButton* m_lookup;
    QPushButton* m_browse;
    QPushButton* m_add;
    QPushButton* m_remove;
    QPushButton* m_saveNew;
    QPushButton* m_saveInto;
    QPushButton* m_cancel;
    CListTable* m_list;
    std::map<int, QWidget*> m_fields;  // by ReceiptField
};

}  // namespace vemoly::gui
