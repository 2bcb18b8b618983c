/*
 * Holds the single walkability grid and reads or writes it as two files, one with a bit and one
 * with a byte for each cell. SetupAIMap must come first: it fixes the size and the paths and loads
 * the files, or lays an all-free grid over the landscape. MakeAIMap then builds and stores the
 * grid if there is no file. The lookups only read the grid.
 */
#include "script/ai/ai_map.h"

#include "base/fatal.h"
#include "host/files.h"
#include "script/ai/map_grid.h"
#include "world/data_files.h"
#include "world/landscape.h"

#include <cstdio>

namespace {

// Written for a free cell; on reading, anything but 0 counts as free.
constexpr uint8_t kAllFree = 0xff;

MapGrid AIMap;
int Version = 0;
std::string BitsPath;
// The same map with a byte for each cell, for touching up in a paint program.
std::string BytesPath;

int CellCount() { return AIMap.Width * AIMap.Height; }
// One bit a cell: 2048 by 2048 cells take 524288 bytes.
size_t RowBytes() { return CellCount() / 8; }
// The files count cells row after row.
MapCell CellNumbered(int number) { return {number % AIMap.Width, number / AIMap.Width}; }

void PrintFrame(const char* routine) {
    std::printf("-- %s --\n", routine);
    std::printf("org: %f %f\n", AIMap.Origin.X, AIMap.Origin.Z);
    std::printf("scl: %f %f\n", AIMap.Scale.X, AIMap.Scale.Z);
    std::printf("size: %d %d\n", AIMap.Width, AIMap.Height);
}

void FrameOnLandscape(const char* routine) {
    if (gLandScape == kNoProject) FatalError("No project in SetAIMapBBoxFromObject()");
    SetAIMapBBoxFromObject(AIMap, *Pro[gLandScape]);
    PrintFrame(routine);
}

void ReadAIMap(ByteSpan file) {
    // The header is width, height, scale X and Z, then origin X and Z; the packed bits follow.
    // WriteAIMap must keep the same order.
    ByteReader in(file, BitsPath);
    const int width = in.I32(), height = in.I32();
    if (width != AIMap.Width || height != AIMap.Height) FatalError("Error: AiMap Size");
    std::printf("size: %d %d\n", width, height);
    // Braces evaluate from left to right, so X is read before Z.
    AIMap.Scale = {in.FiniteF32(), 0, in.FiniteF32()};
    AIMap.Origin = {in.FiniteF32(), 0, in.FiniteF32()};
    // AIMapToWorld divides by the scale, so zero must not get through. It works on the scale and
    // origin stored just above, which is why they are set before this test.
    in.Require(AIMap.Scale.X > 0 && AIMap.Scale.Z > 0 && IsFinite(AIMapToWorld({width, height})), "its scale is wrong");
    if (in.Remaining() < RowBytes()) FatalError("Could not load aimap dat file");
    ReadMapRows(AIMap, in.Take(RowBytes()));
    PrintFrame("LoadAIMap");
}

bool WriteAIMap() {
    ByteWriter out;
    out.I32(AIMap.Width);
    out.I32(AIMap.Height);
    for (const float value : {AIMap.Scale.X, AIMap.Scale.Z, AIMap.Origin.X, AIMap.Origin.Z}) out.F32(value);
    out.Append(MapRows(AIMap));
    return WriteDataFile(BitsPath, out.Data());
}

void ReadAIMap8Bit() {
    const std::optional<Bytes> cells = OpenDataFile(BytesPath);
    if (!cells) return;
    if (std::ssize(*cells) < CellCount()) FatalError("8bit aimap size does not fit the 1-bit version");
    // Starts from an all-free map, so the byte file replaces the bits just read instead of adding
    // to them. Without that file they stand.
    AIMap.Bits = FreeMapBits(AIMap.Width, AIMap.Height);
    for (int number = 0; number < CellCount(); ++number) {
        if ((*cells)[number] == 0) AIMap.Block(CellNumbered(number));
    }
}

void WriteAIMap8Bit() {
    Bytes cells = AllocateOrDie("out of mem", [] { return Bytes(CellCount()); });
    for (int number = 0; uint8_t & cell : cells) cell = AIMap.IsFree(CellNumbered(number++)) ? kAllFree : 0;
    if (!WriteDataFile(BytesPath, cells)) FatalError("could not write ai map 8-bit map");
}

// Whatever a player owns is ruled out, so the bodies of players leave no mark on the stored map.
bool IsFixedObstacle(const Project& project) {
    return project.ProInx != gLandScape && project.ProInx != gLandView && project.Flags.Has(ProjectFlag::Drawn) &&
           !project.Flags.Has(ProjectFlag::Moving | ProjectFlag::IgnoresOwnKind) && !project.Owner &&
           project.CollisionObject && !project.CollisionObject->Vertices.empty();
}

} // namespace

void SetupAIMap(std::string_view cacheName, int width, int height, int threshold) {
    // Filled bits mark a map that is set up already.
    if (!AIMap.Bits.empty()) return;
    if (cacheName.empty()) FatalError("Error in chacheName param: SetupAIMap");
    BitsPath = std::string(cacheName) + ".raw";
    BytesPath = std::string(cacheName) + "_8bit.raw";
    AIMap = {.Width = width, .Height = height, .Threshold = threshold};
    ++Version;
    AllocateOrDie("Out of memory", [] { AIMap.Bits = FreeMapBits(AIMap.Width, AIMap.Height); });

    if (const std::optional<Bytes> file = OpenDataFile(BitsPath)) {
        ReadAIMap(*file);
        ReadAIMap8Bit();
    } else {
        FrameOnLandscape("SetupAIMap");
    }
}

void MakeAIMap() {
    if (gLandScape == kNoProject) FatalError("Landscape not loaded");
    std::printf("Check if i can load the map\n");
    if (host::FileExists(BitsPath)) {
        std::printf("Check if i can load the map...passed the test\n");
        return;
    }

    // Raised before the cells change, so that code which kept the old number can tell.
    ++Version;
    FrameOnLandscape("MakeAIMap");
    AddObjectToAIMap(AIMap, *Pro[gLandScape], false);
    for (Project* project : Pro) {
        if (IsFixedObstacle(*project)) AddObjectToAIMap(AIMap, *project, true);
    }
    // A map that cannot be stored still serves this run; the next start builds it again.
    if (!WriteAIMap()) return;
    WriteAIMap8Bit();
    // Both files are written by now, so the next start loads them in SetupAIMap and gets past the
    // test above.
    FatalError("Generated a new AIMap, please restart.");
}

MapCell WorldToAIMap(Vec3 position) { return AIMap.CellOf(position); }

Vec3 AIMapToWorld(MapCell cell) {
    // The scale is in cells per world unit: at 0.5, column 10 lies 20 units from the origin.
    return AIMap.Origin + Vec3{cell.Column / AIMap.Scale.X, 0, cell.Row / AIMap.Scale.Z};
}

int AIMapVersion() { return Version; }

CostClass GetAIMapCell(MapCell cell) {
    if (!AIMap.Contains(cell)) return CostClass::OffMap;
    return AIMap.IsFree(cell) ? CostClass::Free : CostClass::Blocked;
}
