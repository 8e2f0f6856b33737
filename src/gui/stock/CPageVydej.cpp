#include "gui/stock/CPageVydej.h"

#include <QApplication>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QVBoxLayout>

#include "core/codelists/Clients.h"
#include "core/stock/LotFields.h"
#include "core/stock/ReceiptIssueTexts.h"
#include "core/store/DateValue.h"
#include "core/ui/TextPattern.h"
#include "gui/stock/Choosers.h"
#include "gui/stock/ReceiptIssueWidgets.h"

namespace vemoly::gui {

using CardText = CQVEdit::ResultType;

CPageVydej::CPageVydej(AppServices& services, QWidget* parent)
    : CInputCard(services, QString::fromUtf8(texts::kIssueTitle), parent),
      m_card(services.Doc()),
      m_code(new CQVEdit(this, kGoodsCodeLength)),
      m_count(new CQVEdit(this, kCardNumberLength, CardText::Number)),
      m_name(new CQVEdit(this)),
      m_note(new CQVEdit(this, kNoteLength)),
      m_date(new CQVEdit(this, kCardDateLength, CardText::Date)),
      m_returnBy(new CQVEdit(this, kCardDateLength, CardText::Date)),
      m_client(new CQVEdit(this, kClientCodeLength)),
      m_lookup(CardButton(texts::kLookupButton, this)),
      m_browse(CardButton(texts::kBrowseButton, this)),
      m_add(CardButton(texts::kAddButton, this)),
      m_remove(CardButton(texts::kIssueRemoveButton, this)),
      m_chooseClient(CardButton(texts::kChooseClientButton, this)),
      m_newClient(CardButton(texts::kNewClientButton, this)),
      m_issue(CardButton(texts::kIssueButton, this)),
      m_cancel(CardButton(texts::kCancelButton, this)),
      m_lots(MakeCardList(this, {{Qs(texts::kLotColumns[0]), 90},
                                 {Qs(texts::kLotColumns[1]), 110},
                                 {Qs(texts::kLotColumns[2]), 90, ColumnKind::KeyRight},
                                 {Qs(texts::kLotColumns[3]), 90, ColumnKind::KeyRight},
                                 {Qs(texts::kLotColumns[4]), 80, ColumnKind::KeyRight},
                                 {Qs(texts::kLotColumns[5]), 200, ColumnKind::FreeText}})),
      m_entries(MakeCardList(this, {{Qs(texts::kIssueColumns[0]), 70},
                                    {Qs(texts::kIssueColumns[1]), 160, ColumnKind::FreeText},
                                    {Qs(texts::kIssueColumns[2]), 70, ColumnKind::KeyRight},
                                    {Qs(texts::kIssueColumns[3]), 70, ColumnKind::KeyRight},
                                    {Qs(texts::kIssueColumns[4]), 150, ColumnKind::FreeText},
                                    {Qs(texts::kIssueColumns[5]), 80}})),
      m_fields{{kIssueCode, m_code}, {kIssueCount, m_count},  {kIssueName, m_name},
               {kIssueNote, m_note}, {kIssueDate, m_date},    {kIssueReturnBy, m_returnBy},
               {kIssueLots, m_lots}, {kIssueClient, m_client}} {
    m_name->setReadOnly(true);
    m_issue->setDefault(true);
    NameFields(m_fields, {"", "code", "count", "name", "note", "date", "returnBy", "lots", "client"});
    m_entries->setObjectName("entries");
    m_lots->installEventFilter(this);
    BuildLayout();
    Connect();
    FullReset();
}

void CPageVydej::BuildLayout() {
    auto* fields = new QGridLayout;
    fields->addWidget(BuddyLabel(texts::kGoodsCodeLabel, m_code, this), 0, 0);
    fields->addWidget(m_code, 0, 1);
    auto* lookupButtons = new QHBoxLayout;
    lookupButtons->addWidget(m_lookup);
    lookupButtons->addWidget(m_browse);
    lookupButtons->addStretch();
    fields->addLayout(lookupButtons, 0, 2, 1, 4);
    fields->addWidget(BuddyLabel(texts::kNameLabel, m_name, this), 1, 0);
    fields->addWidget(m_name, 1, 1, 1, 5);
    fields->addWidget(BuddyLabel(texts::kIssueCountLabel, m_count, this), 2, 0);
    fields->addWidget(m_count, 2, 1);
    fields->addWidget(BuddyLabel(texts::kIssueDateLabel, m_date, this), 2, 2);
    fields->addWidget(m_date, 2, 3);
    fields->addWidget(BuddyLabel(texts::kReturnByLabel, m_returnBy, this), 2, 4);
    fields->addWidget(m_returnBy, 2, 5);
    fields->addWidget(BuddyLabel(texts::kIssueNoteLabel, m_note, this), 3, 0);
    fields->addWidget(m_note, 3, 1, 1, 5);
    fields->setColumnStretch(1, 1);
    fields->setColumnStretch(3, 1);
    fields->setColumnStretch(5, 1);

    auto* entryButtons = new QHBoxLayout;
    entryButtons->addStretch();
    entryButtons->addWidget(m_add);
    entryButtons->addWidget(m_remove);

    auto* client = new QHBoxLayout;
    client->addWidget(BuddyLabel(texts::kClientLabel, m_client, this));
    client->addWidget(m_client, 1);
    client->addWidget(m_chooseClient);
    client->addWidget(m_newClient);
    client->addSpacing(24);
    client->addWidget(m_issue);
    client->addWidget(m_cancel);

    auto* layout = new QVBoxLayout(this);
    layout->addLayout(fields);
    layout->addWidget(BuddyLabel(texts::kLotListLabel, m_lots, this));
    layout->addWidget(m_lots, 1);
    layout->addLayout(entryButtons);
    layout->addWidget(BuddyLabel(texts::kIssueListLabel, m_entries, this));
    layout->addWidget(m_entries, 1);
    layout->addLayout(client);

    ChainTabOrder({m_code, m_lookup, m_browse, m_count, m_note, m_date, m_returnBy, m_lots, m_add, m_remove,
                   m_entries, m_client, m_chooseClient, m_newClient, m_issue, m_cancel});
}

void CPageVydej::Connect() {
    connect(m_lookup, &QPushButton::clicked, this, &CPageVydej::OnLookup);
    connect(m_code, &CQVEdit::Completed, this, &CPageVydej::OnLookup);
    connect(m_browse, &QPushButton::clicked, this, &CPageVydej::OnBrowse);
    connect(m_count, &CQVEdit::Completed, this, [this] { m_note->setFocus(); });
    connect(m_note, &CQVEdit::Completed, this, &CPageVydej::OnNoteCompleted);
    connect(m_date, &CQVEdit::Completed, this, [this] { m_returnBy->setFocus(); });
    connect(m_returnBy, &CQVEdit::Completed, this, &CPageVydej::FocusLots);
    connect(m_client, &CQVEdit::Completed, this, &CPageVydej::OnClientCompleted);
    connect(m_chooseClient, &QPushButton::clicked, this, &CPageVydej::OnChooseClient);
    connect(m_newClient, &QPushButton::clicked, this,
            [this] { Services().RunCommand(CommandId::NewClient); });
    for (CQVEdit* field : {m_date, m_count})
        connect(field, &QLineEdit::textChanged, this, &CPageVydej::RefreshDayStock);
    connect(m_add, &QPushButton::clicked, this, &CPageVydej::OnAdd);
    connect(m_lots, &CListTable::RowActivated, this, &CPageVydej::OnAdd);
    connect(m_remove, &QPushButton::clicked, this, &CPageVydej::OnRemove);
    connect(m_entries, &CListTable::RowActivated, this, &CPageVydej::OnRemove);
    connect(m_issue, &QPushButton::clicked, this, &CPageVydej::OnSave);
    connect(m_cancel, &QPushButton::clicked, this, &CPageVydej::FullReset);
    connect(m_lots, &CListTable::OrderRequested, this, [this](int column) {
        m_card.SortLots(static_cast<LotColumn>(column));
        FillLots();
    });
    connect(m_entries, &CListTable::OrderRequested, this, [this](int column) {
        m_card.SortEntries(static_cast<IssueColumn>(column));
        FillEntries();
    });
}

bool CPageVydej::eventFilter(QObject* watched, QEvent* event) {
    if (watched == m_lots && event->type() == QEvent::KeyPress) {
        int key = static_cast<QKeyEvent*>(event)->key();
        if (key == Qt::Key_Return || key == Qt::Key_Enter) {
            OnAdd();
            return true;
        }
    }
    return CInputCard::eventFilter(watched, event);
}

void CPageVydej::keyPressEvent(QKeyEvent* event) {
    if (!PressDefaultOnEnter(event, m_issue)) CInputCard::keyPressEvent(event);
}

bool CPageVydej::Refused(const std::optional<Refusal>& refusal) {
    if (refusal) ShowRefusalAt(Services(), *refusal, m_fields);
    return refusal.has_value();
}

void CPageVydej::OnLookup() {
    IssueLookup found = m_card.Lookup(m_code->Text());
    if (!found.name.empty()) m_name->SetText(found.name);
    if (!found.refusal) found.refusal = m_card.RefreshDayStock(m_date->Text(), m_count->Text());
    FillLots();
    if (Refused(found.refusal)) return;
    m_count->setFocus();
}

void CPageVydej::OnBrowse() {
    std::optional<ChosenGoods> chosen = ChooseGoods(Services(), this, true);
    if (!chosen) return;
    m_code->SetText(chosen->code);
    OnLookup();
}

void CPageVydej::OnChooseClient() {
    std::optional<ChosenClient> chosen = ChooseClient(Services(), this, true, true);
    if (!chosen) return;
    m_client->SetText(ClientFieldText(chosen->code, chosen->firstName, chosen->surname));
    m_issue->setFocus();
}

void CPageVydej::OnClientCompleted() {
    std::optional<IssueClient> client;
    try {
        client = FindClient(Services().Doc().Db(), Services().Doc().ActiveStoreId(),
                            ClientCodeOf(m_client->Text()));
    } catch (const DbError&) {
        client.reset();
    }
    if (!client) {
        QApplication::beep();
        return;
    }
    m_client->SetText(ClientFieldText(client->code, client->firstName, client->surname));
    m_issue->setFocus();
}

void CPageVydej::OnClientNotice(const ClientNotice& notice) {
    if (std::optional<std::string> text = ClientFieldAfterNotice(m_client->Text(), notice))
        m_client->SetText(*text);
}

void CPageVydej::OnNoteCompleted() {
    if (m_date->isReadOnly()) {
        FocusLots();
    } else {
        m_date->setFocus();
    }
}

void CPageVydej::FocusLots() {
    m_lots->setFocus();
    m_lots->SelectFirst();
}

void CPageVydej::OnAdd() {
    IssueEntryInput input{m_count->Text(), m_note->Text(), m_date->Text(), m_returnBy->Text(),
                          SelectedCoreRow(m_lots)};
    if (Refused(m_card.AddEntry(input))) return;
    FillEntries();
    EntryReset();
}

void CPageVydej::OnRemove() {
    if (Refused(m_card.RemoveEntry(SelectedCoreRow(m_entries)))) return;
    FillEntries();
    m_date->setReadOnly(m_card.DateLocked());
}

void CPageVydej::OnSave() {
    SaveOutcome outcome = m_card.Save(m_client->Text());
    Refused(outcome.refusal);
    AfterCardSave(Services(), outcome, Services().CurrentSettings().issueSlip, texts::kAskPrintIssue,
                  MovementList::IssueSlip);
    if (outcome.reset) FullReset();
}

void CPageVydej::RefreshDayStock() {
    if (m_card.Lots().empty()) return;
    std::optional<int> selected = m_lots->CurrentKey();
    Refused(m_card.RefreshDayStock(m_date->Text(), m_count->Text()));
    FillLots();
    if (selected) m_lots->selectRow(*selected);
}

void CPageVydej::FillLots() {
    m_lots->Clear();
    int row = 0;
    for (const IssueLot& lot : m_card.Lots()) {
        m_lots->AddRow(row, {DateCell(lot.date), TextCell(lot.document), AmountCell(lot.remaining),
                             lot.dayStock ? AmountCell(*lot.dayStock) : TextCell(""), AmountCell(lot.price),
                             TextCell(lot.note)});
        if (lot.shortDay != -1) MarkShortLot(row, lot.shortDay);
        ++row;
    }
}

// A lot that the typed count would leave short on a later issue day: the row in red, and
// its tooltip names the day, so that the user picks another lot or date before adding.
void CPageVydej::MarkShortLot(int row, int32_t shortDay) {
    QString tip = Qs(FillPattern(texts::kLotShortLaterTip, {DisplayDate(shortDay)}));
    for (int column = 0; column < m_lots->columnCount(); ++column) {
        QTableWidgetItem* cell = m_lots->item(row, column);
        cell->setForeground(Qt::red);
        cell->setToolTip(tip);
    }
}

void CPageVydej::FillEntries() {
    m_entries->Clear();
    int row = 0;
    for (const PolozkaVydeje& entry : m_card.Entries()) {
        m_entries->AddRow(row++, {TextCell(entry.code), TextCell(entry.name), AmountCell(entry.count),
                                  AmountCell(entry.price), TextCell(entry.note),
                                  entry.returnBy > 0 ? DateCell(entry.returnBy) : TextCell("")});
    }
}

void CPageVydej::FullReset() {
    m_card.ResetAll();
    m_date->SetText(DisplayDate(TodayValue()));
    m_returnBy->clear();
    m_client->clear();
    FillEntries();
    EntryReset();
}

void CPageVydej::EntryReset() {
    m_card.ResetEntry();
    for (CQVEdit* field : {m_code, m_name, m_count, m_note}) field->clear();
    FillLots();
    m_date->setReadOnly(m_card.DateLocked());
    m_code->setFocus();
}

bool CPageVydej::LeaveCheck() {
    if (m_card.Entries().empty()) return true;
    if (!Ask(Services().Ui(), texts::kIssueLeaveQuestion)) return false;
    FullReset();
    return true;
}

}  // namespace vemoly::gui
