#include "gui/printing/CCardChooserDlg.h"

#include <QGridLayout>
#include <QVBoxLayout>
#include <algorithm>

#include "core/printing/PrintTexts.h"
#include "gui/ui/FormParts.h"

namespace vemoly::gui {
namespace {

using namespace print_texts;

CListTable* NewLotTable(QWidget* parent) {
    const int widths[] = {90, 90, 170, 70, 90};
    const ColumnKind kinds[] = {ColumnKind::KeyRight, ColumnKind::Key, ColumnKind::FreeText,
                                ColumnKind::KeyRight, ColumnKind::KeyRight};
    std::vector<CListTable::Column> columns;
    for (size_t c = 0; c < std::size(kCardChooserColumns); ++c)
        columns.push_back({Qs(kCardChooserColumns[c]), widths[c], kinds[c]});
    return new CListTable(columns, true, parent);
}

void ShowRows(CListTable* table, const std::vector<CardChooserRow>& rows) {
    table->Clear();
    for (size_t i = 0; i < rows.size(); ++i) {
        const CardChooserRow& row = rows[i];
        table->AddRow(static_cast<int>(i), {DateCell(row.date), TextCell(row.code), TextCell(row.name),
                                            AmountCell(row.count), AmountCell(row.total)});
    }
}

bool SameLot(const CardChooserRow& a, const CardChooserRow& b) {
    return a.lot.goodsId == b.lot.goodsId && a.lot.receipt == b.lot.receipt;
}

}  // namespace

CCardChooserDlg::CCardChooserDlg(AppServices& services, QWidget* parent)
    : QDialog(parent), m_services(services) {
    setWindowTitle(Qs(kCardChooserTitle));
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(Heading(kCardChooserHeading, this));
    m_from = new CQVEdit(this, kCardChooserDateLength, CQVEdit::ResultType::Date);
    m_to = new CQVEdit(this, kCardChooserDateLength, CQVEdit::ResultType::Date);
    auto* refill = new QPushButton(Qs(kCardChooserRefill), this);
    auto* dates = new QHBoxLayout;
    dates->addWidget(BuddyLabel(kCardChooserFrom, m_from, this));
    dates->addWidget(m_from);
    dates->addWidget(BuddyLabel(kCardChooserTo, m_to, this));
    dates->addWidget(m_to);
    dates->addWidget(refill);
    dates->addStretch();
    layout->addLayout(dates);

    m_received = NewLotTable(this);
    m_chosenList = NewLotTable(this);
    m_chosenList->LeaveOrderToForm();  // the cards print in the order the lots were added
    auto* add = new QPushButton(Qs(kCardChooserAdd), this);
    auto* remove = new QPushButton(Qs(kCardChooserRemove), this);
    layout->addWidget(m_received);
    layout->addLayout(ButtonRow({add, remove}));
    layout->addWidget(new QLabel(Qs(kCardChooserChosen), this));
    layout->addWidget(m_chosenList);
    AddOkCancel(this, layout);
    resize(560, 520);

    connect(refill, &QPushButton::clicked, this, &CCardChooserDlg::Fill);
    connect(m_to, &CQVEdit::Completed, this, &CCardChooserDlg::Fill);
    connect(add, &QPushButton::clicked, this, &CCardChooserDlg::Add);
    connect(remove, &QPushButton::clicked, this, &CCardChooserDlg::Remove);
    connect(m_received, &CListTable::RowActivated, this, &CCardChooserDlg::Add);
    Fill();
}

void CCardChooserDlg::Fill() {
    CardChooserFill fill = FillCardChooser(m_services.Doc().Db(), m_services.Doc().ActiveStoreId(),
                                           m_from->Text(), m_to->Text());
    m_rows = fill.rows;
    ShowRows(m_received, m_rows);
    if (fill.refusal)
        ShowRefusalAt(m_services, *fill.refusal, {{kCardFieldFrom, m_from}, {kCardFieldTo, m_to}});
    m_received->SelectFirst();
    if (!m_rows.empty()) m_received->setFocus();
}

void CCardChooserDlg::Add() {
    std::vector<int> keys = m_received->SelectedKeys();
    std::sort(keys.begin(), keys.end());
    for (int key : keys) {
        const CardChooserRow& row = m_rows.at(static_cast<size_t>(key));
        bool already = std::any_of(m_chosen.begin(), m_chosen.end(),
                                   [&row](const CardChooserRow& chosen) { return SameLot(chosen, row); });
        if (!already) m_chosen.push_back(row);
    }
    ShowChosen();
}

void CCardChooserDlg::Remove() {
    std::vector<int> keys = m_chosenList->SelectedKeys();
    std::sort(keys.rbegin(), keys.rend());
    for (int key : keys) m_chosen.erase(m_chosen.begin() + key);
    ShowChosen();
}

void CCardChooserDlg::ShowChosen() { ShowRows(m_chosenList, m_chosen); }

std::vector<LotKey> CCardChooserDlg::Chosen() const {
    std::vector<LotKey> lots;
    for (const CardChooserRow& row : m_chosen) lots.push_back(row.lot);
    return lots;
}

void CCardChooserDlg::accept() {
    if (std::optional<Refusal> refusal = CheckCardChoice(m_chosen.size())) {
        ShowRefusalAt(m_services, *refusal, {});
        return;
    }
    QDialog::accept();
}

}  // namespace vemoly::gui
