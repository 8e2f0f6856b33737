#pragma once
// The issue card "Výdej zboží": hands goods out of chosen lots to one client under one
// issue number.

#include <QPushButton>
#include <map>

#include "core/stock/IssueCard.h"
#include "gui/stock/CInputCard.h"
#include "gui/ui/CListTable.h"
#include "gui/ui/CQVEdit.h"

namespace vemoly::gui {

class CPageVydej : public CInputCard {
    Q_OBJECT
public:
    explicit CPageVydej(AppServices& services, QWidget* parent = nullptr);

    void OnShow() override { FullReset(); }
    bool LeaveCheck() override;
    void ResetCard() override { FullReset(); }
    void FocusFirstField() override { m_code->setFocus(); }
    void OnClientNotice(const ClientNotice& notice) override;

protected:
    void keyPressEvent(QKeyEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void BuildLayout();
    void Connect();
    void OnLookup();
    void OnBrowse();
    void OnChooseClient();
    void OnClientCompleted();
    void OnNoteCompleted();
    void OnAdd();
    void OnRemove();
    void OnSave();
    void FocusLots();
    void RefreshDayStock();
    void FillLots();
    void MarkShortLot(int row, int32_t shortDay);
    void FillEntries();
    void FullReset();
    void EntryReset();
    bool Refused(const std::optional<Refusal>& refusal);

    IssueCard m_card;
    CQVEdit* m_code;
    CQVEdit* m_count;
    CQVEdit* m_name;
    CQVEdit* m_note;
    CQVEdit* m_date;
    CQVEdit* m_returnBy;
    CQVEdit* m_client;
    QPushButton* m_lookup;
    QPushButton* m_browse;
    QPushButton* m_add;
    QPushButton* m_remove;
    QPushButton* m_chooseClient;
    QPushButton* m_newClient;
    QPushButton* m_issue;
    QPushButton* m_cancel;
    CListTable* m_lots;
    CListTable* m_entries;
    std::map<int, QWidget*> m_fields;  // by IssueField
};

}  // namespace vemoly::gui
