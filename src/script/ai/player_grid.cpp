/*
 * Narrows a search for players to the cells around a point. FillPlayerGrid sizes the grid to the
 * finite positions and files each player, AddToPlayerGrid files later ones, and FindPlayersNear
 * collects whole cells and sorts the result by Counter. What it finds are therefore candidates,
 * some of them beyond the reach, and the caller must still measure. The collecting goes through
 * one shared list, so searches must not overlap. A stamp taken at filling and compared with the
 * current one tells whether a grid is out of date.
 */
#include "script/ai/player_grid.h"

#include "game/session/players.h"
#include "world/hierarchy.h"

#include <algorithm>
#include <cmath>

namespace {

// Bounds the memory when players are far apart, at the price of wider cells.
constexpr int kMostCellsAcross = 128;
// Distances are measured in floats, the cells in doubles: the margin keeps any rounding on the near side.
constexpr double kReachMargin = 1.0 / 256;

int SensingPass = 0;
// Those found, before they are sorted.
std::vector<PlayerGrid::Entry> Near;

bool IsPlaced(Vec3 position) {
    return std::isfinite(position.X) && std::isfinite(position.Y) && std::isfinite(position.Z);
}

// The cell of a coordinate, clamped to the grid.
int CellOf(double coordinate, double start, double cellSize, int cells) {
    // Clamped before the conversion, because a double beyond the range of int has no defined
    // result. With five cells of 10 from 0, 37 gives cell 3, -4 gives 0 and 99 gives 4. NaN would
    // pass through the clamp, so callers sort it out first.
    return std::clamp(static_cast<int>(std::floor(std::clamp((coordinate - start) / cellSize, 0.0, cells - 1.0))), 0,
                      cells - 1);
}

// Usable only once the grid's size and origin are set. The reference holds until the cells are
// resized.
std::vector<PlayerGrid::Entry>& CellFor(PlayerGrid& grid, const std::optional<Vec3>& position) {
    if (!position) return grid.Everywhere;
    if (!IsPlaced(*position)) return grid.Unplaced;
    const int column = CellOf(position->X, grid.Left, grid.CellSize, grid.Columns);
    const int row = CellOf(position->Z, grid.Back, grid.CellSize, grid.Rows);
    return grid.Cells[static_cast<size_t>(row) * grid.Columns + column];
}

// In the order of the list.
void Report(std::vector<Player*>& found) {
    std::ranges::sort(Near, {}, &PlayerGrid::Entry::Counter);
    for (const PlayerGrid::Entry& entry : Near) found.push_back(entry.Player);
}

// Takes every list of the grid, so the position of the point plays no part.
void FindAll(const PlayerGrid& grid, std::vector<Player*>& found) {
    Near = grid.Unplaced;
    Near.insert(Near.end(), grid.Everywhere.begin(), grid.Everywhere.end());
    for (const auto& cell : grid.Cells) Near.insert(Near.end(), cell.begin(), cell.end());
    Report(found);
}

} // namespace

void FillPlayerGrid(PlayerGrid& grid, float cellSize, std::span<const PlacedPlayer> players) {
    double left = 0, right = 0, back = 0, front = 0;
    bool first = true;
    for (const PlacedPlayer& placed : players) {
        // A single infinite coordinate would otherwise make the cells infinitely wide.
        if (!placed.Position || !IsPlaced(*placed.Position)) continue;
        const double x = placed.Position->X, z = placed.Position->Z;
        left = first ? x : std::min(left, x);
        right = first ? x : std::max(right, x);
        back = first ? z : std::min(back, z);
        front = first ? z : std::max(front, z);
        first = false;
    }
    // For a wanted size of 50 and players 12700 apart in X, 12700 / 127 makes the cells 100 wide,
    // which gives 128 columns. With nobody placed the extent is 0 and one cell results, so
    // `cellSize` must be above zero.
    grid.CellSize = std::max({static_cast<double>(cellSize), (right - left) / (kMostCellsAcross - 1),
                              (front - back) / (kMostCellsAcross - 1)});
    grid.Left = left;
    grid.Back = back;
    grid.Columns = static_cast<int>((right - left) / grid.CellSize) + 1;
    grid.Rows = static_cast<int>((front - back) / grid.CellSize) + 1;
    // Clearing keeps each cell's memory for the next filling.
    grid.Cells.resize(static_cast<size_t>(grid.Columns) * grid.Rows);
    for (auto& cell : grid.Cells) cell.clear();
    grid.Everywhere.clear();
    grid.Unplaced.clear();

    // Appends without sorting: the players must come in the order of their Counter, on which the
    // binary search in AddToPlayerGrid relies.
    for (const auto& [player, position] : players) CellFor(grid, position).push_back({player->Counter, player});
}

void AddToPlayerGrid(PlayerGrid& grid, const PlacedPlayer& player) {
    std::vector<PlayerGrid::Entry>& cell = CellFor(grid, player.Position);
    const auto place = std::ranges::upper_bound(cell, player.Player->Counter, {}, &PlayerGrid::Entry::Counter);
    cell.insert(place, {player.Player->Counter, player.Player});
}

void FindPlayersNear(const PlayerGrid& grid, Vec3 point, float reach, std::vector<Player*>& found) {
    found.clear();
    // The comparison is negated so that a NaN reach also finds everyone.
    if (!IsPlaced(point) || !grid.Unplaced.empty() || !(reach < std::numeric_limits<float>::max())) {
        return FindAll(grid, found);
    }
    // A reach of 256 becomes 258: one for the fraction and one fixed unit, which also covers very
    // small reaches.
    const double margin = reach * (1 + kReachMargin) + 1;
    const auto span = [&](double at, double start, int cells) {
        // Both ends are clamped, so a point outside the grid still searches the edge cells, where
        // players beyond the edge are filed.
        return std::pair{CellOf(at - margin, start, grid.CellSize, cells),
                         CellOf(at + margin, start, grid.CellSize, cells)};
    };
    const auto [firstColumn, lastColumn] = span(point.X, grid.Left, grid.Columns);
    const auto [firstRow, lastRow] = span(point.Z, grid.Back, grid.Rows);

    Near = grid.Everywhere;
    for (int row = firstRow; row <= lastRow; ++row) {
        for (int column = firstColumn; column <= lastColumn; ++column) {
            const auto& cell = grid.Cells[static_cast<size_t>(row) * grid.Columns + column];
            Near.insert(Near.end(), cell.begin(), cell.end());
        }
    }
    Report(found);
}

// The pass count starts at 0 and a default stamp has -1, so a grid that was never filled does not
// pass for current at the start.
GridStamp CurrentGridStamp() { return {SensingPass, PlacementCount(), ListingCount()}; }

void BeginSensingPass() { ++SensingPass; }
