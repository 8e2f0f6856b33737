#include "gui/reports/CVyhledavaniView.h"

#include <QGridLayout>
#include <QPushButton>

#include "core/reports/SearchQuery.h"
#include "core/stock/LotFields.h"
#include "gui/reports/ReportTexts.h"
#include "gui/stock/Choosers.h"
#include "gui/ui/FormParts.h"

namespace vemoly::gui {
namespace {

// The field group keeps this width and stays centred in the view.
constexpr int kGroupWidth = 630;
constexpr int kGroupTop = 20;

struct TextRow {
    SearchField field;
    const char* label;
    size_t maxLength;
};
constexpr TextRow kTextRows[] = {
    {SearchField::Code, texts::kSearchCode, kGoodsCodeLength},
    {SearchField::Name, texts::kSearchName, kGoodsNameLength},
    {SearchField::Document, texts::kSearchDocument, kDocumentLength},
    {SearchField::Note, texts::kSearchNote, kNoteLength},
};

// A row of two bounds: "from" field, "do", "to" field and the unit.
struct RangeRow {
    SearchField from;
    const char* label;
    const char* unit;  // nullptr: none
    CQVEdit::ResultType type;
    size_t maxLength;
};
constexpr CQVEdit::ResultType kNumber = CQVEdit::ResultType::Number;
constexpr RangeRow kRangeRows[] = {
    {SearchField::TotalFrom, texts::kSearchTotalFrom, texts::kSearchCrowns, kNumber, kSearchNumberLength},
    {SearchField::UnitFrom, texts::kSearchUnitFrom, texts::kSearchCrowns, kNumber, kSearchNumberLength},
    {SearchField::BoughtFrom, texts::kSearchBoughtFrom, texts::kSearchPieces, kNumber, kSearchNumberLength},
    {SearchField::LeftFrom, texts::kSearchLeftFrom, texts::kSearchPieces, kNumber, kSearchNumberLength},
    {SearchField::IssuedFrom, texts::kSearchIssuedFrom, texts::kSearchPieces, kNumber, kSearchNumberLength},
    {SearchField::DateFrom, texts::kSearchDateFrom, nullptr, CQVEdit::ResultType::Date, kSearchDateLength},
};

SearchField Next(SearchField field) { return static_cast<SearchField>(static_cast<int>(field) + 1); }

}  // namespace

CVyhledavaniView::CVyhledavaniView(AppServices& services, std::function<void(const ReportRequest&)> request,
                                   QWidget* parent)
    : QWidget(parent), m_services(services), m_request(std::move(request)), m_group(new QWidget(this)) {
    setAutoFillBackground(true);
    BuildGroup();
    Reset();
}

void CVyhledavaniView::BuildGroup() {
    auto* grid = new QGridLayout(m_group);
    int row = 0;
    for (const TextRow& text : kTextRows) {
        auto* field = new CQVEdit(m_group, text.maxLength);
        m_fields[static_cast<size_t>(text.field) - 1] = field;
        grid->addWidget(BuddyLabel(text.label, field, m_group), row, 0);
        grid->addWidget(field, row, 1, 1, 4);
        if (text.field == SearchField::Code) {
            auto* pick = new QPushButton(Qs(texts::kSearchPick), m_group);
            grid->addWidget(pick, row, 5);
            connect(pick, &QPushButton::clicked, this, [this, field] {
                if (std::optional<ChosenGoods> chosen = ChooseGoods(m_services, this, false)) {
                    field->SetText(chosen->code);
                }
                field->setFocus();
            });
        }
        auto* exact = new QCheckBox(Qs(texts::kSearchExact), m_group);
        m_exact[static_cast<size_t>(text.field) - 1] = exact;
        grid->addWidget(exact, row, 6);
        ++row;
    }
    for (const RangeRow& range : kRangeRows) {
        auto* from = new CQVEdit(m_group, range.maxLength, range.type);
        auto* to = new CQVEdit(m_group, range.maxLength, range.type);
        m_fields[static_cast<size_t>(range.from) - 1] = from;
        m_fields[static_cast<size_t>(Next(range.from)) - 1] = to;
        grid->addWidget(BuddyLabel(range.label, from, m_group), row, 0);
        grid->addWidget(from, row, 1);
        grid->addWidget(new QLabel(Qs(texts::kSearchTo), m_group), row, 2, Qt::AlignRight);
        grid->addWidget(to, row, 3);
        if (range.unit != nullptr) grid->addWidget(new QLabel(Qs(range.unit), m_group), row, 4);
        ++row;
    }
    connect(Field(SearchField::DateTo), &CQVEdit::Completed, this, &CVyhledavaniView::Search);
    auto* search = new QPushButton(Qs(texts::kSearchRun), m_group);
    auto* reset = new QPushButton(Qs(texts::kSearchReset), m_group);
    connect(search, &QPushButton::clicked, this, &CVyhledavaniView::Search);
    connect(reset, &QPushButton::clicked, this, &CVyhledavaniView::Reset);
    grid->addLayout(ButtonRow({search, reset}), row, 0, 1, 7);
    grid->setColumnStretch(1, 1);
    grid->setColumnStretch(3, 1);
    m_group->setFixedSize(kGroupWidth, m_group->sizeHint().height());
}

void CVyhledavaniView::Reset() {
    ShowInput(SearchForm::InitialInput());
    Field(SearchField::Code)->setFocus();
}

void CVyhledavaniView::Search() {
    SearchInput input = ReadInput();
    SearchForm form;
    std::optional<Refusal> refusal = form.Build(input);
    ShowInput(input);
    if (refusal) {
        ShowRefusal(m_services.Ui(), *refusal);
        if (refusal->field > 0 && refusal->field <= kSearchFieldCount) {
            Field(static_cast<SearchField>(refusal->field))->setFocus();
        }
        return;
    }
    m_request(ReportRequest{kSearchResultKind, kSearchViewKind, form.Query()});
}

void CVyhledavaniView::ShowInput(const SearchInput& input) {
    for (size_t i = 0; i < m_fields.size(); ++i) m_fields[i]->SetText(input.texts[i]);
    Exact(SearchField::Code)->setChecked(input.codeExact);
    Exact(SearchField::Name)->setChecked(input.nameExact);
    Exact(SearchField::Document)->setChecked(input.documentExact);
    Exact(SearchField::Note)->setChecked(input.noteExact);
}

SearchInput CVyhledavaniView::ReadInput() const {
    SearchInput input;
    for (size_t i = 0; i < m_fields.size(); ++i) input.texts[i] = m_fields[i]->Text();
    input.codeExact = Exact(SearchField::Code)->isChecked();
    input.nameExact = Exact(SearchField::Name)->isChecked();
    input.documentExact = Exact(SearchField::Document)->isChecked();
    input.noteExact = Exact(SearchField::Note)->isChecked();
    return input;
}

void CVyhledavaniView::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    m_group->move(std::max(0, (width() - kGroupWidth) / 2), kGroupTop);
}

}  // namespace vemoly::gui
