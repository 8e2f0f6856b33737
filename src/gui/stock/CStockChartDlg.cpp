#include "gui/stock/CStockChartDlg.h"

#include <QFileDialog>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>
#include <QWheelEvent>
#include <cmath>

#include "core/stock/LookupTexts.h"
#include "gui/ui/FormParts.h"
#include "paint/charts/StockChartPicture.h"

namespace vemoly::gui {

using namespace lookup_texts;

void CStockChartView::wheelEvent(QWheelEvent* event) {
    // One notch zooms by a quarter, keeping the point under the pointer where it is.
    constexpr qreal kNotch = 120;
    qreal factor = std::pow(1.25, event->angleDelta().y() / kNotch);
    QPointF pointer = chart()->mapFromScene(mapToScene(event->position().toPoint()));
    QRectF area = chart()->plotArea();
    QRectF zoomed(0, 0, area.width() / factor, area.height() / factor);
    zoomed.moveCenter(pointer - (pointer - area.center()) / factor);
    chart()->zoomIn(zoomed);
    event->accept();
}

CStockChartDlg::CStockChartDlg(AppServices& services, const StockChart& data, QWidget* parent)
    : QDialog(parent),
      m_services(services),
      m_view(new CStockChartView(paint::NewStockChart(data).release(), this)) {
    setWindowTitle(Qs(kChartWindowTitle));
    m_view->setRenderHint(QPainter::Antialiasing);
    m_view->setMinimumSize(760, 460);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(m_view, 1);
    auto* reset = new QPushButton(Qs(kChartResetZoom), this);
    auto* save = new QPushButton(Qs(kChartSavePng), this);
    for (QPushButton* button : {reset, save}) button->setAutoDefault(false);
    connect(reset, &QPushButton::clicked, this, [this] { m_view->chart()->zoomReset(); });
    connect(save, &QPushButton::clicked, this, &CStockChartDlg::SavePng);
    auto* buttons = ButtonRow({reset, save, OkButton(this)});
    buttons->insertWidget(0, new QLabel(Qs(kChartHint), this));
    layout->addLayout(buttons);
}

void CStockChartDlg::SavePng() {
    QString path = QFileDialog::getSaveFileName(this, Qs(kChartPngTitle), {}, Qs(kChartPngFilter));
    if (path.isEmpty()) return;
    if (!paint::WriteChartPng(*m_view, path.toStdString()))
        ShowRefusal(m_services.Ui(), RefuseWithText(kChartPngNotWritten));
}

void OpenStockChart(AppServices& services, int32_t goodsId, QWidget* parent) {
    StockChart data;
    if (auto refusal =
            ReadStockChart(services.Doc().Db(), services.Doc().ActiveStoreId(), goodsId, {}, data)) {
        ShowRefusal(services.Ui(), *refusal);
        return;
    }
    CStockChartDlg dialog(services, data, parent);
    dialog.exec();
}

}  // namespace vemoly::gui
