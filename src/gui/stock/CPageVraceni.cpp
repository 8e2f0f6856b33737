#include "gui/stock/CPageVraceni.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QShortcut>
#include <QVBoxLayout>

#include "core/codelists/Clients.h"
#include "core/stock/LotFields.h"
#include "core/store/DateValue.h"
#include "gui/stock/CReturnCountDialog.h"
#include "gui/stock/Choosers.h"
#include "gui/stock/MovementCells.h"
#include "gui/stock/MovementLabels.h"
#include "gui/ui/FormParts.h"

namespace vemoly::gui {
namespace {

using Kind = CellKind;
const std::vector<CellKind> kIssuedKinds{Kind::Text,   Kind::Text,   Kind::Text, Kind::Amount,
                                         Kind::Amount, Kind::Amount, Kind::Date};
const std::vector<CellKind> kReturnedKinds{Kind::Text,   Kind::Text,   Kind::Text,
                                           Kind::Amount, Kind::Amount, Kind::Amount};

CListTable* MovementList(const char* const* titles, const std::vector<int>& widths, QWidget* parent) {
    std::vector<CListTable::Column> columns;
    // The goods code, the name and the client as free texts, then the figures.
    for (size_t i = 0; i < widths.size(); ++i) {
        ColumnKind kind = i == 0 ? ColumnKind::Key : i < 3 ? ColumnKind::FreeText : ColumnKind::KeyRight;
        columns.push_back({Qs(titles[i]), widths[i], kind});
    }
    return new CListTable(columns, false, parent);
}

QString Today() { return Qs(DisplayDate(TodayValue())); }

std::optional<size_t> Selected(const CListTable* list) {
    std::optional<int> key = list->CurrentKey();
    if (!key) return std::nullopt;
    return static_cast<size_t>(*key);
}

}  // namespace

CPageVraceni::CPageVraceni(AppServices& services, QWidget* parent, size_t pageSize)
    : CInputCard(services, Qs(labels::kReturnTitle), parent),
      m_card(services.Doc(), pageSize),
      m_goodsCode(new CQVEdit(this, kGoodsCodeLength)),
      m_clientCode(new CQVEdit(this, kClientCodeLength)),
      m_from(new CQVEdit(this, kCardDateLength, CQVEdit::ResultType::Date)),
      m_to(new CQVEdit(this, kCardDateLength, CQVEdit::ResultType::Date)),
      m_returnDate(new CQVEdit(this, kCardDateLength, CQVEdit::ResultType::Date)),
      m_chooseGoods(new QPushButton(Qs(labels::kChooserButton), this)),
      m_chooseClient(new QPushButton(Qs(labels::kChooserButton), this)),
      m_search(new QPushButton(Qs(labels::kSearch), this)),
      m_add(new QPushButton(Qs(labels::kAdd), this)),
      m_remove(new QPushButton(Qs(labels::kRemove), this)),
      m_carryOut(new QPushButton(Qs(labels::kCarryOut), this)),
      m_cancel(new QPushButton(Qs(labels::kCancel), this)),
      m_issued(MovementList(labels::kIssuedColumns, {80, 120, 120, 70, 75, 65, 80}, this)),
      m_returned(MovementList(labels::kReturnedColumns, {80, 120, 120, 70, 75, 65}, this)) {
    m_returnDate->setObjectName("returnDate");
    m_issued->setObjectName("issued");
    m_returned->setObjectName("returned");
    // The lines not read yet are ordered with the others, by the card.
    m_issued->LeaveOrderToForm();
    BuildLayout();
    Connect();
    FullReset();
}

void CPageVraceni::BuildLayout() {
    for (QPushButton* chooser : {m_chooseGoods, m_chooseClient}) chooser->setFixedWidth(32);
    for (CQVEdit* date : {m_from, m_to, m_returnDate}) date->setFixedWidth(110);
    m_carryOut->setDefault(true);
    auto* filters = new QGridLayout;
    filters->addWidget(BuddyLabel(labels::kGoodsCodeFilter, m_goodsCode, this), 0, 0);
    filters->addWidget(m_goodsCode, 0, 1);
    filters->addWidget(m_chooseGoods, 0, 2);
    filters->addWidget(BuddyLabel(labels::kClientCodeFilter, m_clientCode, this), 0, 3);
    filters->addWidget(m_clientCode, 0, 4, 1, 2);
    filters->addWidget(m_chooseClient, 0, 6);
    filters->addWidget(BuddyLabel(labels::kIssuedFrom, m_from, this), 1, 0);
    filters->addWidget(m_from, 1, 1, Qt::AlignLeft);
    filters->addWidget(BuddyLabel(labels::kIssuedTo, m_to, this), 1, 3);
    filters->addWidget(m_to, 1, 4, Qt::AlignLeft);
    filters->addWidget(m_search, 1, 5, 1, 2);
    filters->setColumnStretch(1, 1);
    filters->setColumnStretch(4, 1);

    auto* returnRow = new QHBoxLayout;
    returnRow->addWidget(BuddyLabel(labels::kReturnDate, m_returnDate, this));
    returnRow->addWidget(m_returnDate);
    returnRow->addStretch();
    returnRow->addWidget(m_add);
    returnRow->addWidget(m_remove);

    auto* layout = new QVBoxLayout(this);
    layout->addLayout(filters);
    layout->addWidget(new QLabel(Qs(labels::kIssuedList), this));
    layout->addWidget(m_issued, 3);
    layout->addLayout(returnRow);
    layout->addWidget(new QLabel(Qs(labels::kReturnedList), this));
    layout->addWidget(m_returned, 2);
    layout->addLayout(ButtonRow({m_carryOut, m_cancel}));
}

void CPageVraceni::Connect() {
    connect(m_goodsCode, &CQVEdit::Completed, m_clientCode, [this] { m_clientCode->setFocus(); });
    connect(m_clientCode, &CQVEdit::Completed, m_from, [this] { m_from->setFocus(); });
    connect(m_from, &CQVEdit::Completed, m_to, [this] { m_to->setFocus(); });
    connect(m_to, &CQVEdit::Completed, this, &CPageVraceni::Search);
    connect(m_search, &QPushButton::clicked, this, &CPageVraceni::Search);
    connect(m_add, &QPushButton::clicked, this, &CPageVraceni::AddSelected);
    connect(m_issued, &CListTable::RowActivated, this, &CPageVraceni::AddSelected);
    connect(m_issued, &CListTable::OrderRequested, this, &CPageVraceni::SortIssued);
    // Enter on an issued row adds it, as a double click does.
    auto* addKey =
        new QShortcut(QKeySequence(Qt::Key_Return), m_issued, nullptr, nullptr, Qt::WidgetShortcut);
    connect(addKey, &QShortcut::activated, this, &CPageVraceni::AddSelected);
    connect(m_remove, &QPushButton::clicked, this, &CPageVraceni::RemoveSelected);
    connect(m_returned, &CListTable::RowActivated, this, &CPageVraceni::RemoveSelected);
    connect(m_carryOut, &QPushButton::clicked, this, &CPageVraceni::CarryOut);
    connect(m_cancel, &QPushButton::clicked, this, &CPageVraceni::FullReset);
    connect(m_chooseGoods, &QPushButton::clicked, this, &CPageVraceni::ChooseGoodsCode);
    connect(m_chooseClient, &QPushButton::clicked, this, &CPageVraceni::ChooseClientCode);
}

void CPageVraceni::Refuse(const Refusal& refusal) {
    ShowRefusalAt(Services(), refusal,
                  {{kReturnGoodsCode, m_goodsCode},
                   {kReturnClientCode, m_clientCode},
                   {kReturnFrom, m_from},
                   {kReturnTo, m_to},
                   {kReturnDate, m_returnDate},
                   {kIssuedList, m_issued},
                   {kReturnedList, m_returned}});
}

void CPageVraceni::ShowLists() {
    m_issued->Clear();
    AddIssuedRows(0);
    m_issued->SetRowSource(
        {[this] { return m_card.HasMoreIssued(); }, [this](bool rest) { FetchIssued(rest); }});
    ShowReturned();
}

void CPageVraceni::AddIssuedRows(size_t first) {
    for (size_t i = first; i < m_card.Issued().size(); ++i) {
        m_issued->AddRowMadeLater(static_cast<int>(i), [this, i] {
            return Cells(m_card.IssuedColumns(m_card.Issued()[i]), kIssuedKinds);
        });
    }
}

void CPageVraceni::FetchIssued(bool rest) {
    size_t first = m_card.Issued().size();
    if (auto refusal = rest ? m_card.FetchRest() : m_card.FetchMore()) {
        ShowLists();
        return Refuse(*refusal);
    }
    AddIssuedRows(first);
}

void CPageVraceni::ShowReturned() {
    m_returned->Clear();
    for (size_t i = 0; i < m_card.Returned().size(); ++i) {
        m_returned->AddRow(static_cast<int>(i),
                           Cells(m_card.ReturnedColumns(m_card.Returned()[i]), kReturnedKinds));
    }
    m_returnDate->setReadOnly(m_card.ReturnDayFixed());
}

void CPageVraceni::SortIssued(int column) {
    std::optional<Refusal> refusal;
    {
        const auto byColumn = static_cast<IssuedColumn>(column);
        std::optional<WorkingNotice> notice;
        if (m_card.SortReadsEveryLine(byColumn)) notice.emplace(this);
        refusal = m_card.SortIssued(byColumn);
    }
    ShowLists();
    if (refusal) return Refuse(*refusal);
    m_issued->SelectFirst();
}

void CPageVraceni::Search() {
    // The waiting rows of the last search would make their cells from the lines of the new one.
    m_issued->Clear();
    std::optional<Refusal> refusal = m_card.Search(
        {m_goodsCode->Text(), m_clientCode->Text(), m_from->Text(), m_to->Text()}, Services().Ui());
    ShowLists();
    if (refusal) return Refuse(*refusal);
    m_issued->SelectFirst();
    m_issued->setFocus();
}

void CPageVraceni::AddSelected() {
    std::optional<size_t> row = Selected(m_issued);
    if (auto refusal = m_card.CheckAdd(row, m_returnDate->Text())) {
        // Only a lost lot empties the lists; otherwise the issued list keeps its order,
        // scrolling and selection.
        if (m_card.Issued().empty()) ShowLists();
        return Refuse(*refusal);
    }
    CReturnCountDialog dialog(m_card.CountView(*row), Services(), this);
    if (dialog.exec() != QDialog::Accepted) return;
    m_card.Add(*row, dialog.Count());
    ShowReturned();
}

void CPageVraceni::RemoveSelected() {
    if (auto refusal = m_card.Remove(Selected(m_returned))) return Refuse(*refusal);
    ShowReturned();
}

void CPageVraceni::CarryOut() {
    // An empty list refuses without touching the filters; anything else ends in a reset.
    bool nothingToReturn = m_card.Returned().empty();
    std::string notice = m_card.CarryOutNotice();
    std::optional<Refusal> refusal = m_card.CarryOut();
    if (!nothingToReturn) FullReset();
    if (refusal) return Refuse(*refusal);
    Services().ShowStatus(notice);
}

void CPageVraceni::FullReset() {
    m_card.Reset();
    m_goodsCode->clear();
    m_clientCode->clear();
    m_to->setText(Today());
    m_returnDate->setText(Today());
    ShowLists();
    m_goodsCode->setFocus();
}

void CPageVraceni::ChooseGoodsCode() {
    if (std::optional<ChosenGoods> goods = ChooseGoods(Services(), this, false)) {
        m_goodsCode->SetText(goods->code);
        m_clientCode->setFocus();
    }
}

void CPageVraceni::ChooseClientCode() {
    if (std::optional<ChosenClient> client = ChooseClient(Services(), this, true, true)) {
        m_clientCode->SetText(client->code);
        m_from->setFocus();
    }
}

}  // namespace vemoly::gui
