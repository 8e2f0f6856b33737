#include "gui/reports/ParameterDialogs.h"

#include <QGridLayout>
#include <QPushButton>
#include <QVBoxLayout>
#include <functional>

#include "core/codelists/Clients.h"
#include "core/reports/ReportTexts.h"
#include "core/stock/LotFields.h"
#include "gui/stock/Choosers.h"
#include "gui/ui/FormParts.h"

namespace vemoly::gui {
namespace {

constexpr int kFieldWidth = 120;

QPushButton* PickButton(QWidget* parent) {
    auto* pick = new QPushButton(Qs(report_texts::kChoose), parent);
    pick->setAutoDefault(false);
    pick->setFixedWidth(pick->fontMetrics().horizontalAdvance(pick->text()) + 16);
    return pick;
}

QLabel* Explanation(const char* text, QWidget* parent) {
    auto* label = new QLabel(Qs(text), parent);
    label->setWordWrap(true);
    return label;
}

// A form's window: the heading, then the grid of its fields; the explanation and
// OK/Storno follow below.
struct FormFrame {
    QVBoxLayout* outer;
    QGridLayout* fields;
};

FormFrame FrameForm(QDialog* form, const char* title, const char* heading) {
    form->setWindowTitle(Qs(title));
    FormFrame frame{new QVBoxLayout(form), new QGridLayout};
    frame.outer->addWidget(Heading(heading, form));
    frame.outer->addLayout(frame.fields);
    return frame;
}

// OK of a form of one field: the core check sees the text (and trims it), the field shows
// what it made of it; true when the form may close, with the text kept for the next time.
bool CheckOneField(AppServices& services, CQVEdit* field,
                   const std::function<std::optional<Refusal>(std::string&)>& check, std::string& kept) {
    std::string text = field->Text();
    std::optional<Refusal> refusal = check(text);
    field->SetText(text);
    if (refusal) {
        ShowRefusal(services.Ui(), *refusal);
        field->setFocus();
        return false;
    }
    kept = text;
    return true;
}

}  // namespace

CPeriodParamsDlg::CPeriodParamsDlg(AppServices& services, PeriodFormKind kind, PeriodInput& input,
                                   QWidget* parent)
    : QDialog(parent),
      m_services(services),
      m_form(kind),
      m_input(input),
      m_from(new CQVEdit(this, kReportDateLength, CQVEdit::ResultType::Date)),
      m_to(new CQVEdit(this, kReportDateLength, CQVEdit::ResultType::Date)),
      m_goods(new CQVEdit(this, kGoodsCodeLength)),
      m_goodsName(ReadOnlyField(this)) {
    const PeriodFormTexts& formTexts = m_form.Texts();
    for (CQVEdit* field : {m_from, m_to, m_goods}) field->setMinimumWidth(kFieldWidth);
    auto [outer, fields] = FrameForm(this, formTexts.title, formTexts.heading);
    fields->addWidget(BuddyLabel(formTexts.fromLabel, m_from, this), 0, 0);
    fields->addWidget(m_from, 0, 1);
    fields->addWidget(BuddyLabel(formTexts.toLabel, m_to, this), 0, 2, Qt::AlignRight);
    fields->addWidget(m_to, 0, 3);
    AddGoodsRow(fields, formTexts.goodsLabel);
    if (m_form.HasClient()) AddClientRow(fields, formTexts.clientLabel, input.clientCode);
    outer->addWidget(Explanation(formTexts.explanation, this));
    AddOkCancel(this, outer);
    m_from->SetText(input.from);
    m_to->SetText(input.to);
    m_goods->SetText(input.goodsCode);
    m_from->setFocus();
}

void CPeriodParamsDlg::AddGoodsRow(QGridLayout* fields, const char* label) {
    fields->addWidget(BuddyLabel(label, m_goods, this), 1, 0);
    fields->addWidget(m_goods, 1, 1);
    QPushButton* pick = PickButton(this);
    fields->addWidget(pick, 1, 2, Qt::AlignLeft);
    // The name only tells what the code found; Tab passes it by.
    m_goodsName->setFocusPolicy(Qt::NoFocus);
    m_goodsName->setMinimumWidth(2 * kFieldWidth);
    fields->addWidget(m_goodsName, 1, 3);
    connect(pick, &QPushButton::clicked, this, [this] {
        if (std::optional<ChosenGoods> chosen = ChooseGoods(m_services, this, false)) {
            m_goods->SetText(chosen->code);
            m_goodsName->SetText(chosen->name);
        }
        m_goods->setFocus();
    });
}

void CPeriodParamsDlg::AddClientRow(QGridLayout* fields, const char* label, const std::string& code) {
    m_client = new CQVEdit(this, kClientCodeLength);
    m_client->setMinimumWidth(kFieldWidth);
    m_client->SetText(code);
    fields->addWidget(BuddyLabel(label, m_client, this), 2, 0);
    fields->addWidget(m_client, 2, 1);
    QPushButton* pick = PickButton(this);
    fields->addWidget(pick, 2, 2, Qt::AlignLeft);
    connect(pick, &QPushButton::clicked, this, [this] {
        if (std::optional<ChosenClient> chosen = ChooseClient(m_services, this, true, false)) {
            m_client->SetText(chosen->code);
        }
        m_client->setFocus();
    });
}

void CPeriodParamsDlg::accept() {
    PeriodInput input{m_from->Text(), m_to->Text(), m_goods->Text(),
                      m_client ? m_client->Text() : std::string()};
    std::optional<Refusal> refusal =
        m_form.Accept(m_services.Doc().Db(), m_services.Doc().ActiveStoreId(), input);
    m_from->SetText(input.from);
    m_to->SetText(input.to);
    m_goods->SetText(input.goodsCode);
    if (m_client) m_client->SetText(input.clientCode);
    m_goodsName->SetText(m_form.Parameters().goodsName);
    if (refusal) {
        ShowRefusalAt(m_services, *refusal,
                      {{static_cast<int>(PeriodField::From), m_from},
                       {static_cast<int>(PeriodField::To), m_to},
                       {static_cast<int>(PeriodField::Goods), m_goods},
                       {static_cast<int>(PeriodField::Client), m_client}});
        return;
    }
    m_input = input;
    QDialog::accept();
}

CLimitParamsDlg::CLimitParamsDlg(AppServices& services, std::string& limitText, QWidget* parent)
    : QDialog(parent),
      m_services(services),
      m_limitText(limitText),
      m_limit(new CQVEdit(this, kReportLimitLength, CQVEdit::ResultType::Number)) {
    auto [outer, fields] = FrameForm(this, LimitParametersForm::Title(), LimitParametersForm::Heading());
    fields->addWidget(BuddyLabel(LimitParametersForm::Label(), m_limit, this), 0, 0);
    fields->addWidget(m_limit, 0, 1);
    AddOkCancel(this, outer);
    m_limit->SetText(limitText);
    m_limit->setFocus();
}

void CLimitParamsDlg::accept() {
    auto check = [this](std::string& text) { return m_form.Accept(text); };
    if (CheckOneField(m_services, m_limit, check, m_limitText)) QDialog::accept();
}

COverdueParamsDlg::COverdueParamsDlg(AppServices& services, std::string& dateText, QWidget* parent)
    : QDialog(parent),
      m_services(services),
      m_dateText(dateText),
      m_date(new CQVEdit(this, kReportDateLength, CQVEdit::ResultType::Date)) {
    auto [outer, fields] = FrameForm(this, OverdueParametersForm::Title(), OverdueParametersForm::Heading());
    fields->addWidget(BuddyLabel(OverdueParametersForm::Label(), m_date, this), 0, 0);
    fields->addWidget(m_date, 0, 1);
    outer->addWidget(Explanation(OverdueParametersForm::Explanation(), this));
    AddOkCancel(this, outer);
    m_date->SetText(dateText.empty() ? OverdueParametersForm::InitialDate() : dateText);
    m_date->setFocus();
}

void COverdueParamsDlg::accept() {
    auto check = [this](std::string& text) { return m_form.Accept(text); };
    if (CheckOneField(m_services, m_date, check, m_dateText)) QDialog::accept();
}

}  // namespace vemoly::gui
