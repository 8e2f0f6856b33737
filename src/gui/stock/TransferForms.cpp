#include "gui/stock/TransferForms.h"

#include <QItemSelectionModel>
#include <QVBoxLayout>

#include "core/store/DateValue.h"
#include "gui/stock/TransferLabels.h"
#include "gui/ui/FormParts.h"

namespace vemoly::gui {
namespace {

using namespace transfer_labels;

constexpr int kCountWidth = 80;

std::vector<ListCell> LotStart(const TransferLot& lot) {
    return {TextCell(lot.code), TextCell(lot.name),
            ListCell{QString::number(lot.receipt + 1), lot.receipt + 1.0}, DateCell(lot.day)};
}

void FillSourceTable(CListTable* table, const std::vector<TransferLot>& lots) {
    table->Clear();
    for (size_t row = 0; row < lots.size(); ++row) {
        std::vector<ListCell> cells = LotStart(lots[row]);
        cells.push_back(AmountCell(lots[row].bought));
        cells.push_back(AmountCell(lots[row].remaining));
        table->AddRow(static_cast<int>(row), cells);
    }
}

void FillChosenTable(CListTable* table, const std::vector<TransferLot>& lots) {
    table->Clear();
    for (size_t row = 0; row < lots.size(); ++row) {
        const TransferLot& lot = lots[row];
        std::vector<ListCell> cells = LotStart(lot);
        if (lot.Whole()) {
            cells.insert(cells.end(), {ListCell{}, ListCell{}});
        } else {
            cells.push_back(AmountCell(lot.quantity));
            cells.push_back(AmountCell(lot.remaining - lot.quantity));
        }
        table->AddRow(static_cast<int>(row), cells);
    }
}

CListTable* LotTable(const char* lastTwo[2], QWidget* parent) {
    return new CListTable({{Qs(kCode), 100},
                           {Qs(kName), 207, ColumnKind::FreeText},
                           {Qs(kReceipt), 80, ColumnKind::KeyRight},
                           {Qs(kDate), 80},
                           {Qs(lastTwo[0]), 80, ColumnKind::KeyRight},
                           {Qs(lastTwo[1]), 80, ColumnKind::KeyRight}},
                          true, parent);
}

std::vector<size_t> Rows(const std::vector<int>& keys) { return {keys.begin(), keys.end()}; }

}  // namespace

CDlgPrevodZbozi::CDlgPrevodZbozi(AppServices& services, GoodsTransfer& transfer, QWidget* parent)
    : QDialog(parent), m_services(services), m_transfer(transfer) {
    setWindowTitle(Qs(kTitle));
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(Heading(kGoodsHeading, this));

    const char* sourceColumns[2] = {kBought, kRemaining};
    m_source = LotTable(sourceColumns, this);
    layout->addWidget(BuddyLabel(kSourceList, m_source, this));
    layout->addWidget(m_source);

    auto* selectAll = new QPushButton(Qs(kSelectAll), this);
    auto* invert = new QPushButton(Qs(kInvertSelection), this);
    m_showEmpty = new QCheckBox(Qs(kShowEmptyLots), this);
    m_limited = new QCheckBox(Qs(kLimitedCount), this);
    m_count = new CQVEdit(this, kTransferCountLength, CQVEdit::ResultType::Number);
    m_count->setFixedWidth(kCountWidth);
    m_count->setEnabled(false);
    auto* choiceRow = new QHBoxLayout;
    for (QWidget* part : std::initializer_list<QWidget*>{selectAll, invert, m_showEmpty, m_limited, m_count})
        choiceRow->addWidget(part);
    choiceRow->addWidget(new QLabel(Qs(kPieces), this));
    choiceRow->addStretch();
    layout->addLayout(choiceRow);

    m_add = new QPushButton(Qs(kAdd), this);
    m_remove = new QPushButton(Qs(kRemove), this);
    layout->addLayout(CentredRow({m_add, m_remove}));

    const char* chosenColumns[2] = {kQuantity, kAfterTransfer};
    m_chosen = LotTable(chosenColumns, this);
    layout->addWidget(BuddyLabel(kChosenList, m_chosen, this));
    layout->addWidget(m_chosen);

    auto* proceed = new QPushButton(Qs(kContinue), this);
    proceed->setDefault(true);
    QPushButton* cancel = CancelButton(this);
    layout->addLayout(ButtonRow({cancel, proceed}));
    setTabOrder(m_source, selectAll);
    setTabOrder(m_chosen, proceed);

    connect(selectAll, &QPushButton::clicked, m_source, &QTableWidget::selectAll);
    connect(invert, &QPushButton::clicked, this, &CDlgPrevodZbozi::InvertSelection);
    connect(m_showEmpty, &QCheckBox::toggled, this, &CDlgPrevodZbozi::Fill);
    connect(m_limited, &QCheckBox::toggled, this, &CDlgPrevodZbozi::LimitedToggled);
    connect(m_add, &QPushButton::clicked, this, &CDlgPrevodZbozi::Add);
    connect(m_count, &CQVEdit::Completed, this, &CDlgPrevodZbozi::Add);
    connect(m_remove, &QPushButton::clicked, this, &CDlgPrevodZbozi::Remove);
    connect(m_source, &CListTable::RowActivated, this, &CDlgPrevodZbozi::Add);
    connect(m_chosen, &CListTable::RowActivated, this, &CDlgPrevodZbozi::Remove);
    connect(proceed, &QPushButton::clicked, this, &CDlgPrevodZbozi::accept);
    Fill();
    m_source->setFocus();
}

void CDlgPrevodZbozi::Fill() {
    if (auto refusal = m_transfer.FillSource(m_showEmpty->isChecked()))
        ShowRefusal(m_services.Ui(), *refusal);
    Refill();
}

void CDlgPrevodZbozi::Refill() {
    FillSourceTable(m_source, m_transfer.Source());
    FillChosenTable(m_chosen, m_transfer.Chosen());
}

void CDlgPrevodZbozi::Add() {
    std::optional<std::string> count;
    if (m_limited->isChecked()) count = m_count->Text();
    if (auto refusal = m_transfer.Add(Rows(m_source->SelectedKeys()), count)) {
        ShowRefusalAt(m_services, *refusal, {{kTransferCount, m_count}});
        return;
    }
    Refill();
}

void CDlgPrevodZbozi::Remove() {
    m_transfer.Remove(Rows(m_chosen->SelectedKeys()));
    Refill();
}

void CDlgPrevodZbozi::InvertSelection() {
    m_source->ShowAllRows();
    QItemSelection all(m_source->model()->index(0, 0),
                       m_source->model()->index(m_source->rowCount() - 1, m_source->columnCount() - 1));
    m_source->selectionModel()->select(all, QItemSelectionModel::Toggle);
}

void CDlgPrevodZbozi::LimitedToggled() {
    m_count->clear();
    m_count->setEnabled(m_limited->isChecked());
    if (m_limited->isChecked()) m_count->setFocus();
}

void CDlgPrevodZbozi::accept() {
    if (auto refusal = m_transfer.Continue()) {
        ShowRefusal(m_services.Ui(), *refusal);
        return;
    }
    QDialog::accept();
}

CDlgPrevodCil::CDlgPrevodCil(AppServices& services, GoodsTransfer& transfer, QWidget* parent)
    : QDialog(parent), m_services(services), m_transfer(transfer) {
    setWindowTitle(Qs(kTitle));
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(Heading(kStoreHeading, this));
    m_stores = new CListTable({{Qs(kStoreName), 240}, {Qs(kStoreNote), 241}}, false, this);
    layout->addWidget(BuddyLabel(kStoreList, m_stores, this));
    layout->addWidget(m_stores);
    AddOkCancel(this, layout);
    if (auto refusal = m_transfer.TargetStores(m_entries)) {
        ShowRefusal(m_services.Ui(), *refusal);
        m_loaded = false;
    }
    for (size_t row = 0; row < m_entries.size(); ++row) {
        m_stores->AddRow(static_cast<int>(row),
                         {TextCell(m_entries[row].name), TextCell(m_entries[row].note)});
    }
    m_stores->SelectFirst();
    connect(m_stores, &CListTable::RowActivated, this, &CDlgPrevodCil::accept);
    m_stores->setFocus();
}

void CDlgPrevodCil::accept() {
    std::optional<int32_t> target;
    if (std::optional<int> row = m_stores->CurrentKey()) target = m_entries.at(static_cast<size_t>(*row)).id;
    std::optional<Refusal> refusal;
    {
        std::optional<WorkingNotice> notice;
        if (target) notice.emplace(this);
        refusal = m_transfer.Run(target);
    }
    if (refusal && refusal->field == kTransferTargets) {
        ShowRefusalAt(m_services, *refusal, {{kTransferTargets, m_stores}});
        return;
    }
    if (refusal) {
        ShowRefusal(m_services.Ui(), *refusal);
        reject();
        return;
    }
    QDialog::accept();
}

void RunTransferForms(AppServices& services) {
    if (!services.ShowFirstCard()) return;
    GoodsTransfer transfer(services.Doc());
    CDlgPrevodZbozi goods(services, transfer, services.Window());
    if (goods.exec() != QDialog::Accepted) return;
    CDlgPrevodCil store(services, transfer, services.Window());
    if (store.Loaded()) store.exec();
}

}  // namespace vemoly::gui
