// The AI map's record, and the rasteriser that blocks in it what is too steep to walk on.
#pragma once

#include "base/bytes.h"
#include "script/ai/ai.h"

struct MapGrid {
    int Width = 0, Height = 0; // cells along x and z
    // Set for a free cell. In blocks of 8 by 8 cells, row after row of blocks, with a byte for each row of a block and
    // its lowest bit first, so that a search that runs along a column reads few lines of the cache.
    Bytes Bits;
    int Threshold = 0; // a face that is no flatter than this blocks its cells
    Vec3 Origin;
    Vec3 Scale{1, 0, 1}; // cells for each world unit

    bool Contains(MapCell cell) const {
        return cell.Column >= 0 && cell.Column < Width && cell.Row >= 0 && cell.Row < Height;
    }
    // Of a cell on the grid.
    size_t ByteOf(MapCell cell) const {
        const size_t blocksAcross = (Width + 7) / 8;
        return (cell.Row / 8 * blocksAcross + cell.Column / 8) * 8 + cell.Row % 8;
    }
    bool IsFree(MapCell cell) const { return Bits[ByteOf(cell)] >> cell.Column % 8 & 1; }
    void Block(MapCell cell) { Bits[ByteOf(cell)] &= static_cast<uint8_t>(~(1 << cell.Column % 8)); }

    MapCell CellOf(Vec3 position) const {
        return {ToInt((position.X - Origin.X) * Scale.X + 0.5f), ToInt((position.Z - Origin.Z) * Scale.Z + 0.5f)};
    }
};

// Every cell of a grid of that size free.
Bytes FreeMapBits(int width, int height);
// The files keep the cells row after row, a bit each with the lowest first: Width * Height / 8 bytes.
void ReadMapRows(MapGrid& grid, ByteSpan rows);
Bytes MapRows(const MapGrid& grid);

// Stretches the grid over the project's mesh.
void SetAIMapBBoxFromObject(MapGrid& grid, Project& project);
// Of an object, as opposed to the landscape, only the faces count that stand in a walker's way.
void AddObjectToAIMap(MapGrid& grid, Project& project, bool isObject);
