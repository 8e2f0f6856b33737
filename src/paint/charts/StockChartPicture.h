#pragma once
// The stock chart of a goods item drawn by Qt Charts: a step line of the pieces in the store
// day by day, the receipts, issues and returns as marks on it, the days along the bottom.
// The window of the goods details shows it and the command line writes it as a PNG file, so
// both show one picture.

#include <QChart>
#include <QChartView>
#include <QSize>
#include <memory>
#include <string>

#include "core/stock/StockChart.h"

namespace vemoly::paint {

std::unique_ptr<QChart> NewStockChart(const StockChart& data);

// The chart as `view` shows it now; false when the file cannot be written.
bool WriteChartPng(QChartView& view, const std::string& path);

// The size of the picture the command line writes.
constexpr QSize kChartPictureSize(1200, 700);

}  // namespace vemoly::paint
