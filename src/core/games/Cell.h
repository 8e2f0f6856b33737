#pragma once
// A cell of a game board, by column and row.

namespace vemoly {

struct Cell {
    int x = 0;
    int y = 0;
    bool operator==(const Cell&) const = default;
};

}  // namespace vemoly
