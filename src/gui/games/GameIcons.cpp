#include "gui/games/GameIcons.h"

#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>
#include <cmath>

namespace vemoly::gui {
namespace {

constexpr int kSize = 32;

QPixmap Blank() {
    QPixmap pixmap(kSize, kSize);
    pixmap.fill(Qt::transparent);
    return pixmap;
}

// A coin with its value, for the smaller bonuses.
void PaintCoin(QPainter& painter, QColor metal, const QString& value) {
    QRadialGradient shine(QPointF(11, 10), 20);
    shine.setColorAt(0, metal.lighter(160));
    shine.setColorAt(1, metal.darker(130));
    painter.setBrush(shine);
    painter.setPen(QPen(metal.darker(180), 1.5));
    painter.drawEllipse(QRectF(2, 2, 28, 28));
    painter.setPen(QPen(metal.darker(150), 1));
    painter.setBrush(Qt::NoBrush);
    painter.drawEllipse(QRectF(6, 6, 20, 20));
    QFont font(QStringLiteral("Liberation Sans"));
    font.setPixelSize(value.size() > 1 ? 12 : 15);
    font.setBold(true);
    painter.setFont(font);
    painter.setPen(metal.darker(220));
    painter.drawText(QRectF(0, 0, kSize, kSize), Qt::AlignCenter, value);
}

// A five-pointed star with its value, for the best bonus.
void PaintStar(QPainter& painter) {
    QPainterPath star;
    for (int point = 0; point < 10; ++point) {
        const double radius = point % 2 == 0 ? 15.0 : 6.5;
        const double angle = -M_PI / 2 + point * M_PI / 5;
        const QPointF at(16 + radius * std::cos(angle), 17 + radius * std::sin(angle));
        if (point == 0) {
            star.moveTo(at);
        } else {
            star.lineTo(at);
        }
    }
    star.closeSubpath();
    QRadialGradient shine(QPointF(13, 12), 18);
    shine.setColorAt(0, QColor(255, 250, 190));
    shine.setColorAt(1, QColor(230, 140, 0));
    painter.setBrush(shine);
    painter.setPen(QPen(QColor(150, 70, 0), 1.2));
    painter.drawPath(star);
    QFont font(QStringLiteral("Liberation Sans"));
    font.setPixelSize(9);
    font.setBold(true);
    painter.setFont(font);
    painter.setPen(QColor(120, 40, 0));
    painter.drawText(QRectF(0, 3, kSize, kSize), Qt::AlignCenter, QStringLiteral("10"));
}

}  // namespace

QPixmap FoodIcon() {
    QPixmap pixmap = Blank();
    QPainter painter(&pixmap);
    painter.setRenderHint(QPainter::Antialiasing);
    // An apple: red body with a highlight, a stem and a leaf.
    QRadialGradient body(QPointF(12, 14), 18);
    body.setColorAt(0, QColor(255, 120, 110));
    body.setColorAt(0.5, QColor(215, 20, 20));
    body.setColorAt(1, QColor(130, 0, 0));
    painter.setBrush(body);
    painter.setPen(Qt::NoPen);
    painter.drawEllipse(QRectF(3, 7, 14, 22));
    painter.drawEllipse(QRectF(15, 7, 14, 22));
    painter.drawEllipse(QRectF(6, 9, 20, 21));
    painter.setPen(QPen(QColor(100, 60, 20), 2.2, Qt::SolidLine, Qt::RoundCap));
    painter.drawLine(QPointF(16, 9), QPointF(17.5, 2.5));
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor(40, 160, 40));
    QPainterPath leaf;
    leaf.moveTo(18, 5);
    leaf.quadTo(23, 0, 28, 3);
    leaf.quadTo(24, 8, 18, 5);
    painter.drawPath(leaf);
    painter.setBrush(QColor(255, 255, 255, 150));
    painter.drawEllipse(QRectF(8, 12, 5, 7));
    return pixmap;
}

QPixmap BonusIcon(int kind) {
    QPixmap pixmap = Blank();
    QPainter painter(&pixmap);
    painter.setRenderHint(QPainter::Antialiasing);
    switch (kind) {
        case 0:
            PaintCoin(painter, QColor(190, 110, 50), QStringLiteral("1"));
            break;
        case 1:
            PaintCoin(painter, QColor(170, 175, 185), QStringLiteral("3"));
            break;
        case 2:
            PaintCoin(painter, QColor(230, 180, 20), QStringLiteral("6"));
            break;
        default:
            PaintStar(painter);
            break;
    }
    return pixmap;
}

QPixmap TetrisTile(int kind) {
    static const QColor colours[] = {
        QColor(210, 40, 40), QColor(235, 200, 30), QColor(150, 60, 190), QColor(240, 130, 20),
        QColor(40, 80, 210), QColor(40, 170, 60),  QColor(20, 180, 200),
    };
    const QColor colour = colours[kind];
    QPixmap pixmap(kSize, kSize);
    pixmap.fill(colour);
    QPainter painter(&pixmap);
    // A bevelled tile: light edges top and left, dark edges bottom and right.
    const QPointF outer[] = {{0, 0}, {kSize, 0}, {kSize - 4, 4}, {4, 4}, {4, kSize - 4}, {0, kSize}};
    painter.setPen(Qt::NoPen);
    painter.setBrush(colour.lighter(150));
    painter.drawPolygon(outer, 6);
    const QPointF shade[] = {{kSize, kSize},         {0, kSize},     {4, kSize - 4},
                             {kSize - 4, kSize - 4}, {kSize - 4, 4}, {kSize, 0}};
    painter.setBrush(colour.darker(160));
    painter.drawPolygon(shade, 6);
    return pixmap;
}

}  // namespace vemoly::gui
