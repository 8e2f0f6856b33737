#pragma once
// The pictures of the games, drawn by the program: the snake's food and its four bonuses
// (32 × 32), and the tile of each Tetris kind (32 × 32, each kind its own colour).

#include <QPixmap>

namespace vemoly::gui {

QPixmap FoodIcon();
QPixmap BonusIcon(int kind);   // 0..3, worth 1, 3, 6 and 10
QPixmap TetrisTile(int kind);  // 0..6

}  // namespace vemoly::gui
