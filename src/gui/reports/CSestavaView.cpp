#include "gui/reports/CSestavaView.h"

#include <QApplication>
#include <QHeaderView>
#include <QHideEvent>
#include <QPainter>
#include <QScrollBar>

#include "core/reports/ReportViewRules.h"
#include "gui/stock/GoodsForms.h"

namespace vemoly::gui {
namespace {

const QColor kMiddleGreen(0, 128, 0);
const QColor kBandGreen(200, 255, 200);

QFont BandFont() {
    QFont font(QStringLiteral("Arial"), 12, QFont::Bold);
    font.setStyleHint(QFont::SansSerif);
    return font;
}

ReportMove MoveOf(Navigation navigation) {
    switch (navigation) {
        case Navigation::First:
            return ReportMove::First;
        case Navigation::Last:
            return ReportMove::Last;
        case Navigation::Next:
            return ReportMove::Next;
        case Navigation::Prev:
            return ReportMove::Prev;
        case Navigation::NextPage:
            return ReportMove::PageTowardsEnd;
        case Navigation::PrevPage:
            break;
    }
    return ReportMove::PageTowardsStart;
}

}  // namespace

WaitCursor::WaitCursor() { QApplication::setOverrideCursor(Qt::WaitCursor); }

WaitCursor::~WaitCursor() { QApplication::restoreOverrideCursor(); }

CSestavaView::CSestavaView(AppServices& services, int viewClass, QWidget* parent)
    : QWidget(parent),
      m_services(services),
      m_viewClass(viewClass),
      m_model(this),
      m_list(new QTableView(this)),
      m_footerCount(new QTimer(this)) {
    m_footerCount->setSingleShot(true);
    m_footerCount->setInterval(0);
    connect(m_footerCount, &QTimer::timeout, this, &CSestavaView::CountFooter);
    m_list->setModel(&m_model);
    m_list->setSelectionBehavior(QAbstractItemView::SelectRows);
    m_list->setSelectionMode(QAbstractItemView::SingleSelection);
    m_list->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_list->setShowGrid(true);
    m_list->setWordWrap(false);
    m_list->verticalHeader()->hide();
    m_list->verticalHeader()->setDefaultSectionSize(m_list->fontMetrics().height() + 4);
    QHeaderView* header = m_list->horizontalHeader();
    header->setHighlightSections(false);
    header->setSectionsClickable(true);
    header->setSortIndicatorShown(false);
    // The selection stays as visible when the focus is elsewhere.
    QPalette palette = m_list->palette();
    for (QPalette::ColorRole role : {QPalette::Highlight, QPalette::HighlightedText}) {
        palette.setColor(QPalette::Inactive, role, palette.color(QPalette::Active, role));
    }
    m_list->setPalette(palette);
    connect(header, &QHeaderView::sectionClicked, this, &CSestavaView::SortByColumn);
    m_model.OnReadFailure([this](const Refusal& refusal) { Refresh(refusal); });
    // A double click on a row, or Enter on the selected one, activates it.
    connect(m_list, &QTableView::activated, this, &CSestavaView::OpenRowDetail);
}

bool CSestavaView::Serves(int32_t kind) const { return ReportViewClassOf(kind) == m_viewClass; }

void CSestavaView::RunReport(const ReportRequest& request) {
    m_parameters = request.parameters;
    std::optional<Refusal> refusal;
    {
        WaitCursor wait;
        refusal = m_model.Read(m_services.Doc().Db(), m_services.Doc().ActiveStoreId(), request);
    }
    SetColumnWidths();
    Refresh(refusal);
    if (m_model.CountsFooter()) m_footerCount->start();
}

void CSestavaView::CountFooter() {
    std::optional<Refusal> refusal = m_model.CountFooter();
    if (m_model.CountsFooter()) {
        m_footerCount->start();
        return;
    }
    Refresh(refusal);
}

void CSestavaView::ShowReport(FilledReport report) {
    m_model.SetReport(std::move(report));
    SetColumnWidths();
    update();
}

const FilledReport* CSestavaView::WholeReport() {
    std::optional<Refusal> refusal;
    {
        WaitCursor wait;
        refusal = m_model.ReadRest();
    }
    Refresh(refusal);
    return refusal ? nullptr : &Report();
}

void CSestavaView::Refresh(const std::optional<Refusal>& refusal) {
    update();
    if (refusal) ShowRefusal(m_services.Ui(), *refusal);
}

void CSestavaView::ClearReport() {
    m_model.Clear();
    update();
}

void CSestavaView::FocusList() {
    m_list->setFocus();
    if (m_model.rowCount() > 0) SelectRow(0);
}

std::vector<PrintColumnBox> CSestavaView::PrintColumns() const {
    std::vector<PrintColumnBox> boxes;
    for (const ReportColumn& column : Report().columns) {
        if (static_cast<int>(boxes.size()) == m_viewClass) break;
        boxes.push_back({column.printLabel, column.printTicked});
    }
    return boxes;
}

std::vector<int> CSestavaView::ColumnWidths() const {
    std::vector<int> widths;
    for (int column = 0; column < m_model.columnCount(); ++column)
        widths.push_back(m_list->columnWidth(column));
    return widths;
}

std::optional<int> CSestavaView::SelectedRow() const {
    QModelIndexList rows = m_list->selectionModel()->selectedRows();
    if (rows.isEmpty()) return std::nullopt;
    return rows.first().row();
}

bool CSestavaView::CanNavigate(Navigation move) const {
    return CanMoveSelection(MoveOf(move), SelectedRow(), m_model.rowCount());
}

void CSestavaView::Navigate(Navigation move) {
    if (move == Navigation::Last && !WholeReport()) return;
    if (std::optional<int> row = MoveSelection(MoveOf(move), SelectedRow(), m_model.rowCount()))
        SelectRow(*row);
}

void CSestavaView::SortByColumn(int column) {
    std::optional<Refusal> refusal;
    {
        WaitCursor wait;
        refusal = m_model.Sort(column);
    }
    Refresh(refusal);
    if (m_model.rowCount() > 0) SelectRow(0);
}

void CSestavaView::SelectRow(int row) {
    QModelIndex index = m_model.index(row, 0);
    m_list->selectionModel()->setCurrentIndex(
        index, QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
    m_list->scrollTo(index);
}

void CSestavaView::OpenRowDetail(const QModelIndex& index) {
    if (!index.isValid()) return;
    int32_t goodsId = Report().GoodsId(static_cast<size_t>(index.row()));
    if (goodsId < 0) return;
    CGoodsDetailsDlg details(m_services, goodsId, this);
    details.exec();
    m_list->setFocus();
}

void CSestavaView::hideEvent(QHideEvent* event) {
    QWidget::hideEvent(event);
    if (!event->spontaneous()) ClearReport();
}

int CSestavaView::BandHeight() const {
    QFontMetrics metrics(BandFont());
    return metrics.height() + metrics.leading();
}

void CSestavaView::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    int band = BandHeight();
    QRect top(0, 0, width(), band);
    QRect bottom(0, height() - band, width(), band);
    painter.fillRect(rect(), kMiddleGreen);
    painter.fillRect(top, kBandGreen);
    painter.fillRect(bottom, kBandGreen);
    // The bands are light: the texts take the dark green so that they stay readable.
    painter.setPen(kMiddleGreen);
    painter.setFont(BandFont());
    // A text wider than the window keeps its start and ends with an ellipsis, rather than
    // losing both ends as a centred line would.
    auto fitted = [&](const std::string& text) {
        return painter.fontMetrics().elidedText(QString::fromStdString(text), Qt::ElideRight, width());
    };
    painter.drawText(top, Qt::AlignCenter | Qt::TextSingleLine, fitted(Report().title));
    painter.drawText(bottom, Qt::AlignCenter | Qt::TextSingleLine, fitted(Report().footer));
}

void CSestavaView::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    if (width() == 0 || height() == 0) return;
    m_list->setGeometry(kReportMarginX, kReportMarginY, width() - 2 * kReportMarginX,
                        height() - 2 * kReportMarginY);
    SetColumnWidths();
}

void CSestavaView::SetColumnWidths() {
    std::vector<int> defaults;
    for (const ReportColumn& column : Report().columns) defaults.push_back(column.defaultWidth);
    int available = m_list->width() - 2 * m_list->frameWidth();
    int rowsHeight = m_model.rowCount() * m_list->verticalHeader()->defaultSectionSize();
    int listHeight =
        m_list->height() - 2 * m_list->frameWidth() - m_list->horizontalHeader()->sizeHint().height();
    if (rowsHeight > listHeight) available -= m_list->verticalScrollBar()->sizeHint().width();
    std::vector<int> widths = ScaleColumnWidths(defaults, available);
    for (size_t column = 0; column < widths.size(); ++column) {
        m_list->setColumnWidth(static_cast<int>(column), widths[column]);
    }
}

CSestavaView* CreateReportView(AppServices& services, int32_t kind, QWidget* parent) {
    switch (ReportViewClassOf(kind).value_or(0)) {
        case 3:
            return new CSestavaView3(services, parent);
        case 5:
            return new CSestavaView5(services, parent);
        case 6:
            return new CSestavaView6(services, parent);
        case 7:
            return new CSestavaView7(services, parent);
        case 8:
            return new CSestavaView8(services, parent);
        case 9:
            return new CSestavaView9(services, parent);
        case 10:
            return new CSestavaView10(services, parent);
        case 12:
            return new CSestavaView12(services, parent);
        default:
            return nullptr;
    }
}

}  // namespace vemoly::gui
