#pragma once
// The issue history of a goods or one of its lots: "Určení období a klienta", then
// "Seznam výdejů".

#include <QDialog>
#include <optional>

#include "core/stock/GoodsLookup.h"
#include "core/stock/IssueHistory.h"
#include "gui/app/AppServices.h"
#include "gui/ui/CListTable.h"
#include "gui/ui/CQVEdit.h"

namespace vemoly::gui {

// "Určení období a klienta".
class CIssuePeriodDlg : public QDialog {
    Q_OBJECT
public:
    CIssuePeriodDlg(AppServices& services, QWidget* parent = nullptr);
    const IssueHistoryFilter& Filter() const { return m_filter; }
    CQVEdit* From() const { return m_from; }
    CQVEdit* To() const { return m_to; }
    CQVEdit* Client() const { return m_client; }

public slots:
    void accept() override;

private:
    AppServices& m_services;
    CQVEdit* m_from;
    CQVEdit* m_to;
    CQVEdit* m_client;
    IssueHistoryFilter m_filter;
};

// "Seznam výdejů".
class CIssueHistoryDlg : public QDialog {
    Q_OBJECT
public:
    CIssueHistoryDlg(const GoodsDisplay& goods, const IssueHistoryFilter& filter,
                     const std::vector<IssueHistoryRow>& rows, QWidget* parent = nullptr);
    CListTable* List() const { return m_list; }

private:
    CListTable* m_list;
};

// Asks for the period and the client, then lists the issues of the goods (of its lot
// `receipt` when given).
void ShowIssueHistory(AppServices& services, QWidget* parent, const GoodsDisplay& goods,
                      std::optional<int32_t> receipt);

}  // namespace vemoly::gui
