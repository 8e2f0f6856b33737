#pragma once
// What the printouts draw alike: fonts made from their descriptions, the font measures of
// the page layouts, one-line clipped texts, rules and the page band.

#include <QFont>
#include <QPainter>
#include <QRect>
#include <string>

#include "core/printing/PageMetrics.h"

namespace vemoly::paint {

QFont MakeFont(const FontSpec& spec);
FontSpec DescribeFont(const QFont& font);

// The printable area, its resolution and the measures of the four fonts on `device`.
PageMetrics MeasurePage(const QPaintDevice& device, const PrintFonts& fonts);

struct PrintFontSet {
    explicit PrintFontSet(const PrintFonts& fonts)
        : title(MakeFont(fonts.title)),
          header(MakeFont(fonts.header)),
          body(MakeFont(fonts.body)),
          page(MakeFont(fonts.page)) {}
    QFont title, header, body, page;
};

QString Qs(const std::string& text);

// One line of text in `rect`, `align` horizontally, centred vertically; a text wider than
// the rectangle is cut with an ellipsis.
void DrawLine(QPainter& painter, const QFont& font, const QRect& rect, Qt::Alignment align,
              const std::string& text);

// A horizontal rule `width` pixels thick from x1 to x2 whose top is at y.
void DrawRule(QPainter& painter, int x1, int x2, int y, int width);
// A vertical rule `width` pixels thick from y1 to y2 whose left is at x.
void DrawColumnRule(QPainter& painter, int x, int y1, int y2, int width);

// "Zpracováno dne" with today's date at the left and "strana %d / %d" at the right.
void DrawPageLine(QPainter& painter, const QFont& font, int top, int height, int width, int page, int pages);

}  // namespace vemoly::paint
