// The AI map's record, and the rasteriser that blocks in it what is too steep to walk on.
#pragma once

#include "base/bytes.h"
#include "script/ai/ai.h"

struct MapGrid {
    int Width = 0, Height = 0; // cells along x and z
    Bytes Bits;                // row after row, the lowest bit first; set for a free cell
    int Threshold = 0;         // a face that is no flatter than this blocks its cells
    Vec3 Origin;
    Vec3 Scale{1, 0, 1}; // cells for each world unit

    bool Contains(MapCell cell) const {
        return cell.Column >= 0 && cell.Column < Width && cell.Row >= 0 && cell.Row < Height;
    }
    // A cell's number counts row after row.
    int NumberOf(MapCell cell) const { return cell.Row * Width + cell.Column; }
    bool IsFree(int number) const { return Bits[number / 8] >> number % 8 & 1; }
    void Block(int number) { Bits[number / 8] &= static_cast<uint8_t>(~(1 << number % 8)); }

    MapCell CellOf(Vec3 position) const {
        return {ToInt((position.X - Origin.X) * Scale.X + 0.5f), ToInt((position.Z - Origin.Z) * Scale.Z + 0.5f)};
    }
};

// Stretches the grid over the project's mesh.
void SetAIMapBBoxFromObject(MapGrid& grid, Project& project);
// Of an object, as opposed to the landscape, only the faces count that stand in a walker's way.
void AddObjectToAIMap(MapGrid& grid, Project& project, bool isObject);
