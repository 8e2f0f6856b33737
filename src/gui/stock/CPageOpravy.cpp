#include "gui/stock/CPageOpravy.h"

#include <QGridLayout>
#include <QShortcut>
#include <QVBoxLayout>

#include "core/stock/LotFields.h"
#include "core/stock/MovementTexts.h"
#include "gui/stock/CPurchaseChangeDialog.h"
#include "gui/stock/Choosers.h"
#include "gui/stock/MovementCells.h"
#include "gui/stock/MovementLabels.h"
#include "gui/ui/FormParts.h"

namespace vemoly::gui {
namespace {

const std::vector<CellKind> kLotKinds{CellKind::Date, CellKind::Text, CellKind::Amount, CellKind::Amount,
                                      CellKind::Text};

CListTable* LotList(QWidget* parent) {
    const int widths[] = {95, 130, 85, 105, 200};
    const ColumnKind kinds[] = {ColumnKind::KeyRight, ColumnKind::Key, ColumnKind::KeyRight,
                                ColumnKind::KeyRight, ColumnKind::FreeText};
    std::vector<CListTable::Column> columns;
    for (size_t i = 0; i < kLotKinds.size(); ++i)
        columns.push_back({Qs(labels::kLotColumns[i]), widths[i], kinds[i]});
    return new CListTable(columns, false, parent);
}

}  // namespace

CPageOpravy::CPageOpravy(AppServices& services, QWidget* parent)
    : CInputCard(services, Qs(labels::kCorrectionsTitle), parent),
      m_card(services.Doc()),
      m_oldCode(new CQVEdit(this, kGoodsCodeLength)),
      m_newCode(new CQVEdit(this, kGoodsCodeLength)),
      m_name(new CQVEdit(this, kGoodsNameLength)),
      m_load(PlainOkButton(this)),
      m_browse(new QPushButton(Qs(labels::kBrowse), this)),
      m_correct(new QPushButton(Qs(labels::kCorrect), this)),
      m_original(new QPushButton(Qs(labels::kOriginal), this)),
      m_cancel(new QPushButton(Qs(labels::kCancel), this)),
      m_lots(LotList(this)) {
    m_oldCode->setObjectName("oldCode");
    m_newCode->setObjectName("newCode");
    m_name->setObjectName("name");
    m_lots->setObjectName("lots");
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
        fields->addWidget(BuddyLabel(text, field, this), row, 0);
        fields->addWidget(field, row++, 1);
    }
    fields->addWidget(m_load, 0, 2);
    fields->addWidget(m_browse, 0, 3);
    fields->setColumnStretch(1, 1);

    auto* layout = new QVBoxLayout(this);
    layout->addLayout(fields);
    layout->addWidget(BuddyLabel(labels::kLotList, m_lots, this));
    layout->addWidget(m_lots, 1);
    layout->addLayout(ButtonRow({m_correct, m_original, m_cancel}));
}

void CPageOpravy::Connect() {
    connect(m_load, &QPushButton::clicked, this, &CPageOpravy::Load);
    connect(m_oldCode, &CQVEdit::Completed, this, &CPageOpravy::Load);
    connect(m_original, &QPushButton::clicked, this, &CPageOpravy::Load);
    connect(m_browse, &QPushButton::clicked, this, &CPageOpravy::Browse);
    connect(m_newCode, &CQVEdit::Completed, this, [this] { m_name->setFocus(); });
    connect(m_name, &CQVEdit::Completed, this, [this] {
        if (m_name->isReadOnly()) return;
        m_lots->SelectFirst();
        m_lots->setFocus();
    });
    connect(m_lots, &CListTable::RowActivated, this, &CPageOpravy::EditSelectedLot);
    // Enter on a lot opens it, as a double click does.
    auto* editKey = new QShortcut(QKeySequence(Qt::Key_Return), m_lots, nullptr, nullptr, Qt::WidgetShortcut);
    connect(editKey, &QShortcut::activated, this, &CPageOpravy::EditSelectedLot);
    connect(m_correct, &QPushButton::clicked, this, &CPageOpravy::Write);
    connect(m_cancel, &QPushButton::clicked, this, &CPageOpravy::Reset);
}

void CPageOpravy::Refuse(const Refusal& refusal) {
    ShowRefusalAt(Services(), refusal,
                  {{kOldCode, m_oldCode}, {kNewCode, m_newCode}, {kGoodsName, m_name}, {kLotList, m_lots}});
}

void CPageOpravy::ShowLots() {
    m_lots->Clear();
    for (size_t i = 0; i < m_card.Lots().size(); ++i) {
        m_lots->AddRow(static_cast<int>(i), Cells(m_card.LotColumns(m_card.Lots()[i]), kLotKinds));
    }
}

// Shows the loaded goods, or the empty card when none is loaded.
void CPageOpravy::ShowGoods() {
    bool loaded = m_card.Loaded();
    ShowLots();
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
    std::optional<int> lot = m_lots->CurrentKey();
    if (!lot) return;
    CPurchaseChangeDialog dialog(m_card, static_cast<size_t>(*lot), Services(), this);
    if (dialog.exec() != QDialog::Accepted) return;
    // Refilled in the card's order, where each lot's row is its index.
    ShowLots();
    m_lots->selectRow(*lot);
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
