#include "gui/stock/MovementListForms.h"

#include <QApplication>
#include <QGridLayout>
#include <QTimer>
#include <QVBoxLayout>

#include "core/stock/LookupTexts.h"
#include "core/store/DateValue.h"
#include "gui/ui/FormParts.h"

namespace vemoly::gui {
namespace {

using namespace lookup_texts;

struct ListTexts {
    const char* title;
    const char* heading;  // nullptr: the form has none
};

ListTexts TextsOf(MovementList list) {
    switch (list) {
        case MovementList::ReceiptToEdit:
            return {kReceiptToEditTitle, kReceiptToEditHeading};
        case MovementList::ReceiptSlip:
            return {kReceiptSlipTitle, nullptr};
        case MovementList::IssueSlip:
            return {kIssueSlipTitle, nullptr};
        case MovementList::CancelReceipt:
            return {kCancelReceiptTitle, kCancelReceiptHeading};
        case MovementList::CancelIssue:
            break;
    }
    return {kCancelIssueTitle, kCancelIssueHeading};
}

CListTable* NewMovementTable(bool receipts, QWidget* parent) {
    return new CListTable({{Qs(receipts ? kReceiptNumber : kIssueNumber), 110},
                           {Qs(receipts ? kReceiptDate : kIssueDate), 111, ColumnKind::KeyRight},
                           {Qs(receipts ? kReceiptDocument : kIssueClient), 221,
                            receipts ? ColumnKind::Key : ColumnKind::FreeText}},
                          false, parent);
}

}  // namespace

CMovementListDlg::CMovementListDlg(AppServices& services, MovementList list, const CancelHandlers& handlers,
                                   QWidget* parent)
    : QDialog(parent), m_services(services), m_kind(list), m_handlers(handlers) {
    ListTexts texts = TextsOf(list);
    bool receipts = IsReceiptList(list);
    setWindowTitle(Qs(texts.title));
    auto* layout = new QVBoxLayout(this);
    if (texts.heading) layout->addWidget(Heading(texts.heading, this));
    m_from = new CQVEdit(this, kListDateLength, CQVEdit::ResultType::Date);
    m_to = new CQVEdit(this, kListDateLength, CQVEdit::ResultType::Date);
    QString today = Qs(DisplayDate(TodayValue()));
    m_from->setText(today);
    m_to->setText(today);
    QPushButton* fill = PlainOkButton(this);
    auto* dates = new QHBoxLayout;
    dates->addWidget(BuddyLabel(receipts ? kReceiptsFrom : kIssuesFrom, m_from, this));
    dates->addWidget(m_from);
    dates->addWidget(BuddyLabel(kListTo, m_to, this));
    dates->addWidget(m_to);
    dates->addWidget(fill);
    dates->addStretch();
    layout->addLayout(dates);
    m_list = NewMovementTable(receipts, this);
    layout->addWidget(m_list);
    m_details = new QPushButton(Qs(kDetails), this);
    AddOkCancel(this, layout, {m_details});
    connect(fill, &QPushButton::clicked, this, &CMovementListDlg::Fill);
    connect(m_to, &CQVEdit::Completed, this, &CMovementListDlg::Fill);
    connect(m_details, &QPushButton::clicked, this, &CMovementListDlg::ShowDetails);
    connect(m_list, &CListTable::SelectionChanged, this,
            [this] { m_details->setEnabled(m_list->HasSelection()); });
    Fill();
}

void CMovementListDlg::Fill() {
    m_list->Clear();
    MovementListFill fill = FillMovementList(m_services.Doc().Db(), m_services.Doc().ActiveStoreId(), m_kind,
                                             m_from->Text(), m_to->Text());
    m_rows = fill.rows;
    if (fill.refusal)
        ShowRefusalAt(m_services, *fill.refusal, {{kListFieldFrom, m_from}, {kListFieldTo, m_to}});
    if (fill.notice) Inform(m_services.Ui(), *fill.notice);
    bool receipts = IsReceiptList(m_kind);
    for (size_t i = 0; i < m_rows.size(); ++i) {
        const MovementRow& row = m_rows[i];
        m_list->AddRow(static_cast<int>(i), {{Qs(ShownNumber(row.number)), double(row.number)},
                                             DateCell(row.date),
                                             TextCell(receipts ? row.document : row.client)});
    }
    m_list->SelectFirst();
    m_details->setEnabled(m_list->HasSelection());
    if (!m_rows.empty()) m_list->setFocus();
}

std::optional<MovementRow> CMovementListDlg::Selected() const {
    std::optional<int> key = m_list->CurrentKey();
    if (!key) return std::nullopt;
    return m_rows.at(static_cast<size_t>(*key));
}

void CMovementListDlg::accept() {
    std::optional<MovementRow> row = Selected();
    if (IsCancelList(m_kind)) {
        if (m_handlers.whole(row ? std::optional<int32_t>(row->number) : std::nullopt)) QDialog::accept();
        return;
    }
    if (!row) {
        ShowMessage(m_services.Ui(), NoSelectionMessage(m_kind));
        return;
    }
    m_chosen = row;
    QDialog::accept();
}

void CMovementListDlg::ShowDetails() {
    std::optional<MovementRow> row = Selected();
    if (!row) {
        QApplication::beep();
        return;
    }
    CMovementDetailsDlg::LineHandler cancelLine;
    if (IsCancelList(m_kind)) {
        cancelLine = [this, number = row->number](int32_t goodsId, int32_t receipt) {
            return m_handlers.line(number, goodsId, receipt);
        };
    }
    CMovementDetailsDlg details(m_services, m_kind, row->number, cancelLine, this);
    if (details.exec() == QDialog::Accepted && cancelLine) {
        QDialog::accept();
        return;
    }
    // Back in the list, Enter is the form's "OK" again rather than another "Detaily".
    m_list->setFocus();
}

CMovementDetailsDlg::CMovementDetailsDlg(AppServices& services, MovementList list, int32_t number,
                                         LineHandler cancelLine, QWidget* parent)
    : QDialog(parent), m_services(services), m_kind(list), m_cancelLine(std::move(cancelLine)) {
    bool receipts = IsReceiptList(list);
    setWindowTitle(Qs(kDetailsTitle));
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(Heading(receipts ? kReceiptDetailsHeading : kIssueDetailsHeading, this));
    auto refusal =
        ReadMovementDetails(services.Doc().Db(), services.Doc().ActiveStoreId(), list, number, m_details);
    auto* header = new QGridLayout;
    header->addWidget(new QLabel(Qs(receipts ? kReceiptDetailsDate : kIssueDetailsDate), this), 0, 0);
    header->addWidget(new QLabel(refusal ? QString() : Qs(DisplayDate(m_details.date)), this), 0, 1);
    header->addWidget(new QLabel(Qs(receipts ? kReceiptDetailsDocument : kIssueDetailsClient), this), 1, 0);
    header->addWidget(new QLabel(Qs(m_details.party), this), 1, 1);
    header->setColumnStretch(1, 1);
    layout->addLayout(header);
    m_list = new CListTable({{Qs(kDetailsCode), 90},
                             {Qs(kDetailsName), 170, ColumnKind::FreeText},
                             {Qs(receipts ? kDetailsTotalPrice : kDetailsIssued), 85, ColumnKind::KeyRight},
                             {Qs(receipts ? kDetailsCount : kDetailsValue), 85, ColumnKind::KeyRight},
                             {Qs(receipts ? kDetailsNote : kDetailsIssueNote), 140, ColumnKind::FreeText}},
                            false, this);
    for (size_t i = 0; i < m_details.lines.size(); ++i) {
        const MovementLine& line = m_details.lines[i];
        m_list->AddRow(static_cast<int>(i), {TextCell(line.code), TextCell(line.name), AmountCell(line.first),
                                             AmountCell(line.second), TextCell(line.note)});
    }
    layout->addWidget(m_list);
    layout->addLayout(ButtonRow({OkButton(this)}));
    if (refusal) {
        ShowRefusal(services.Ui(), *refusal);
        QTimer::singleShot(0, this, &QDialog::reject);
    }
}

void CMovementDetailsDlg::accept() {
    if (!m_cancelLine) {
        QDialog::accept();
        return;
    }
    bool receipts = IsReceiptList(m_kind);
    std::optional<int> key = m_list->CurrentKey();
    if (!key) {
        ShowMessage(m_services.Ui(), receipts ? 116 : 113);
        return;
    }
    if (!AskBeforeDestroying(m_services.Ui(),
                             receipts ? kCancelReceiptLineQuestion : kCancelIssueLineQuestion))
        return;
    const MovementLine& line = m_details.lines.at(static_cast<size_t>(*key));
    if (m_cancelLine(line.goodsId, line.receipt)) QDialog::accept();
}

std::optional<MovementRow> ChooseMovement(AppServices& services, QWidget* parent, MovementList list) {
    CMovementListDlg form(services, list, {}, parent);
    if (form.exec() != QDialog::Accepted) return std::nullopt;
    return form.Chosen();
}

}  // namespace vemoly::gui
