#include "gui/stock/CPurchaseChangeDialog.h"

#include <QDialogButtonBox>
#include <QFormLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include "gui/stock/MovementLabels.h"
#include "gui/stock/MovementWidgets.h"

namespace vemoly::gui {

CPurchaseChangeDialog::CPurchaseChangeDialog(CorrectionsCard& card, size_t lot, Interaction& ui,
                                             QWidget* parent)
    : QDialog(parent),
      m_card(card),
      m_lot(lot),
      m_ui(ui),
      m_date(new CQVEdit(this, 12, CQVEdit::ResultType::Date)),
      m_document(new CQVEdit(this, 32)),
      m_count(new CQVEdit(this, 10, CQVEdit::ResultType::Number)),
      m_price(new CQVEdit(this, 10, CQVEdit::ResultType::Number)),
      m_note(new CQVEdit(this, 128)) {
    setWindowTitle(Text(labels::kPurchaseTitle));
    m_date->setReadOnly(true);
    auto* form = new QFormLayout;
    const std::pair<const char*, CQVEdit*> rows[] = {{labels::kPurchaseDate, m_date},
                                                     {labels::kPurchaseDocument, m_document},
                                                     {labels::kPurchaseCount, m_count},
                                                     {labels::kPurchasePrice, m_price},
                                                     {labels::kPurchaseNote, m_note}};
    for (const auto& [text, field] : rows) {
        auto* label = new QLabel(Text(text), this);
        label->setBuddy(field);
        form->addRow(label, field);
    }
    auto* buttons = new QDialogButtonBox(this);
    buttons->addButton(Text(labels::kOk), QDialogButtonBox::AcceptRole)->setDefault(true);
    QPushButton* original = buttons->addButton(Text(labels::kOriginal), QDialogButtonBox::ResetRole);
    buttons->addButton(Text(labels::kCancel), QDialogButtonBox::RejectRole);
    connect(buttons, &QDialogButtonBox::accepted, this, &CPurchaseChangeDialog::Confirm);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    connect(original, &QPushButton::clicked, this, &CPurchaseChangeDialog::Reload);
    connect(m_document, &CQVEdit::Completed, this, [this] { m_count->setFocus(); });
    connect(m_count, &CQVEdit::Completed, this, [this] { m_price->setFocus(); });
    connect(m_price, &CQVEdit::Completed, this, [this] { m_note->setFocus(); });
    connect(m_note, &CQVEdit::Completed, this, &CPurchaseChangeDialog::Confirm);

    auto* layout = new QVBoxLayout(this);
    auto* heading = new QLabel(Text(labels::kPurchaseHeading), this);
    QFont bold = heading->font();
    bold.setBold(true);
    heading->setFont(bold);
    layout->addWidget(heading);
    layout->addLayout(form);
    layout->addWidget(buttons);
    setMinimumWidth(420);
    Reload();
}

void CPurchaseChangeDialog::Reload() {
    PurchaseFields fields = m_card.FormFields(m_lot);
    m_date->SetText(fields.date);
    m_document->SetText(fields.document);
    m_count->SetText(fields.count);
    m_price->SetText(fields.price);
    m_note->SetText(fields.note);
    m_document->setFocus();
}

void CPurchaseChangeDialog::Confirm() {
    PurchaseFields fields{m_date->Text(), m_document->Text(), m_count->Text(), m_price->Text(),
                          m_note->Text()};
    if (auto refusal = m_card.ChangePurchase(m_lot, fields, m_ui)) {
        ShowRefusalAt(
            m_ui, *refusal,
            {{kLotDocument, m_document}, {kLotCount, m_count}, {kLotPrice, m_price}, {kLotNote, m_note}});
        return;
    }
    accept();
}

}  // namespace vemoly::gui
