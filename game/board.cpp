#include "game/board.h"

namespace game {
namespace {

// Cells are counted down the columns: 1, 2, 3 is the left column.
// The columns of cells 1-2-3, 4-5-6, 7-8-9 are bands 1, 2, 3; the rows of
// cells 1-4-7, 2-5-8, 3-6-9 bands 4, 5, 6; the diagonals 3-5-7 and 1-5-9
// bands 7 and 8. Each judge tests its lines in this order.
constexpr Line kFullTableLines[] = {
    {{1, 2, 3}, 1}, {{4, 5, 6}, 2}, {{7, 8, 9}, 3}, {{1, 4, 7}, 4},
    {{2, 5, 8}, 5}, {{3, 6, 9}, 6}, {{3, 5, 7}, 7}, {{1, 5, 9}, 8},
};

// The 2F table has no centre cell: only its outer columns and rows count.
constexpr Line kHollowTableLines[] = {
    {{1, 2, 3}, 1},
    {{7, 8, 9}, 3},
    {{1, 4, 7}, 4},
    {{3, 6, 9}, 6},
};

constexpr std::string_view kBelow2F[] = {"Command1"};
constexpr std::string_view kBelow3F[] = {"Command1", "Command2"};

}  // namespace

const Table k1F{"Command1", "Label1", kFullTableLines, {}, 2};
const Table k2F{"Command2", "Label2", kHollowTableLines, kBelow2F, 4};
const Table k3F{"Command3", "Label3", kFullTableLines, kBelow3F, 3};

}  // namespace game
