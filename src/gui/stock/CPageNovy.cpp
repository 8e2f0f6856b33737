#include "gui/stock/CPageNovy.h"

#include <QApplication>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QVBoxLayout>

#include "core/stock/LotFields.h"
#include "core/stock/ReceiptIssueTexts.h"
#include "core/store/DateValue.h"
#include "gui/stock/Choosers.h"
#include "gui/stock/ReceiptIssueWidgets.h"

namespace vemoly::gui {

using CardText = CQVEdit::ResultType;

CPageNovy::CPageNovy(AppServices& services, QWidget* parent)
    : CInputCard(services, QString::fromUtf8(texts::kReceiptTitle), parent),
      m_card(services.Doc()),
      m_code(new CQVEdit(this, kGoodsCodeLength)),
      m_topUp(new QCheckBox(QString::fromUtf8(texts::kTopUpLabel), this)),
      m_name(new CQVEdit(this, kGoodsNameLength)),
      m_price(new CQVEdit(this, kCardNumberLength, CardText::Number)),
      m_count(new CQVEdit(this, kCardNumberLength, CardText::Number)),
      m_document(new CQVEdit(this, kDocumentLength)),
      m_note(new CQVEdit(this, kNoteLength)),
      m_date(new CQVEdit(this, kCardDateLength, CardText::Date)),
      m_lookup(CardButton(texts::kLookupButton, this)),
      m_browse(CardButton(texts::kBrowseButton, this)),
      m_add(CardButton(texts::kAddButton, this)),
      m_remove(CardButton(texts::kReceiptRemoveButton, this)),
      m_saveNew(CardButton(texts::kSaveNewButton, this)),
      m_saveInto(CardButton(texts::kSaveIntoButton, this)),
      m_cancel(CardButton(texts::kCancelButton, this)),
      m_list(MakeCardList(this, {{Qs(texts::kReceiptColumns[0]), 70},
                                 {Qs(texts::kReceiptColumns[1]), 170, ColumnKind::FreeText},
                                 {Qs(texts::kReceiptColumns[2]), 70, ColumnKind::KeyRight},
                                 {Qs(texts::kReceiptColumns[3]), 70, ColumnKind::KeyRight},
                                 {Qs(texts::kReceiptColumns[4]), 145, ColumnKind::FreeText},
                                 {Qs(texts::kReceiptColumns[5]), 70}})),
      m_fields{{kReceiptCode, m_code},   {kReceiptName, m_name},         {kReceiptPrice, m_price},
               {kReceiptCount, m_count}, {kReceiptDocument, m_document}, {kReceiptNote, m_note},
               {kReceiptDate, m_date},   {kReceiptList, m_list}} {
    m_saveNew->setDefault(true);
    for (CQVEdit* typed : {m_price, m_count, m_date}) typed->setMaximumWidth(120);
    NameFields(m_fields, {"", "code", "name", "price", "count", "document", "note", "date", "list"});
    BuildLayout();
    Connect();
    FullReset();
}

void CPageNovy::BuildLayout() {
    // Two columns of fields: the wide texts on the left, the short typed fields on the right.
    auto* fields = new QGridLayout;
    fields->addWidget(BuddyLabel(texts::kGoodsCodeLabel, m_code, this), 0, 0);
    fields->addWidget(m_code, 0, 1);
    auto* lookupButtons = new QHBoxLayout;
    lookupButtons->addWidget(m_lookup);
    lookupButtons->addWidget(m_browse);
    lookupButtons->addSpacing(12);
    lookupButtons->addWidget(m_topUp);
    fields->addLayout(lookupButtons, 0, 2, 1, 2);
    fields->addWidget(BuddyLabel(texts::kNameLabel, m_name, this), 1, 0);
    fields->addWidget(m_name, 1, 1, 1, 3);
    fields->addWidget(BuddyLabel(texts::kPriceLabel, m_price, this), 2, 0);
    auto* price = new QHBoxLayout;
    price->addWidget(m_price);
    price->addWidget(new QLabel(QString::fromUtf8(texts::kCurrency), this));
    price->addStretch();
    fields->addLayout(price, 2, 1);
    fields->addWidget(BuddyLabel(texts::kCountLabel, m_count, this), 2, 2, Qt::AlignRight);
    fields->addWidget(m_count, 2, 3);
    fields->addWidget(BuddyLabel(texts::kDocumentLabel, m_document, this), 3, 0);
    fields->addWidget(m_document, 3, 1);
    fields->addWidget(BuddyLabel(texts::kPurchaseDateLabel, m_date, this), 3, 2, Qt::AlignRight);
    fields->addWidget(m_date, 3, 3);
    fields->addWidget(BuddyLabel(texts::kReceiptNoteLabel, m_note, this), 4, 0);
    fields->addWidget(m_note, 4, 1, 1, 3);
    fields->setColumnStretch(1, 1);

    auto* entryButtons = new QHBoxLayout;
    entryButtons->addStretch();
    entryButtons->addWidget(m_add);
    entryButtons->addWidget(m_remove);

    auto* saveButtons = new QHBoxLayout;
    saveButtons->addStretch();
    saveButtons->addWidget(m_saveNew);
    saveButtons->addWidget(m_saveInto);
    saveButtons->addWidget(m_cancel);

    auto* layout = new QVBoxLayout(this);
    layout->addLayout(fields);
    layout->addLayout(entryButtons);
    layout->addWidget(BuddyLabel(texts::kReceiptListLabel, m_list, this));
    layout->addWidget(m_list, 1);
    layout->addLayout(saveButtons);

    ChainTabOrder({m_code, m_lookup, m_browse, m_topUp, m_name, m_price, m_count, m_document, m_date, m_note,
                   m_add, m_remove, m_list, m_saveNew, m_saveInto, m_cancel});
}

void CPageNovy::Connect() {
    connect(m_lookup, &QPushButton::clicked, this, &CPageNovy::OnLookup);
    connect(m_browse, &QPushButton::clicked, this, &CPageNovy::OnBrowse);
    connect(m_topUp, &QCheckBox::toggled, this, &CPageNovy::OnTopUpToggled);
    connect(m_code, &CQVEdit::Completed, this, &CPageNovy::OnCodeCompleted);
    connect(m_name, &CQVEdit::Completed, this, [this] { m_price->setFocus(); });
    connect(m_price, &CQVEdit::Completed, this, [this] { m_count->setFocus(); });
    connect(m_count, &CQVEdit::Completed, this, &CPageNovy::OnCountCompleted);
    connect(m_document, &CQVEdit::Completed, this, [this] { m_date->setFocus(); });
    connect(m_date, &CQVEdit::Completed, this, [this] { m_note->setFocus(); });
    connect(m_note, &CQVEdit::Completed, this, &CPageNovy::OnAdd);
    connect(m_add, &QPushButton::clicked, this, &CPageNovy::OnAdd);
    connect(m_remove, &QPushButton::clicked, this, &CPageNovy::OnRemove);
    connect(m_saveNew, &QPushButton::clicked, this, &CPageNovy::OnSaveNew);
    connect(m_saveInto, &QPushButton::clicked, this, &CPageNovy::OnSaveInto);
    connect(m_cancel, &QPushButton::clicked, this, &CPageNovy::FullReset);
    connect(m_list, &CListTable::OrderRequested, this, [this](int column) {
        m_card.SortBy(static_cast<ReceiptColumn>(column));
        FillList();
    });
}

void CPageNovy::keyPressEvent(QKeyEvent* event) {
    if (!PressDefaultOnEnter(event, m_saveNew)) CInputCard::keyPressEvent(event);
}

bool CPageNovy::Refused(const std::optional<Refusal>& refusal) {
    if (refusal) ShowRefusalAt(Services(), *refusal, m_fields);
    return refusal.has_value();
}

void CPageNovy::OnLookup() {
    GoodsLookup found = m_card.Lookup(m_code->Text());
    if (Refused(found.refusal)) return;
    m_code->SetText(found.code);
    m_name->SetText(found.name);
    m_price->setFocus();
}

void CPageNovy::OnBrowse() {
    std::optional<ChosenGoods> chosen = ChooseGoods(Services(), this, false);
    if (!chosen) return;
    m_code->SetText(chosen->code);
    OnLookup();
}

void CPageNovy::OnTopUpToggled() {
    // The looked-up code belongs to the name that is emptied here; kept, it would refuse
    // every other code with message 145 in a mode without a lookup.
    m_card.ResetEntry();
    ApplyMode();
    m_name->clear();
    m_code->setFocus();
}

void CPageNovy::ApplyMode() {
    bool topUp = m_topUp->isChecked();
    m_lookup->setEnabled(topUp);
    m_browse->setEnabled(topUp);
    m_name->setReadOnly(topUp);
}

void CPageNovy::OnCodeCompleted() {
    if (m_topUp->isChecked()) {
        OnLookup();
    } else {
        m_name->setFocus();
    }
}

void CPageNovy::OnCountCompleted() {
    if (m_document->isReadOnly()) {
        m_note->setFocus();
    } else {
        m_document->setFocus();
    }
}

void CPageNovy::OnAdd() {
    ReceiptEntryInput input{m_code->Text(),     m_name->Text(), m_price->Text(),     m_count->Text(),
                            m_document->Text(), m_note->Text(), m_topUp->isChecked()};
    if (Refused(m_card.AddEntry(input))) return;
    FillList();
    EntryReset();
}

void CPageNovy::OnRemove() {
    if (Refused(m_card.RemoveEntry(SelectedCoreRow(m_list)))) return;
    FillList();
    m_document->setReadOnly(!m_card.Entries().empty());
}

void CPageNovy::OnSaveNew() { AfterSave(m_card.SaveNew(m_date->Text())); }

void CPageNovy::OnSaveInto() {
    if (Refused(m_card.CheckBeforeSave(m_date->Text()))) return;
    std::optional<ChosenReceipt> chosen = ChooseReceiptToEdit(Services(), this);
    if (!chosen) return;
    AfterSave(m_card.SaveInto({chosen->number, chosen->date, chosen->document}));
}

void CPageNovy::AfterSave(const SaveOutcome& outcome) {
    Refused(outcome.refusal);
    AfterCardSave(Services(), outcome, Services().CurrentSettings().receiptSlip, texts::kAskPrintReceipt,
                  MovementList::ReceiptSlip);
    if (outcome.reset) FullReset();
}

void CPageNovy::FillList() {
    m_list->Clear();
    int row = 0;
    for (const PolozkaPrijmu& entry : m_card.Entries()) {
        m_list->AddRow(row++, {TextCell(entry.code), TextCell(entry.name), AmountCell(entry.count),
                               AmountCell(entry.price), TextCell(entry.note),
                               TextCell(entry.goodsId == -1 ? texts::kActionNew : texts::kActionTopUp)});
    }
}

void CPageNovy::FullReset() {
    m_card.ResetAll();
    FillList();
    m_document->clear();
    m_date->SetText(DisplayDate(TodayValue()));
    EntryReset();
}

void CPageNovy::EntryReset() {
    m_card.ResetEntry();
    for (CQVEdit* field : {m_code, m_count, m_price, m_name, m_note}) field->clear();
    QSignalBlocker quiet(m_topUp);
    m_topUp->setChecked(Services().CurrentSettings().receiptMode == 1);
    ApplyMode();
    m_document->setReadOnly(!m_card.Entries().empty());
    m_code->setFocus();
}

bool CPageNovy::LeaveCheck() {
    if (m_card.Entries().empty()) return true;
    if (!Ask(Services().Ui(), texts::kReceiptLeaveQuestion)) return false;
    FullReset();
    return true;
}

int CPageNovy::FocusedField() const {
    QWidget* focused = QApplication::focusWidget();
    // A read-only field keeps what the card put there (the shared document, a looked-up name).
    for (const auto& [field, widget] : m_fields)
        if (widget == focused && field <= kReceiptTextFields && !static_cast<CQVEdit*>(widget)->isReadOnly())
            return field;
    return 0;
}

bool CPageNovy::CanInsertFieldHistory() const {
    int field = FocusedField();
    return field != 0 && !m_card.History(field).empty();
}

void CPageNovy::InsertFieldHistory() {
    int field = FocusedField();
    if (field == 0) return;
    static_cast<CQVEdit*>(m_fields.at(field))->SetText(m_card.History(field));
}

}  // namespace vemoly::gui
