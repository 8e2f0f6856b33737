#include "gui/stock/GoodsForms.h"

#include <QPushButton>
#include <QTimer>
#include <QVBoxLayout>

#include "core/stock/LookupTexts.h"
#include "core/stock/LotFields.h"
#include "core/store/Change.h"
#include "gui/stock/CStockChartDlg.h"
#include "gui/ui/FormParts.h"

namespace vemoly::gui {

using namespace lookup_texts;

CGoodsChooserDlg::CGoodsChooserDlg(AppServices& services, bool lockNonZero, QWidget* parent)
    : QDialog(parent), m_services(services) {
    setWindowTitle(Qs(kChooserTitle));
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(Heading(kChooserHeading, this));
    m_list = new CListTable({{Qs(kChooserCode), 110},
                             {Qs(kChooserName), 230, ColumnKind::FreeText},
                             {Qs(kChooserCount), 110, ColumnKind::KeyRight}},
                            false, this);
    layout->addWidget(BuddyLabel(kChooserList, m_list, this));
    layout->addWidget(m_list);
    m_nonZeroOnly = new QCheckBox(Qs(kChooserNonZero), this);
    m_nonZeroOnly->setChecked(true);
    m_nonZeroOnly->setEnabled(!lockNonZero);
    layout->addWidget(m_nonZeroOnly);
    m_details = new QPushButton(Qs(kDetails), this);
    AddOkCancel(this, layout, {m_details});
    connect(m_nonZeroOnly, &QCheckBox::toggled, this, &CGoodsChooserDlg::Fill);
    connect(m_details, &QPushButton::clicked, this, &CGoodsChooserDlg::ShowDetails);
    connect(m_list, &CListTable::SelectionChanged, this,
            [this] { m_details->setEnabled(m_list->HasSelection()); });
    connect(m_list, &CListTable::RowActivated, this, &CGoodsChooserDlg::accept);
    Fill();
}

void CGoodsChooserDlg::Fill() {
    m_list->Clear();
    auto refusal = RunRead(45, [&]() -> std::optional<Refusal> {
        m_rows =
            ListGoods(m_services.Doc().Db(), m_services.Doc().ActiveStoreId(), m_nonZeroOnly->isChecked());
        return std::nullopt;
    });
    if (refusal) {
        ShowRefusal(m_services.Ui(), *refusal);
        QTimer::singleShot(0, this, &QDialog::reject);
        m_rows.clear();
    }
    for (size_t i = 0; i < m_rows.size(); ++i) {
        const GoodsChoice& goods = m_rows[i];
        m_list->AddRow(static_cast<int>(i),
                       {TextCell(goods.code), TextCell(goods.name), AmountCell(goods.remaining)});
    }
    m_list->SelectFirst();
    m_details->setEnabled(m_list->HasSelection());
    m_list->setFocus();
}

void CGoodsChooserDlg::ShowDetails() {
    if (std::optional<int> row = m_list->CurrentKey()) {
        CGoodsDetailsDlg details(m_services, m_rows.at(static_cast<size_t>(*row)).goodsId, this);
        details.exec();
    }
    // Back in the list, Enter chooses the goods rather than opening the details again.
    m_list->setFocus();
}

void CGoodsChooserDlg::accept() {
    std::optional<int> row = m_list->CurrentKey();
    if (!row) {
        ShowMessage(m_services.Ui(), 43);
        m_list->setFocus();
        return;
    }
    const GoodsChoice& goods = m_rows.at(static_cast<size_t>(*row));
    m_chosen = ChosenGoods{goods.goodsId, goods.code, goods.name};
    QDialog::accept();
}

CGoodsDetailsDlg::CGoodsDetailsDlg(AppServices& services, int32_t goodsId, QWidget* parent)
    : QDialog(parent) {
    setWindowTitle(Qs(kGoodsDetailsTitle));
    auto* layout = new QVBoxLayout(this);
    m_display = new CLotDisplay(services, this);
    layout->addWidget(m_display);
    QPushButton* ok = OkButton(this);
    auto* chart = new QPushButton(Qs(kChartButton), this);
    chart->setAutoDefault(false);
    connect(chart, &QPushButton::clicked, this, [this, &services, goodsId] { OpenStockChart(services, goodsId, this); });
    layout->addLayout(ButtonRow({chart, ok}));
    std::optional<GoodsDisplay> goods;
    auto refusal = RunRead(45, [&]() -> std::optional<Refusal> {
        goods = ReadGoods(services.Doc().Db(), services.Doc().ActiveStoreId(), goodsId);
        return goods ? std::nullopt : std::optional<Refusal>(Refuse(44));
    });
    m_display->Show(goods);
    if (refusal) {
        ShowRefusal(services.Ui(), *refusal);
        QTimer::singleShot(0, this, &QDialog::reject);
    }
}

CGoodsCodeDlg::CGoodsCodeDlg(AppServices& services, QWidget* parent) : QDialog(parent), m_services(services) {
    setWindowTitle(Qs(kCodeTitle));
    auto* layout = new QVBoxLayout(this);
    m_code = new CQVEdit(this, kGoodsCodeLength);
    m_code->setMinimumWidth(220);
    auto* lookUp = new QPushButton(Qs(kLookUp), this);
    auto* row = new QHBoxLayout;
    row->addWidget(BuddyLabel(kGoodsCode, m_code, this));
    row->addWidget(m_code, 1);
    row->addWidget(lookUp);
    layout->addLayout(row);
    AddOkCancel(this, layout);
    connect(lookUp, &QPushButton::clicked, this, [this] {
        if (auto goods = ChooseGoods(m_services, this, false)) m_code->SetText(goods->code);
        m_code->setFocus();
    });
    connect(m_code, &CQVEdit::Completed, this, &CGoodsCodeDlg::accept);
    m_code->setFocus();
}

void CGoodsCodeDlg::accept() {
    GoodsCodeAnswer answer =
        FindGoodsByCode(m_services.Doc().Db(), m_services.Doc().ActiveStoreId(), m_code->Text());
    if (answer.refusal) {
        ShowRefusal(m_services.Ui(), *answer.refusal);
        m_code->setFocus();
        return;
    }
    m_goodsId = answer.goodsId;
    QDialog::accept();
}

}  // namespace vemoly::gui
