#pragma once
// "Graf stavu zboží": the stock chart of one goods item from its first receipt to today,
// zoomed by the mouse wheel around the pointer, saved as a PNG picture.

#include <QChartView>
#include <QDialog>

#include "core/stock/StockChart.h"
#include "gui/app/AppServices.h"

namespace vemoly::gui {

// The chart view that the mouse wheel zooms in and out where the pointer is.
class CStockChartView : public QChartView {
    Q_OBJECT
public:
    using QChartView::QChartView;

protected:
    void wheelEvent(QWheelEvent* event) override;
};

class CStockChartDlg : public QDialog {
    Q_OBJECT
public:
    CStockChartDlg(AppServices& services, const StockChart& data, QWidget* parent = nullptr);
    CStockChartView* View() const { return m_view; }

private:
    void SavePng();

    AppServices& m_services;
    CStockChartView* m_view;
};

// Reads the chart of the goods and opens the window; a refusal is shown instead.
void OpenStockChart(AppServices& services, int32_t goodsId, QWidget* parent);

}  // namespace vemoly::gui
