#include "gui/stock/LotDisplay.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QVBoxLayout>

#include "core/stock/LookupTexts.h"
#include "core/store/DateValue.h"
#include "gui/stock/IssueHistoryForms.h"
#include "gui/ui/FormParts.h"

namespace vemoly::gui {
namespace {

using namespace lookup_texts;

}  // namespace

CLotDisplay::CLotDisplay(AppServices& services, QWidget* parent) : QWidget(parent), m_services(services) {
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    m_code = ReadOnlyField(this);
    m_name = ReadOnlyField(this);
    auto* header = new QGridLayout;
    header->addWidget(BuddyLabel(kGoodsCode, m_code, this), 0, 0);
    header->addWidget(m_code, 0, 1);
    header->addWidget(BuddyLabel(kGoodsName, m_name, this), 1, 0);
    header->addWidget(m_name, 1, 1);
    layout->addLayout(header);

    m_lots = new CListTable({{Qs(kLotDate), 92, ColumnKind::KeyRight},
                             {Qs(kLotDocument), 80},
                             {Qs(kLotBought), 75, ColumnKind::KeyRight},
                             {Qs(kLotPrice), 75, ColumnKind::KeyRight},
                             {Qs(kLotRemaining), 80, ColumnKind::KeyRight},
                             {Qs(kLotPrice), 75, ColumnKind::KeyRight},
                             {Qs(kLotUnitPrice), 70, ColumnKind::KeyRight},
                             {Qs(kLotNote), 60, ColumnKind::FreeText}},
                            false, this);
    layout->addWidget(BuddyLabel(kLots, m_lots, this));
    layout->addWidget(m_lots, 1);

    m_totalRemaining = ReadOnlyField(this);
    m_totalValue = ReadOnlyField(this);
    for (QLineEdit* total : {m_totalRemaining, m_totalValue}) total->setAlignment(Qt::AlignRight);
    auto* totals = new QHBoxLayout;
    totals->addStretch();
    totals->addWidget(new QLabel(Qs(kTotalRemaining), this));
    totals->addWidget(m_totalRemaining);
    totals->addWidget(new QLabel(Qs(kTotalValue), this));
    totals->addWidget(m_totalValue);
    layout->addLayout(totals);

    auto* history = new QGroupBox(Qs(kHistoryGroup), this);
    auto* historyLayout = new QHBoxLayout(history);
    m_historyAll = new QPushButton(Qs(kHistoryAll), history);
    m_historyLot = new QPushButton(Qs(kHistoryLot), history);
    historyLayout->addWidget(m_historyAll);
    historyLayout->addWidget(m_historyLot);
    layout->addWidget(history);
    connect(m_historyAll, &QPushButton::clicked, this, [this] { ShowHistory(false); });
    connect(m_historyLot, &QPushButton::clicked, this, [this] { ShowHistory(true); });
    Show(std::nullopt);
}

void CLotDisplay::Show(const std::optional<GoodsDisplay>& goods) {
    m_goods = goods;
    m_lots->Clear();
    m_code->setText(goods ? Qs(goods->code) : QString());
    m_name->setText(goods ? Qs(goods->name) : QString());
    m_totalRemaining->setText(goods ? Qs(FormatAmount(goods->totalRemaining)) : QString());
    m_totalValue->setText(goods ? Qs(FormatAmount(goods->totalValue)) : QString());
    m_historyAll->setEnabled(goods.has_value());
    m_historyLot->setEnabled(goods.has_value());
    if (!goods) return;
    for (size_t i = 0; i < goods->lots.size(); ++i) {
        const LotLine& lot = goods->lots[i];
        m_lots->AddRow(static_cast<int>(i),
                       {DateCell(lot.date), TextCell(lot.document), AmountCell(lot.bought),
                        AmountCell(lot.price), AmountCell(lot.remaining), AmountCell(lot.remainingValue),
                        AmountCell(lot.unitPrice), TextCell(lot.note)});
    }
    m_lots->SelectFirst();
}

void CLotDisplay::ShowHistory(bool selectedLotOnly) {
    if (!m_goods) return;
    std::optional<int32_t> receipt;
    if (selectedLotOnly) {
        std::optional<int> lot = m_lots->CurrentKey();
        if (!lot) {
            ShowMessage(m_services.Ui(), 43);
            return;
        }
        receipt = m_goods->lots.at(static_cast<size_t>(*lot)).receipt;
    }
    ShowIssueHistory(m_services, this, *m_goods, receipt);
}

}  // namespace vemoly::gui
