#include "gui/stock/IssueHistoryForms.h"

#include <QGridLayout>
#include <QVBoxLayout>

#include "core/codelists/Clients.h"
#include "core/stock/LookupTexts.h"
#include "gui/stock/Choosers.h"
#include "gui/ui/FormParts.h"

namespace vemoly::gui {

using namespace lookup_texts;

CIssuePeriodDlg::CIssuePeriodDlg(AppServices& services, QWidget* parent)
    : QDialog(parent), m_services(services) {
    setWindowTitle(Qs(kPeriodTitle));
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(Heading(kPeriodHeading, this));
    m_from = new CQVEdit(this, kPeriodDateLength, CQVEdit::ResultType::Date);
    m_to = new CQVEdit(this, kPeriodDateLength, CQVEdit::ResultType::Date);
    m_client = new CQVEdit(this, kClientCodeLength);
    auto* choose = new QPushButton(Qs(kPeriodChoose), this);
    choose->setFixedWidth(choose->fontMetrics().horizontalAdvance(choose->text()) + 20);
    auto* grid = new QGridLayout;
    grid->addWidget(BuddyLabel(kPeriodFrom, m_from, this), 0, 0);
    grid->addWidget(m_from, 0, 1);
    grid->addWidget(BuddyLabel(kPeriodTo, m_to, this), 0, 2);
    grid->addWidget(m_to, 0, 3);
    grid->addWidget(BuddyLabel(kPeriodClient, m_client, this), 1, 0);
    grid->addWidget(m_client, 1, 1, 1, 3);
    grid->addWidget(choose, 1, 4);
    layout->addLayout(grid);
    connect(choose, &QPushButton::clicked, this, [this] {
        if (auto client = ChooseClient(m_services, this, true, false)) m_client->SetText(client->code);
    });
    AddOkCancel(this, layout);
    m_from->setFocus();
}

void CIssuePeriodDlg::accept() {
    auto refusal = ReadIssuePeriod(m_services.Doc().Db(), m_services.Doc().ActiveStoreId(),
                                   {m_from->Text(), m_to->Text(), m_client->Text()}, m_filter);
    if (refusal) {
        ShowRefusalAt(m_services, *refusal,
                      {{kPeriodFieldFrom, m_from}, {kPeriodFieldTo, m_to}, {kPeriodFieldClient, m_client}});
        return;
    }
    QDialog::accept();
}

CIssueHistoryDlg::CIssueHistoryDlg(const GoodsDisplay& goods, const IssueHistoryFilter& filter,
                                   const std::vector<IssueHistoryRow>& rows, QWidget* parent)
    : QDialog(parent) {
    setWindowTitle(Qs(kHistoryTitle));
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(Heading(kHistoryHeading, this));
    auto* grid = new QGridLayout;
    int line = 0;
    for (auto [label, text] : {std::pair{kHistoryGoodsLabel, IssueHistoryGoods(goods.code, goods.name)},
                               std::pair{kHistoryPeriodLabel, filter.periodText},
                               std::pair{kHistoryClientLabel, filter.clientText}}) {
        grid->addWidget(new QLabel(Qs(label), this), line, 0);
        grid->addWidget(new QLabel(Qs(text), this), line++, 1);
    }
    grid->setColumnStretch(1, 1);
    layout->addLayout(grid);
    m_list = new CListTable({{Qs(kHistoryDate), 90, ColumnKind::KeyRight},
                             {Qs(kHistoryCount), 80, ColumnKind::KeyRight},
                             {Qs(kHistoryClient), 220, ColumnKind::FreeText},
                             {Qs(kHistoryNote), 160, ColumnKind::FreeText}},
                            false, this);
    for (size_t i = 0; i < rows.size(); ++i) {
        const IssueHistoryRow& row = rows[i];
        m_list->AddRow(static_cast<int>(i),
                       {DateCell(row.date), AmountCell(row.count), TextCell(row.client), TextCell(row.note)});
    }
    m_list->SelectFirst();
    layout->addWidget(m_list);
    QPushButton* ok = OkButton(this);
    layout->addLayout(ButtonRow({ok}));
}

void ShowIssueHistory(AppServices& services, QWidget* parent, const GoodsDisplay& goods,
                      std::optional<int32_t> receipt) {
    CIssuePeriodDlg period(services, parent);
    if (period.exec() != QDialog::Accepted) return;
    std::vector<IssueHistoryRow> rows;
    if (auto refusal = ListIssueHistory(services.Doc().Db(), services.Doc().ActiveStoreId(), period.Filter(),
                                        goods.goodsId, receipt, rows)) {
        ShowRefusal(services.Ui(), *refusal);
        return;
    }
    CIssueHistoryDlg history(goods, period.Filter(), rows, parent);
    history.exec();
}

}  // namespace vemoly::gui
