// Players sorted into square cells by where they stand, so that a sense need only look at those within its reach.
#pragma once

#include "actors/player.h"

#include <optional>
#include <span>
#include <vector>

struct PlacedPlayer {
    ::Player* Player = nullptr;
    std::optional<Vec3> Position; // none for one that every search finds
};

struct PlayerGrid {
    struct Entry {
        int Counter; // the place in the ordered list, by which those found are sorted
        ::Player* Player;
    };

    double CellSize = 1;
    double Left = 0, Back = 0; // the least X and Z of the first cell
    int Columns = 0, Rows = 0;
    std::vector<std::vector<Entry>> Cells; // by row, then column
    std::vector<Entry> Everywhere;         // found by every search
    std::vector<Entry> Unplaced;           // at no finite place
};

// The cells are at least `cellSize` wide, and wider where the players stand so far apart that they would be too many.
void FillPlayerGrid(PlayerGrid& grid, float cellSize, std::span<const PlacedPlayer> players);
// Keeps the cells in the order of the list. One beyond the players that filled the grid goes to the nearest cell,
// which is as good, since the cells at the edges reach on for ever.
void AddToPlayerGrid(PlayerGrid& grid, const PlacedPlayer& player);
// Replaces `found` with the players in cells that reach within `reach` of the point in X and Z, and those found by
// every search, in the order of their list. All are found for an endless or unknown reach, for a point at no finite
// place, and while any player is at none, since a distance from such a place compares as no other does.
void FindPlayersNear(const PlayerGrid& grid, Vec3 point, float reach, std::vector<Player*>& found);

// Whether what a grid was filled from may have changed: players moved, listed or unlisted, or a new pass of the AIs.
struct GridStamp {
    int Pass = -1;
    uint32_t Placements = 0;
    uint32_t Listings = 0;

    bool operator==(const GridStamp&) const = default;
};
GridStamp CurrentGridStamp();
// Each pass over the AIs fills its grids again, since the players have moved in between.
void BeginSensingPass();
