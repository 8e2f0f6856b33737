#include "gui/stock/CPurchaseChangeDialog.h"

#include <QFormLayout>
#include <QPushButton>
#include <QVBoxLayout>

#include "core/stock/LotFields.h"
#include "gui/stock/MovementLabels.h"
#include "gui/ui/FormParts.h"

namespace vemoly::gui {

CPurchaseChangeDialog::CPurchaseChangeDialog(CorrectionsCard& card, size_t lot, AppServices& services,
                                             QWidget* parent)
    : QDialog(parent),
      m_card(card),
      m_lot(lot),
      m_services(services),
      m_date(new CQVEdit(this, kCardDateLength, CQVEdit::ResultType::Date)),
      m_document(new CQVEdit(this, kDocumentLength)),
      m_count(new CQVEdit(this, kLotChangeNumberLength, CQVEdit::ResultType::Number)),
      m_price(new CQVEdit(this, kLotChangeNumberLength, CQVEdit::ResultType::Number)),
      m_note(new CQVEdit(this, kNoteLength)) {
    setWindowTitle(Qs(labels::kPurchaseTitle));
    m_date->setReadOnly(true);
    auto* form = new QFormLayout;
    const std::pair<const char*, CQVEdit*> rows[] = {{labels::kPurchaseDate, m_date},
                                                     {labels::kPurchaseDocument, m_document},
                                                     {labels::kPurchaseCount, m_count},
                                                     {labels::kPurchasePrice, m_price},
                                                     {labels::kPurchaseNote, m_note}};
    for (const auto& [text, field] : rows) form->addRow(BuddyLabel(text, field, this), field);
    auto* original = new QPushButton(Qs(labels::kOriginal), this);
    original->setAutoDefault(false);
    connect(original, &QPushButton::clicked, this, &CPurchaseChangeDialog::Reload);
    connect(m_document, &CQVEdit::Completed, this, [this] { m_count->setFocus(); });
    connect(m_count, &CQVEdit::Completed, this, [this] { m_price->setFocus(); });
    connect(m_price, &CQVEdit::Completed, this, [this] { m_note->setFocus(); });
    connect(m_note, &CQVEdit::Completed, this, &CPurchaseChangeDialog::accept);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(Heading(labels::kPurchaseHeading, this));
    layout->addLayout(form);
    layout->addLayout(ButtonRow({OkButton(this), original, CancelButton(this)}));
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

void CPurchaseChangeDialog::accept() {
    PurchaseFields fields{m_date->Text(), m_document->Text(), m_count->Text(), m_price->Text(),
                          m_note->Text()};
    if (auto refusal = m_card.ChangePurchase(m_lot, fields, m_services.Ui())) {
        ShowRefusalAt(
            m_services, *refusal,
            {{kLotDocument, m_document}, {kLotCount, m_count}, {kLotPrice, m_price}, {kLotNote, m_note}});
        return;
    }
    QDialog::accept();
}

}  // namespace vemoly::gui
