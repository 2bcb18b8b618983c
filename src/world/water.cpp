/*
 * Finds which water faces lie over which land faces, marks the vertices that wave and supplies
 * their height in each tick. InitWater styles the mesh, takes a layout made of plain numbers from
 * the level's cache or works it out by comparing faces, and applies it to LandFaces and
 * LandVertices, which must exist by then. WithWave later combines those marks with WaveTable,
 * which InitWaves fills separately.
 */
#include "world/water.h"

#include "base/fatal.h"
#include "base/text.h"
#include "host/files.h"
#include "world/data_files.h"
#include "world/land_graph.h"
#include "world/object_database.h"
#include "world/upcalls.h"

#include <algorithm>
#include <cstdio>

namespace {

constexpr int kWaveSteps = 256;
// 256 of these steps make one full turn, so the table runs on smoothly from its last entry to its
// first.
constexpr float kWaveStepAngle = 0.0245436875f;
std::array<float, kWaveSteps> WaveTable{};
float WaveHeight = 20;
// Agrees with the zeroed table, so a wave height of 0 needs no building at the start.
float BuiltWaveHeight = 0;

constexpr uint8_t kWaterAlpha = 140;
constexpr int kWaterDetailSlot = DetailSlotOf(FaceFlag::DetailSlot);
constexpr float kWaterDetailScale = 16;
constexpr int kWaterDetailLevels = 8;

// ParseCache turns down a file with another number, so a change in what WriteCache writes needs a
// new one here.
constexpr int kCacheVersion = 3;
// Corners nearer to each other than this, in x and in z, lie over each other.
constexpr float kCornerTolerance = 1;

// What the cache holds, all by number.
struct WaterLayout {
    struct Pair {
        int Water, Land;
    };
    std::vector<Pair> Pairs;
    std::vector<int> WaveVertices;
    std::vector<int> ShoreEdges;
};

// Each corner of `upper` needs some corner of `lower` close to it in x and z. Heights are not
// compared, so this does not tell which face is higher.
bool LiesOver(const Face& upper, const Face& lower) {
    return std::ranges::all_of(upper.Corners, [&](const Vertex* a) {
        return std::ranges::any_of(lower.Corners, [a](const Vertex* b) {
            return std::fabs(a->R.X - b->R.X) < kCornerTolerance && std::fabs(a->R.Z - b->R.Z) < kCornerTolerance;
        });
    });
}

// Every corner of every face, sorted by the square of the ground that it lies in, to spare comparing all pairs of
// faces.
class CornerIndex {
public:
    explicit CornerIndex(const Object& mesh) : Mesh(mesh) {
        for (const Face* face : mesh.Faces) {
            for (const Vertex* corner : face->Corners) {
                Entries.push_back({{SquareOf(corner->R.X), SquareOf(corner->R.Z)}, face->Index});
            }
        }
        // FacesUnder searches with equal_range, which needs this order.
        std::ranges::sort(Entries);
    }

    // The other faces that this one lies over, in the mesh's order.
    std::vector<int> FacesUnder(const Face& face) const {
        std::vector<int> found;
        // One corner is enough to find the candidates, since LiesOver wants a partner for every
        // corner, this one included. The tolerance can reach into neighbouring squares: an X of
        // 7.5 covers 6.5 to 8.5, which is squares 0 and 1.
        const Vec3 corner = face.Corners[0]->R;
        for (int x = SquareOf(corner.X - kCornerTolerance); x <= SquareOf(corner.X + kCornerTolerance); ++x) {
            for (int z = SquareOf(corner.Z - kCornerTolerance); z <= SquareOf(corner.Z + kCornerTolerance); ++z) {
                for (const auto& [square, other] : std::ranges::equal_range(Entries, Square{x, z}, {}, &Entry::first)) {
                    if (other != face.Index && LiesOver(face, *Mesh.Faces[other])) found.push_back(other);
                }
            }
        }
        // A face can turn up through more than one of its corners, and unique drops just
        // neighbouring repeats, so the sort has to come first.
        std::ranges::sort(found);
        found.erase(std::unique(found.begin(), found.end()), found.end());
        return found;
    }

private:
    using Square = std::pair<int, int>;
    using Entry = std::pair<Square, int>;
    static constexpr int kSquareShift = 3;
    // Squares are 8 units wide. Rounding down before the shift keeps them even across zero: -0.5
    // becomes -1 and falls in square -1, not in 0.
    static int SquareOf(float coordinate) { return ToInt(std::floor(coordinate)) >> kSquareShift; }

    const Object& Mesh;
    std::vector<Entry> Entries;
};

void ReportTwins(const Face& a, const Face& b) {
    std::printf("error: %d,%d two %s faces alphaA=%d alphaB=%d\n", a.Index, b.Index, IsWaterFace(a) ? "water" : "land",
                a.Alpha, b.Alpha);
    int number = 0;
    for (const Vertex* corner : a.Corners) {
        std::printf("ver %d: %f, %f, %f\n", number++, corner->R.X, corner->R.Y, corner->R.Z);
    }
}

WaterLayout ComputeLayout(const Object& mesh) {
    WaterLayout layout;
    const CornerIndex index(mesh);
    int errors = 0;
    for (const Face* face : mesh.Faces) {
        for (const int under : index.FacesUnder(*face)) {
            // Two faces of one kind over each other are an error. They are counted, not fatal at
            // once, so that the whole mesh is reported before the program ends.
            if (IsWaterFace(*face) == IsWaterFace(*mesh.Faces[under])) {
                ReportTwins(*face, *mesh.Faces[under]);
                ++errors;
            } else if (IsWaterFace(*face)) {
                // Recorded from the water's side alone; when a land face finds water, nothing is
                // stored, so a pair does not come up twice.
                layout.Pairs.push_back({face->Index, under});
            }
        }
        if (!IsWaterFace(*face)) continue;
        // Corners shared by several water faces are listed repeatedly, which does no harm, as the
        // list merely sets a mark.
        for (const Vertex* corner : face->Corners) layout.WaveVertices.push_back(corner->Index);
    }
    if (errors) FatalError("two land faces or two sea faces, nErrors=%d", errors);

    for (size_t i = 0; i < LandEdges.size(); ++i) {
        // An edge with the full number of faces counts as shore; InitWater stills both of its
        // ends.
        if (LandEdges[i].nFaces == kMaxFacesAtEdge) layout.ShoreEdges.push_back(static_cast<int>(i));
    }
    return layout;
}

std::optional<WaterLayout> ParseCache(ByteReader in, const Object& mesh) {
    if (in.I32() != kCacheVersion) {
        std::printf("Wrong  wcache.bin version, removing file\n");
        return std::nullopt;
    }
    const size_t nFaces = mesh.Faces.size();
    // The numbers in the file are indices into this mesh, so they mean nothing for a mesh with
    // another count of faces.
    if (const int stored = in.I32(); stored != static_cast<int>(nFaces)) {
        std::printf("Wrong wcache.bin version  nFaces=%d Object->nFaces=%zu, removing file\n", stored, nFaces);
        return std::nullopt;
    }

    WaterLayout layout;
    // The three counts stand together ahead of the lists, in the order in which WriteCache puts
    // them.
    layout.Pairs.resize(in.Count(2 * sizeof(int32_t)));
    layout.WaveVertices.resize(in.Count(sizeof(int32_t)));
    layout.ShoreEdges.resize(in.Count(sizeof(int32_t)));
    for (WaterLayout::Pair& pair : layout.Pairs) {
        // Braces evaluate from left to right, so the water index is read before the land index, as
        // it was written.
        pair = {in.CheckIndex(in.I32(), nFaces, "water face"), in.CheckIndex(in.I32(), nFaces, "land face")};
        const Face &water = *mesh.Faces[pair.Water], &land = *mesh.Faces[pair.Land];
        // Catches a cache made for a different landscape that happens to have the same number of
        // faces.
        in.Require(IsWaterFace(water) && !IsWaterFace(land) && LiesOver(water, land), "a pair of another landscape");
    }
    for (int& vertex : layout.WaveVertices) vertex = in.CheckIndex(in.I32(), LandVertices.size(), "vertex");
    for (int& edge : layout.ShoreEdges) edge = in.CheckIndex(in.I32(), LandEdges.size(), "edge");
    // Damage is noted while reading and judged here, and bytes left over also reject the file.
    // CachedLayout then removes it and computes the layout afresh.
    if (in.Damaged() || !in.AtEnd()) return std::nullopt;
    return layout;
}

void WriteCache(const std::string& path, const Object& mesh, const WaterLayout& layout) {
    ByteWriter out;
    out.I32(kCacheVersion);
    for (const size_t count :
         {mesh.Faces.size(), layout.Pairs.size(), layout.WaveVertices.size(), layout.ShoreEdges.size()}) {
        out.U32(static_cast<uint32_t>(count));
    }
    for (const auto [water, land] : layout.Pairs) {
        out.I32(water);
        out.I32(land);
    }
    for (const int vertex : layout.WaveVertices) out.I32(vertex);
    for (const int edge : layout.ShoreEdges) out.I32(edge);

    if (!WriteDataFile(path, out.Data())) {
        std::printf("could not write %s\n", path.c_str());
        FatalError("could not write wcache.bin");
    }
    std::printf("wcache.bin not found, creating a new water cache nFaces=%zu\n", mesh.Faces.size());
}

WaterLayout CachedLayout(const Object& mesh) {
    const std::string path = Format("level%d\\wcache.bin", CurrentLevel);
    if (const auto file = OpenDataFile(path)) {
        if (auto layout = ParseCache(ByteReader(*file, path, OnDamage::Note), mesh)) return std::move(*layout);
        host::RemoveFile(path);
    }
    WaterLayout layout = ComputeLayout(mesh);
    WriteCache(path, mesh, layout);
    return layout;
}

void StyleFaces(Object& mesh) {
    for (Face* face : mesh.Faces) {
        if (face->Flags.Has(FaceFlag::Additive | FaceFlag::ColourKeyed)) {
            FatalError("Landscape %s specular error", GetDataIndexName(mesh.Dataindex));
        }
        face->Flags.Set(FaceFlag::ColourAsGiven);
        if (!IsWaterFace(*face)) continue;
        // From here on just water: land faces get no more than ColourAsGiven.
        face->Alpha = kWaterAlpha;
        face->Flags.Set(FaceFlag::DetailSlot);
    }
}

} // namespace

// Takes effect at the next InitWaves, which rebuilds the table.
void SetWaveHeight(float height) { WaveHeight = height; }

void InitWaves() {
    // The sign is ignored: -20 after 20 keeps the table, as the opposite sign would merely shift
    // the waves by half their length.
    if (std::fabs(WaveHeight) == std::fabs(BuiltWaveHeight)) return;
    for (int i = 0; i < kWaveSteps; ++i) WaveTable[i] = Sin(static_cast<float>(i) * kWaveStepAngle) * WaveHeight;
    BuiltWaveHeight = WaveHeight;
}

void InitWater(Object& mesh) {
    if (LandFaces.empty()) FatalError("Allocate landfaces before InitWater().");
    const double start = GetTime();
    SetNoiceTexture("water.tga", kWaterDetailSlot, kWaterDetailScale, kWaterDetailLevels);
    StyleFaces(mesh);

    const WaterLayout layout = CachedLayout(mesh);
    // If several water faces lie over one land face, the last pair in the list wins.
    for (const auto [water, land] : layout.Pairs) LandFaces[land].Water = mesh.Faces[water];
    // Must precede the shore loop, because water faces list their shore corners here too.
    for (const int vertex : layout.WaveVertices) LandVertices[vertex].Waves = true;
    // The water shares its shore with the land, which must keep still.
    for (const int edge : layout.ShoreEdges) {
        LandVertexOf(*LandEdges[edge].A).Waves = LandVertexOf(*LandEdges[edge].B).Waves = false;
    }
    std::printf("InitWater() took %f seconds\n", GetTime() - start);
}

Vec3 WithWave(const Vertex& vertex) {
    Vec3 place = vertex.R;
    // The mask wraps the sum into the table, for negative sums as well: an X of 300 at count 10
    // gives 310 & 255 = 54, and -1 gives 255. Vertices with the same X move together, and each
    // count shifts the waves by one unit along X.
    if (LandVertexOf(vertex).Waves) place.Y += WaveTable[(ToInt(place.X) + gPacketCounter) & (kWaveSteps - 1)];
    return place;
}

bool HasWaterFace(const Face* face) { return face && LandFaceOf(*face).Water; }
