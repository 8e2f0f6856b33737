#include "paint/charts/StockChartPicture.h"

#include <QDateTime>
#include <QDateTimeAxis>
#include <QGraphicsLayout>
#include <QLineSeries>
#include <QScatterSeries>
#include <QValueAxis>
#include <algorithm>

#include "core/stock/LookupTexts.h"
#include "core/store/DateValue.h"
#include "core/ui/TextPattern.h"
#include "paint/printing/PaintParts.h"

namespace vemoly::paint {
namespace {

using namespace lookup_texts;

constexpr qint64 kDayMs = 24 * 60 * 60 * 1000;

// The start of the day `first` + `offset` on the time axis.
qreal DayStart(int32_t first, qsizetype offset) {
    CalendarDate date = CalendarFromValue(first);
    return static_cast<qreal>(
        QDate(date.year, date.month, date.day).addDays(offset).startOfDay().toMSecsSinceEpoch());
}

// The stock as steps: level through each day, rising or falling where the next day starts.
QLineSeries* StockLine(const StockChart& data) {
    auto* line = new QLineSeries;
    line->setName(Qs(kChartStockSeries));
    line->setPen(QPen(QColor(40, 70, 150), 2));
    const std::vector<double>& stock = data.stock;
    line->append(DayStart(data.from, 0), stock.front());
    for (qsizetype day = 1; day < static_cast<qsizetype>(stock.size()); ++day) {
        double before = stock[static_cast<size_t>(day - 1)], after = stock[static_cast<size_t>(day)];
        if (after == before) continue;
        line->append(DayStart(data.from, day), before);
        line->append(DayStart(data.from, day), after);
    }
    line->append(DayStart(data.from, static_cast<qsizetype>(stock.size())), stock.back());
    return line;
}

// One kind of movement as marks in the middle of their days, at the day's closing stock.
QScatterSeries* Marks(const char* name, const std::vector<StockChartMark>& marks,
                      QScatterSeries::MarkerShape shape, const QColor& color) {
    auto* series = new QScatterSeries;
    series->setName(Qs(name));
    series->setMarkerShape(shape);
    series->setMarkerSize(11);
    series->setColor(color);
    series->setBorderColor(color.darker(150));
    for (const StockChartMark& mark : marks) series->append(DayStart(mark.day, 0) + kDayMs / 2.0, mark.stock);
    return series;
}

}  // namespace

std::unique_ptr<QChart> NewStockChart(const StockChart& data) {
    auto chart = std::make_unique<QChart>();
    chart->setTitle(Qs(FillPattern(kChartTitle, {data.code, data.name})));
    QFont titleFont = chart->titleFont();
    titleFont.setPointSizeF(titleFont.pointSizeF() * 1.4);
    titleFont.setBold(true);
    chart->setTitleFont(titleFont);
    chart->setAnimationOptions(QChart::NoAnimation);
    chart->setBackgroundRoundness(0);
    chart->layout()->setContentsMargins(0, 0, 0, 0);
    chart->legend()->setAlignment(Qt::AlignBottom);

    auto* days = new QDateTimeAxis;
    days->setFormat(Qs(kChartDateFormat));
    auto end = static_cast<qsizetype>(data.stock.size());
    days->setRange(QDateTime::fromMSecsSinceEpoch(static_cast<qint64>(DayStart(data.from, 0))),
                   QDateTime::fromMSecsSinceEpoch(static_cast<qint64>(DayStart(data.from, end))));
    auto* pieces = new QValueAxis;
    auto [low, high] = std::minmax_element(data.stock.begin(), data.stock.end());
    pieces->setRange(std::min(0.0, *low), std::max(1.0, *high * 1.1));
    pieces->applyNiceNumbers();
    pieces->setLabelFormat("%g");
    pieces->setTitleText(Qs(kChartStockSeries));
    chart->addAxis(days, Qt::AlignBottom);
    chart->addAxis(pieces, Qt::AlignLeft);

    for (QXYSeries* series :
         {static_cast<QXYSeries*>(StockLine(data)),
          static_cast<QXYSeries*>(
              Marks(kChartReceipts, data.receipts, QScatterSeries::MarkerShapeCircle, QColor(40, 160, 60))),
          static_cast<QXYSeries*>(
              Marks(kChartIssues, data.issues, QScatterSeries::MarkerShapeTriangle, QColor(210, 50, 40))),
          static_cast<QXYSeries*>(Marks(kChartReturns, data.returns, QScatterSeries::MarkerShapeRectangle,
                                        QColor(230, 150, 20)))}) {
        chart->addSeries(series);
        series->attachAxis(days);
        series->attachAxis(pieces);
    }
    return chart;
}

bool WriteChartPng(QChartView& view, const std::string& path) {
    return view.grab().save(QString::fromStdString(path), "PNG");
}

}  // namespace vemoly::paint
