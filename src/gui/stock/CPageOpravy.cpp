#include "gui/stock/CPageOpravy.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>
#include <iterator>

#include "core/stock/MovementTexts.h"
#include "gui/stock/CPurchaseChangeDialog.h"
#include "gui/stock/Choosers.h"
#include "gui/stock/MovementLabels.h"
#include "gui/stock/MovementWidgets.h"

namespace vemoly::gui {

CPageOpravy::CPageOpravy(AppServices& services, QWidget* parent)
    : CInputCard(services, Text(labels::kCorrectionsTitle), parent),
      m_card(services.Doc()),
      m_oldCode(new CQVEdit(this, 32)),
      m_newCode(new CQVEdit(this, 32)),
      m_name(new CQVEdit(this)),
      m_load(new QPushButton(Text(labels::kOk), this)),
      m_browse(new QPushButton(Text(labels::kBrowse), this)),
      m_correct(new QPushButton(Text(labels::kCorrect), this)),
      m_original(new QPushButton(Text(labels::kOriginal), this)),
      m_cancel(new QPushButton(Text(labels::kCancel), this)),
      m_lots(MakeRowList(labels::kLotColumns, static_cast<int>(std::size(labels::kLotColumns)), this)) {
    BuildLayout();
    Connect();
    Reset();
}

void CPageOpravy::BuildLayout() {
    m_correct->setDefault(true);
    for (QPushButton* button : {m_load, m_browse}) button->setMinimumWidth(button->sizeHint().width());
    auto* fields = new QGridLayout;
    const std::pair<const char*, CQVEdit*> rows[] = {
        {labels::kOldCode, m_oldCode}, {labels::kNewCode, m_newCode}, {labels::kName, m_name}};
    int row = 0;
    for (const auto& [text, field] : rows) {
        auto* label = new QLabel(Text(text), this);
        label->setBuddy(field);
        fields->addWidget(label, row, 0);
        fields->addWidget(field, row++, 1);
    }
    fields->addWidget(m_load, 0, 2);
    fields->addWidget(m_browse, 0, 3);
    fields->setColumnStretch(1, 1);

    auto* lotsLabel = new QLabel(Text(labels::kLotList), this);
    lotsLabel->setBuddy(m_lots);
    auto* actions = new QHBoxLayout;
    actions->addStretch();
    actions->addWidget(m_correct);
    actions->addWidget(m_original);
    actions->addWidget(m_cancel);

    auto* layout = new QVBoxLayout(this);
    layout->addLayout(fields);
    layout->addWidget(lotsLabel);
    layout->addWidget(m_lots, 1);
    layout->addLayout(actions);
}

void CPageOpravy::Connect() {
    connect(m_load, &QPushButton::clicked, this, &CPageOpravy::Load);
    connect(m_oldCode, &CQVEdit::Completed, this, &CPageOpravy::Load);
    connect(m_original, &QPushButton::clicked, this, &CPageOpravy::Load);
    connect(m_browse, &QPushButton::clicked, this, &CPageOpravy::Browse);
    connect(m_newCode, &CQVEdit::Completed, this, [this] { m_name->setFocus(); });
    connect(m_name, &CQVEdit::Completed, this, [this] {
        if (m_name->isReadOnly()) return;
        SelectFirstRow(m_lots);
        m_lots->setFocus();
    });
    connect(m_lots, &QTreeWidget::itemActivated, this, &CPageOpravy::EditSelectedLot);
    connect(m_correct, &QPushButton::clicked, this, &CPageOpravy::Write);
    connect(m_cancel, &QPushButton::clicked, this, &CPageOpravy::Reset);
}

void CPageOpravy::Refuse(const Refusal& refusal) {
    ShowRefusalAt(Services().Ui(), refusal,
                  {{kOldCode, m_oldCode}, {kNewCode, m_newCode}, {kGoodsName, m_name}, {kLotList, m_lots}});
}

// Shows the loaded goods, or the empty card when none is loaded.
void CPageOpravy::ShowGoods() {
    bool loaded = m_card.Loaded();
    m_lots->clear();
    for (size_t i = 0; i < m_card.Lots().size(); ++i)
        AppendRow(m_lots, m_card.LotColumns(m_card.Lots()[i]), i);
    FitColumns(m_lots);
    m_newCode->SetText(m_card.LoadedCode());
    m_name->SetText(m_card.LoadedName());
    m_oldCode->setReadOnly(loaded);
    m_newCode->setReadOnly(!loaded);
    m_name->setReadOnly(!loaded);
    m_load->setEnabled(!loaded);
    m_browse->setEnabled(!loaded);
    m_original->setEnabled(loaded);
}

void CPageOpravy::Load() {
    std::optional<Refusal> refusal = m_card.Load(m_oldCode->Text());
    ShowGoods();
    if (refusal) return Refuse(*refusal);
    m_newCode->setFocus();
}

void CPageOpravy::Browse() {
    if (std::optional<ChosenGoods> goods = ChooseGoods(Services(), this, false)) {
        m_oldCode->SetText(goods->code);
        Load();
    }
}

void CPageOpravy::EditSelectedLot() {
    std::optional<size_t> lot = SelectedRow(m_lots);
    if (!lot) return;
    CPurchaseChangeDialog dialog(m_card, *lot, Services().Ui(), this);
    if (dialog.exec() != QDialog::Accepted) return;
    std::vector<std::string> columns = m_card.LotColumns(m_card.Lots()[*lot]);
    QTreeWidgetItem* item = m_lots->selectedItems().first();
    for (size_t i = 0; i < columns.size(); ++i)
        item->setText(static_cast<int>(i), QString::fromStdString(columns[i]));
    m_lots->setFocus();
}

void CPageOpravy::Write() {
    if (auto refusal = m_card.Write(m_newCode->Text(), m_name->Text(), Services().Ui()))
        return Refuse(*refusal);
    Reset();
}

bool CPageOpravy::LeaveCheck() {
    if (!m_card.HasUnsavedChanges(m_newCode->Text(), m_name->Text())) return true;
    return Ask(Services().Ui(), texts::kLeaveCorrectionsQuestion);
}

void CPageOpravy::Reset() {
    m_card.Reset();
    m_oldCode->clear();
    ShowGoods();
    m_oldCode->setFocus();
}

}  // namespace vemoly::gui
