#include "paint/printing/PaintParts.h"

#include <QFontMetrics>
#include <QPen>
#include <algorithm>
#include <cmath>

#include "core/printing/PrintTexts.h"
#include "core/store/DateValue.h"
#include "core/ui/TextPattern.h"

namespace vemoly::paint {
namespace {

FontMeasure Measure(const QFont& font, const QPaintDevice& device) {
    QFontMetrics metrics(font, &device);
    return {metrics.height() + std::max(0, metrics.leading()), metrics.averageCharWidth()};
}

// Rules are pen strokes rather than filled rectangles: a preview scaled down to the
// screen still shows a stroke thinner than one of its pixels.
void Stroke(QPainter& painter, QPointF from, QPointF to, int width) {
    painter.save();
    painter.setPen(QPen(Qt::black, width, Qt::SolidLine, Qt::FlatCap));
    painter.drawLine(from, to);
    painter.restore();
}

}  // namespace

QFont MakeFont(const FontSpec& spec) {
    QFont font(Qs(spec.family));
    font.setPointSizeF(spec.tenthsOfPoint / 10.0);
    font.setWeight(static_cast<QFont::Weight>(spec.weight));
    font.setItalic(spec.italic);
    return font;
}

FontSpec DescribeFont(const QFont& font) {
    return {font.family().toStdString(), static_cast<int>(std::lround(font.pointSizeF() * 10)), font.weight(),
            font.italic()};
}

PageMetrics MeasurePage(const QPaintDevice& device, const PrintFonts& fonts) {
    PageMetrics page;
    page.width = device.width();
    page.height = device.height();
    page.dpiX = device.logicalDpiX();
    page.dpiY = device.logicalDpiY();
    page.title = Measure(MakeFont(fonts.title), device);
    page.header = Measure(MakeFont(fonts.header), device);
    page.body = Measure(MakeFont(fonts.body), device);
    page.page = Measure(MakeFont(fonts.page), device);
    return page;
}

QString Qs(const std::string& text) { return QString::fromStdString(text); }

void DrawLine(QPainter& painter, const QFont& font, const QRect& rect, Qt::Alignment align,
              const std::string& text) {
    if (rect.width() <= 0 || text.empty()) return;
    painter.setFont(font);
    QFontMetrics measure(font, painter.device());
    QString line = Qs(text);
    // A text too long for its cell keeps its start and ends in an ellipsis, so that a cut
    // number or heading never passes for a whole one.
    if (measure.horizontalAdvance(line) > rect.width()) {
        line = measure.elidedText(line, Qt::ElideRight, rect.width());
        align = Qt::AlignLeft;
    }
    painter.drawText(rect, static_cast<int>(align | Qt::AlignVCenter | Qt::TextSingleLine), line);
}

void DrawRule(QPainter& painter, int x1, int x2, int y, int width) {
    Stroke(painter, QPointF(x1, y + width / 2.0), QPointF(x2, y + width / 2.0), width);
}

void DrawColumnRule(QPainter& painter, int x, int y1, int y2, int width) {
    Stroke(painter, QPointF(x + width / 2.0, y1), QPointF(x + width / 2.0, y2), width);
}

void DrawPageLine(QPainter& painter, const QFont& font, int top, int height, int width, int page, int pages) {
    using namespace print_texts;
    QRect line(0, top, width, height);
    DrawLine(painter, font, line, Qt::AlignLeft, FillPattern(kProcessedOn, {DisplayDate(TodayValue())}));
    DrawLine(painter, font, line, Qt::AlignRight, Format(kPageOf, page, pages));
}

}  // namespace vemoly::paint
