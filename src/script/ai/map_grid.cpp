#include "script/ai/map_grid.h"

#include "base/fatal.h"

#include <algorithm>
#include <cstdio>

namespace {

constexpr float kFar = 1e8f;
constexpr float kLevelFlatness = 255;
// Above an object's foot: what stays lower is stepped over, what stays higher is walked under.
constexpr float kStepHeight = 3;
constexpr float kHeadRoom = 30;
constexpr int kSamplesPerCell = 100;
// Keeps the scan of an edge short however far outside the map a corner lies.
constexpr int kFarthestCell = 1 << 15;

struct Span {
    int First = std::numeric_limits<int>::max();
    int Last = std::numeric_limits<int>::min();
};

// The columns that a triangle covers in each of its rows.
struct SpanTable {
    int FirstRow;
    std::vector<Span> Rows;
};

// The collision mesh, or else the nearest detail level, with its vertices' P parts in the world. The frame asks the
// collision mesh only for vertices, the rasteriser for faces.
Object* ProjectToWorldSpace(Project& project, bool needsFaces) {
    Object* collision = project.CollisionObject;
    const bool suits = collision && !(needsFaces ? collision->Faces.empty() : collision->Vertices.empty());
    Object* mesh = suits ? collision : project.Large();
    if (!mesh) return nullptr;
    for (Vertex* vertex : mesh->Vertices) vertex->P = LocalToWorld(project, vertex->R) + project.Position.R;
    return mesh;
}

struct Box {
    Vec3 Low{kFar, kFar, kFar}, High{-kFar, -kFar, -kFar};

    void Include(std::span<Vertex* const> vertices) {
        for (const Vertex* vertex : vertices) Low = Min(Low, vertex->P), High = Max(High, vertex->P);
    }
};

// With its eight neighbours, so that no path slips through a thin wall.
void BlockAIMapCell(MapGrid& grid, MapCell cell) {
    if (cell.Column < 1 || cell.Row < 1 || cell.Column >= grid.Width - 1 || cell.Row >= grid.Height - 1) return;
    for (int row = cell.Row - 1; row <= cell.Row + 1; ++row) {
        for (int column = cell.Column - 1; column <= cell.Column + 1; ++column) grid.Block({column, row});
    }
}

// An edge that runs backward in both axes is left to the scan from its other end.
void ScanAIMapEdge(SpanTable& spans, MapCell from, MapCell to) {
    const int columns = to.Column - from.Column, rows = to.Row - from.Row;
    const int steps = std::max(columns, rows) * kSamplesPerCell;
    if (steps <= 0) return;
    const float stepX = static_cast<float>(columns) / steps, stepZ = static_cast<float>(rows) / steps;
    float x = from.Column, z = from.Row;
    for (int step = 0; step < steps; ++step, x += stepX, z += stepZ) {
        const size_t row = ToInt(z) - spans.FirstRow;
        if (row >= spans.Rows.size()) continue;
        Span& span = spans.Rows[row];
        span.First = std::min(span.First, ToInt(x));
        span.Last = std::max(span.Last, ToInt(x));
    }
}

void RasterizeAIMapTriangle(MapGrid& grid, Vec3 first, Vec3 second, Vec3 third) {
    const auto cellOf = [&grid](Vec3 corner) {
        const auto [column, row] = grid.CellOf(corner);
        return MapCell{std::clamp(column, -kFarthestCell, kFarthestCell),
                       std::clamp(row, -kFarthestCell, kFarthestCell)};
    };
    const MapCell a = cellOf(first), b = cellOf(second), c = cellOf(third);
    const int firstRow = std::max(std::min({a.Row, b.Row, c.Row}), 0);
    const int lastRow = std::min(std::max({a.Row, b.Row, c.Row}), grid.Height - 1);
    if (firstRow > lastRow) return;

    SpanTable spans{firstRow, std::vector<Span>(lastRow - firstRow + 1)};
    for (const auto& [from, to] : {std::pair(a, b), {b, c}, {c, a}, {b, a}, {c, b}, {a, c}})
        ScanAIMapEdge(spans, from, to);
    for (int row = firstRow; const Span& span : spans.Rows) {
        for (int column = span.First; column <= span.Last; ++column) BlockAIMapCell(grid, {column, row});
        ++row;
    }
}

// 255 for a floor and 0 for a wall.
uint8_t FlatnessOf(Vec3 a, Vec3 b, Vec3 c) { return ToInt<uint8_t>(-kLevelFlatness * UnitOr(Cross(b - a, c - b)).Y); }

bool IsInTheWay(const Face& face, float footY) {
    Box box;
    box.Include(face.Corners);
    return footY - box.High.Y <= kHeadRoom && footY - box.Low.Y >= kStepHeight;
}

} // namespace

Bytes FreeMapBits(int width, int height) {
    return Bytes(static_cast<size_t>((width + 7) / 8) * ((height + 7) / 8) * 8, 0xff);
}

// Most bytes have every cell free.
void ReadMapRows(MapGrid& grid, ByteSpan rows) {
    grid.Bits = FreeMapBits(grid.Width, grid.Height);
    for (size_t byte = 0; byte < rows.size(); ++byte) {
        if (rows[byte] == 0xff) continue;
        for (int bit = 0; bit < 8; ++bit) {
            const int number = static_cast<int>(byte * 8) + bit;
            if (!(rows[byte] >> bit & 1)) grid.Block({number % grid.Width, number / grid.Width});
        }
    }
}

Bytes MapRows(const MapGrid& grid) {
    Bytes rows(static_cast<size_t>(grid.Width) * grid.Height / 8, 0xff);
    for (int number = 0; number < std::ssize(rows) * 8; ++number) {
        if (!grid.IsFree({number % grid.Width, number / grid.Width}))
            rows[number / 8] &= static_cast<uint8_t>(~(1 << number % 8));
    }
    return rows;
}

void SetAIMapBBoxFromObject(MapGrid& grid, Project& project) {
    const Object* mesh = ProjectToWorldSpace(project, false);
    if (!mesh) FatalError("Object NULL in ProjectToWorldSpace().");
    std::printf("SetAIMapBBoxFromObject %d\n", static_cast<int>(mesh->Faces.size()));
    // By the vertices, so that a collision mesh of points alone frames the map too.
    Box frame;
    frame.Include(mesh->Vertices);
    const Vec3 size = frame.High - frame.Low;
    if (!(size.X > 0 && size.Z > 0)) FatalError("The landscape has no extent to make an AI map of");
    grid.Origin = Flat(frame.Low);
    grid.Scale = {grid.Width / size.X, 0, grid.Height / size.Z};
}

void AddObjectToAIMap(MapGrid& grid, Project& project, bool isObject) {
    const Object* mesh = ProjectToWorldSpace(project, true);
    if (!mesh) return;
    Box whole;
    whole.Include(mesh->Vertices);
    for (const Face* face : mesh->Faces) {
        if (isObject && !IsInTheWay(*face, whole.High.Y)) continue;
        for (size_t corner = 1; corner + 1 < face->Corners.size(); ++corner) {
            const Vec3 a = face->Corners[0]->P, b = face->Corners[corner]->P, c = face->Corners[corner + 1]->P;
            if (FlatnessOf(a, b, c) <= grid.Threshold) RasterizeAIMapTriangle(grid, a, b, c);
        }
    }
}
