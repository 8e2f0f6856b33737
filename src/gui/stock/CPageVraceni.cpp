#include "gui/stock/CPageVraceni.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>
#include <iterator>

#include "core/store/DateValue.h"
#include "gui/stock/CReturnCountDialog.h"
#include "gui/stock/Choosers.h"
#include "gui/stock/MovementLabels.h"
#include "gui/stock/MovementWidgets.h"

namespace vemoly::gui {
namespace {

QLabel* BuddyLabel(const char* text, QWidget* buddy, QWidget* parent) {
    auto* label = new QLabel(Text(text), parent);
    label->setBuddy(buddy);
    return label;
}

QString Today() { return QString::fromStdString(DisplayDate(TodayValue())); }

}  // namespace

CPageVraceni::CPageVraceni(AppServices& services, QWidget* parent)
    : CInputCard(services, Text(labels::kReturnTitle), parent),
      m_card(services.Doc()),
      m_goodsCode(new CQVEdit(this, 32)),
      m_clientCode(new CQVEdit(this, 32)),
      m_from(new CQVEdit(this, 12, CQVEdit::ResultType::Date)),
      m_to(new CQVEdit(this, 12, CQVEdit::ResultType::Date)),
      m_returnDate(new CQVEdit(this, 12, CQVEdit::ResultType::Date)),
      m_chooseGoods(new QPushButton(Text(labels::kChooserButton), this)),
      m_chooseClient(new QPushButton(Text(labels::kChooserButton), this)),
      m_search(new QPushButton(Text(labels::kSearch), this)),
      m_add(new QPushButton(Text(labels::kAdd), this)),
      m_remove(new QPushButton(Text(labels::kRemove), this)),
      m_carryOut(new QPushButton(Text(labels::kCarryOut), this)),
      m_cancel(new QPushButton(Text(labels::kCancel), this)),
      m_issued(
          MakeRowList(labels::kIssuedColumns, static_cast<int>(std::size(labels::kIssuedColumns)), this)),
      m_returned(MakeRowList(labels::kReturnedColumns, static_cast<int>(std::size(labels::kReturnedColumns)),
                             this)) {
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

    auto* actions = new QHBoxLayout;
    actions->addStretch();
    actions->addWidget(m_carryOut);
    actions->addWidget(m_cancel);

    auto* layout = new QVBoxLayout(this);
    layout->addLayout(filters);
    layout->addWidget(new QLabel(Text(labels::kIssuedList), this));
    layout->addWidget(m_issued, 3);
    layout->addLayout(returnRow);
    layout->addWidget(new QLabel(Text(labels::kReturnedList), this));
    layout->addWidget(m_returned, 2);
    layout->addLayout(actions);
}

void CPageVraceni::Connect() {
    connect(m_goodsCode, &CQVEdit::Completed, m_clientCode, [this] { m_clientCode->setFocus(); });
    connect(m_clientCode, &CQVEdit::Completed, m_from, [this] { m_from->setFocus(); });
    connect(m_from, &CQVEdit::Completed, m_to, [this] { m_to->setFocus(); });
    connect(m_to, &CQVEdit::Completed, this, &CPageVraceni::Search);
    connect(m_search, &QPushButton::clicked, this, &CPageVraceni::Search);
    connect(m_add, &QPushButton::clicked, this, &CPageVraceni::AddSelected);
    connect(m_issued, &QTreeWidget::itemActivated, this, &CPageVraceni::AddSelected);
    connect(m_remove, &QPushButton::clicked, this, &CPageVraceni::RemoveSelected);
    connect(m_returned, &QTreeWidget::itemActivated, this, &CPageVraceni::RemoveSelected);
    connect(m_carryOut, &QPushButton::clicked, this, &CPageVraceni::CarryOut);
    connect(m_cancel, &QPushButton::clicked, this, &CPageVraceni::FullReset);
    connect(m_chooseGoods, &QPushButton::clicked, this, &CPageVraceni::ChooseGoodsCode);
    connect(m_chooseClient, &QPushButton::clicked, this, &CPageVraceni::ChooseClientCode);
}

void CPageVraceni::Refuse(const Refusal& refusal) {
    ShowRefusalAt(Services().Ui(), refusal,
                  {{kReturnGoodsCode, m_goodsCode},
                   {kReturnClientCode, m_clientCode},
                   {kReturnFrom, m_from},
                   {kReturnTo, m_to},
                   {kReturnDate, m_returnDate},
                   {kIssuedList, m_issued},
                   {kReturnedList, m_returned}});
}

void CPageVraceni::ShowLists() {
    m_issued->clear();
    for (size_t i = 0; i < m_card.Issued().size(); ++i)
        AppendRow(m_issued, m_card.IssuedColumns(m_card.Issued()[i]), i);
    m_returned->clear();
    for (size_t i = 0; i < m_card.Returned().size(); ++i) {
        AppendRow(m_returned, m_card.ReturnedColumns(m_card.Returned()[i]), i);
    }
    FitColumns(m_issued);
    FitColumns(m_returned);
    m_returnDate->setReadOnly(m_card.ReturnDayFixed());
}

void CPageVraceni::Search() {
    std::optional<Refusal> refusal = m_card.Search(
        {m_goodsCode->Text(), m_clientCode->Text(), m_from->Text(), m_to->Text()}, Services().Ui());
    ShowLists();
    if (refusal) return Refuse(*refusal);
    SelectFirstRow(m_issued);
    m_issued->setFocus();
}

void CPageVraceni::AddSelected() {
    std::optional<size_t> row = SelectedRow(m_issued);
    if (auto refusal = m_card.CheckAdd(row, m_returnDate->Text())) {
        ShowLists();
        return Refuse(*refusal);
    }
    CReturnCountDialog dialog(m_card.CountView(*row), Services().Ui(), this);
    if (dialog.exec() != QDialog::Accepted) return;
    m_card.Add(*row, dialog.Count());
    ShowLists();
}

void CPageVraceni::RemoveSelected() {
    if (auto refusal = m_card.Remove(SelectedRow(m_returned))) return Refuse(*refusal);
    ShowLists();
}

void CPageVraceni::CarryOut() {
    // An empty list refuses without touching the filters; anything else ends in a reset.
    bool nothingToReturn = m_card.Returned().empty();
    std::optional<Refusal> refusal = m_card.CarryOut();
    if (!nothingToReturn) FullReset();
    if (refusal) Refuse(*refusal);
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
