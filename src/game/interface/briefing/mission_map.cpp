/*
 * Draws the mission map in layers: four quarter pictures, the overlay on finished objectives, then
 * the markers. Positions are worked out in map units and scaled to the screen last. LoadMapInfo
 * supplies the matrix that takes world ground positions to the map, and the rectangles of the
 * objectives; both files may be absent. The Done flags live beside the rectangles but are set,
 * saved and loaded on their own.
 */
#include "game/interface/briefing/mission_map.h"

#include "base/fatal.h"
#include "base/text.h"
#include "game/flow/level.h"
#include "game/interface/briefing/entries.h"
#include "game/interface/briefing/map_markers.h"
#include "game/interface/drawing.h"
#include "game/session/players.h"
#include "world/data_files.h"
#include "world/hierarchy.h"

#include <algorithm>
#include <cstdio>

namespace {

constexpr int kQuarters = 4;
constexpr int kQuarterSize = 256;
// Two quarters side by side span 64 to 576.
constexpr int kMapLeft = 64;
constexpr int kNoQuarter = -1;

// Once it is done, its rectangle of the replaced quarter shows the overlay picture.
struct Objective {
    int X = 0, Y = 0, Width = 0, Height = 0;
    bool Done = false;
};
std::array<Objective, kMaxObjectives> mObjList;
// The quarter, 0 to 3, that has an overlay picture, or kNoQuarter.
int replacedMap = kNoQuarter;

// The first two rows take (x, z, 1) to the map.
std::array<Vec3, 3> MapMatrix = {{{0.01f, 0, 320}, {0, -0.01f, 240}, {0, 0, 1}}};
// kLevelsOwnMap stands for the number of the current level.
int gMapNumber = kLevelsOwnMap;

void LoadMapMatrix() {
    const std::string path = LevelFile("MAPMTX.DAT");
    const std::optional<Bytes> file = OpenDataFile(path);
    // Without the file the matrix stays as it is.
    if (!file) return;
    ByteReader in(*file, path);
    std::printf("map mtx:\n");
    for (Vec3& row : MapMatrix) {
        row = in.FiniteXyz();
        std::printf("%8.3f %8.3f %8.3f\n", row.X, row.Y, row.Z);
    }
}

// Reads "x,y,width,height" and moves the text past what it took. One absent comma or number voids
// the whole rectangle.
std::optional<Objective> TakeObjective(std::string_view& text) {
    Objective objective;
    for (int* field : {&objective.X, &objective.Y, &objective.Width, &objective.Height}) {
        if (field != &objective.X) {
            if (!text.starts_with(',')) return std::nullopt;
            text.remove_prefix(1);
        }
        const std::optional<int> value = TakeInt(text);
        if (!value) return std::nullopt;
        *field = *value;
    }
    return objective;
}

void LoadObjectiveAreas() {
    const std::string path = LevelFile("MAPOBJ.TXT");
    const std::optional<Bytes> file = OpenDataFile(path);
    if (!file) return;
    std::string_view text = AsText(*file);
    // Text that does not start with a number means no overlay. An explicit -1 passes the check
    // below as well, while 4 is fatal.
    replacedMap = TakeInt(text).value_or(kNoQuarter);
    std::printf("replacedMap=%d\n", replacedMap);
    if (replacedMap < kNoQuarter || replacedMap >= kQuarters) {
        FatalError("%s: a map has no quarter %d", path.c_str(), replacedMap);
    }

    for (int i = 0; i < kMaxObjectives; ++i) {
        const std::optional<Objective> objective = TakeObjective(text);
        if (!objective) {
            std::printf("stopping load after %d mission objectives\n", i);
            return;
        }
        // This also clears Done, so saved flags have to be loaded after the areas.
        mObjList[i] = *objective;
        std::printf("mObjList[%d].x=%d\nmObjList[%d].y=%d\nmObjList[%d].w=%d\nmObjList[%d].h=%d\n", i, objective->X, i,
                    objective->Y, i, objective->Width, i, objective->Height);
    }
}

TextureHandle MapPicture(int quarter, const char* suffix) {
    // Quarter 2 of map 7 is "map72.tga", and with the suffix "a" its overlay is "map72a.tga".
    const std::string name =
        Format("map%d%d%s.tga", gMapNumber != kLevelsOwnMap ? gMapNumber : CurrentLevel, quarter, suffix);
    const TextureHandle picture = RequestTexture(name, true);
    if (!picture) std::printf("could not load %s\n", name.c_str());
    return picture;
}

// The pictures' first hundredth is left out, or filtering would bring the opposite edge into it.
float MapTexel(int position) { return 0.01f + 0.99f * position / kQuarterSize; }

// The part is measured from the quarter's own corner, and the same numbers choose the piece of the
// picture, so an overlay lies exactly over what it replaces. Quarter 3 starts at 64 + 256 = 320
// across and 256 down.
void DrawMapPart(TextureHandle picture, int quarter, ScreenRect part) {
    const int left = kMapLeft + quarter % 2 * kQuarterSize, top = quarter / 2 * kQuarterSize;
    DrawPicture(picture, ToScreen({left + part.Left, top + part.Top, left + part.Right, top + part.Bottom}),
                {MapTexel(part.Left), MapTexel(part.Top), MapTexel(part.Right), MapTexel(part.Bottom)});
}

bool DrawQuarters() {
    for (int quarter = 0; quarter < kQuarters; ++quarter) {
        const TextureHandle picture = MapPicture(quarter, "");
        // Quarters already drawn stay on the screen, but the caller then leaves out objectives and
        // markers.
        if (!picture) return false;
        DrawMapPart(picture, quarter, {0, 0, kQuarterSize, kQuarterSize});
    }
    return true;
}

void DrawDoneObjectives() {
    if (replacedMap == kNoQuarter) return;
    const TextureHandle overlay = MapPicture(replacedMap, "a");
    for (const auto& [x, y, width, height, done] : mObjList) {
        // An objective without an area can be done too; it just shows nothing on the map.
        if (done && width != 0 && height != 0) DrawMapPart(overlay, replacedMap, {x, y, x + width, y + height});
    }
}

// A marker's picture stands upright, though mirrored, at half a turn.
float MarkerAngle(int kind, Project& project) {
    if (kind > kLastTurningMarker) return kPi;
    const Vec3 facing = RootOf(project).Dof.R;
    // Z is negated because the default matrix puts +z at the top of the map. A project that faces
    // +z gets -kPi/2 - kPi/2 = -kPi, the same half turn as an upright marker.
    return Atan2(-facing.Z, facing.X) - kPi / 2;
}

Quad MarkerQuad(const MapMarker& marker, Vec3 position, float angle) {
    constexpr float kCell = 16, kSheetSize = 4 * kCell, kCellPivot = 7.5f;
    const float width = marker.Cells * kCell;
    // A single cell turns about its pivot and reaches from -7.5 to 8.5; a double one is centred
    // across, from -16 to 16.
    const float left = marker.Cells == 1 ? -kCellPivot : -width / 2, top = -kCellPivot;
    const float cornerX[] = {left, left, left + width, left + width};
    const float cornerY[] = {top, top + kCell, top + kCell, top};

    const Vec3 ground{position.X, position.Z, 1};
    // With the default matrix, x = 1000 and z = 2000 give u = 10 + 320 + 64 = 394 and v = -20 +
    // 240 = 220.
    const float u = Dot(MapMatrix[0], ground) + kMapLeft, v = Dot(MapMatrix[1], ground);
    const float sine = Sin(angle), cosine = Cos(angle);
    // Only the corner positions are replaced below. The texture coordinates stay, so the corner
    // lists above must keep the order that PictureQuad uses.
    Quad quad = PictureQuad({}, TexelRect(marker.Column * kCell, marker.Row * kCell, width, kCell, kSheetSize));
    for (size_t i = 0; i < quad.X.size(); ++i) {
        // Turning comes before scaling, so unequal screen scales stretch a marker just as they
        // stretch the map.
        quad.X[i] = ToInt((u + cornerX[i] * cosine + cornerY[i] * sine) * ScaleX());
        quad.Y[i] = ToInt((v + cornerX[i] * sine - cornerY[i] * cosine) * ScaleY());
    }
    return quad;
}

void DrawMarker(int kind, Project* project) {
    static constinit LazyPicture sheet{"mapmark.tga"};
    const auto marker = std::ranges::find(MapMarkerTable, kind, &MapMarker::Kind);
    // A target that is gone arrives here as null, and its marker disappears.
    if (!project || marker == std::end(MapMarkerTable)) return;
    if (!sheet.Get()) std::printf("could not load mapmark.tga\n");
    DrawInterfaceQuad(sheet.Get(), MarkerQuad(*marker, WorldPositionOf(*project), MarkerAngle(kind, *project)));
}

} // namespace

void LoadMapInfo() {
    LoadMapMatrix();
    LoadObjectiveAreas();
}

void UseMapNumber(int number) { gMapNumber = number; }

void DrawMissionMap() {
    if (!DrawQuarters()) return;
    DrawDoneObjectives();
    if (const Player* player = LocalPlayer()) DrawMarker(kPlayerMarker, &BodyOf(*player));
    for (const BriefingEntry& entry : BriefingEntries()) {
        if (entry.Kind != kBriefingShot) DrawMarker(entry.Kind, FindBriefingTarget(entry.Name));
    }
}

void MarkObjectiveDone(int number, bool withEarlier) {
    if (number < 1 || number > kMaxObjectives) return;
    // Number 3 sets index 2 alone, or indices 0 to 2 together with the earlier ones.
    for (int index = withEarlier ? 0 : number - 1; index < number; ++index) mObjList[index].Done = true;
}

bool IsObjectiveDone(int index) { return index >= 0 && index < kMaxObjectives && mObjList[index].Done; }

void ClearObjectivesDone() {
    for (Objective& objective : mObjList) objective.Done = false;
}

// Writes one 32-bit value for each of the kMaxObjectives slots, used or not, so that loading can
// read a fixed count.
void SaveObjectivesDone(ByteWriter& out) {
    for (const Objective& objective : mObjList) out.I32(objective.Done);
}

void LoadObjectivesDone(ByteReader& in) {
    for (Objective& objective : mObjList) objective.Done = in.I32() != 0;
}
