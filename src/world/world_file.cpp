/*
 * Loads a level's placements from its text, or from a binary twin when there is no text, and puts
 * them into the world. Placements whose type marks a start point go to StartPoints; the others
 * become projects, which PlaceProject positions, orients and strips of flags they have no use for.
 * Reading the text also refreshes the twin, so both ways must yield the same vectors in the same
 * order.
 */
#include "world/world_file.h"

#include "base/fatal.h"
#include "base/text.h"
#include "host/files.h"
#include "world/data_files.h"
#include "world/hierarchy.h"
#include "world/projects.h"
#include "world/upcalls.h"
#include "world/world_objects.h"

#include <algorithm>
#include <cstdio>

namespace {

// The twin gives a name this many bytes, and TakePlacement ends the program for names of 32
// characters or more.
constexpr size_t kNameField = 32;

// The file's labels cross over: its "Dof" is the project's Right, and its "Right" the project's Dof.
struct Placement {
    std::string Name;
    Vec3 Position, Right, Up, Dof;
};

struct WorldText {
    std::vector<Placement> Placements;
    bool Whole = true; // false when the reading stopped before the end
};

// Indexed by the teamB flag: 0 is team A, 1 is team B.
std::vector<Vec3> StartPoints[2];

// What follows the label on the next line that is not blank.
std::optional<std::string_view> TakeField(TextLines& lines, std::string_view label) {
    while (const auto line = lines.Next()) {
        const std::string_view text = Trim(*line);
        if (text.empty()) continue;
        // The line is used up even if its label does not match, so a caller cannot try another
        // label on it.
        return text.starts_with(label) ? std::optional(Trim(text.substr(label.size()))) : std::nullopt;
    }
    return std::nullopt;
}

bool TakeVector(TextLines& lines, std::string_view label, Vec3& vector) {
    std::string_view text = TakeField(lines, label).value_or("");
    // TakeFloat shortens `text` as it goes, and a comma after a number is optional. On failure the
    // vector may be partly filled, but ParseText drops that placement.
    for (float* value : {&vector.X, &vector.Y, &vector.Z}) {
        const auto number = TakeFloat(text);
        if (!number) return false;
        *value = *number;
        if (text.starts_with(',')) text.remove_prefix(1);
    }
    return true;
}

bool TakePlacement(TextLines& lines, Placement& placement) {
    const auto name = TakeField(lines, "Name:");
    if (!name) return false;
    placement.Name = *name;
    // A long name or a bad translation ends the program, whereas bad axes below merely end the
    // reading and keep the placements before them.
    if (name->size() >= kNameField || !TakeVector(lines, "Translation:", placement.Position)) {
        FatalError("LoadWorld(%s)\n", placement.Name.c_str());
    }
    return TakeVector(lines, "Dof:", placement.Right) && TakeVector(lines, "Up:", placement.Up) &&
           TakeVector(lines, "Right:", placement.Dof);
}

WorldText ParseText(std::string_view text) {
    WorldText world;
    // Trimming first keeps blank lines at the end from looking like a placement that breaks off.
    for (TextLines lines(Trim(text)); world.Whole && !lines.AtEnd();) {
        Placement placement;
        world.Whole = TakePlacement(lines, placement);
        if (world.Whole) world.Placements.push_back(std::move(placement));
    }
    return world;
}

void WriteTwin(const std::string& path, std::span<const Placement> placements) {
    ByteWriter out;
    for (const Placement& placement : placements) {
        out.Text(placement.Name, kNameField);
        // ReadTwin depends on this order and on the fixed name field.
        for (const Vec3 vector : {placement.Position, placement.Right, placement.Up, placement.Dof}) out.Xyz(vector);
    }
    if (!WriteDataFile(path, out.Data())) FatalError("LoadWorld(%s)", path.c_str());
}

std::vector<Placement> ReadTwin(const std::string& path) {
    const auto file = OpenDataFile(path);
    if (!file) FatalError("LoadWorld(%s)", path.c_str());
    std::vector<Placement> placements;
    // A copy that is cut short ends the program, where stopping quietly would start a level with half its world.
    for (ByteReader in(*file, path); !in.AtEnd();) {
        // The braces guarantee that the fields are read from left to right.
        placements.push_back({in.Text(kNameField), in.FiniteXyz(), in.FiniteXyz(), in.FiniteXyz(), in.FiniteXyz()});
    }
    return placements;
}

std::vector<Placement> ReadPlacements(std::string_view path) {
    // For "level1\World.DAT" this is "level1\data1.bin". Without a backslash, rfind gives npos,
    // adding 1 wraps it to 0, and the twin has no folder.
    const std::string twin = std::string(path.substr(0, path.rfind('\\') + 1)) + "data1.bin";
    const auto file = OpenDataFile(path);
    if (!file) return ReadTwin(twin);
    WorldText world = ParseText(AsText(*file));
    // A text that breaks off must not cost a complete copy.
    if (world.Whole || !host::FileExists(twin)) WriteTwin(twin, world.Placements);
    return std::move(world.Placements);
}

void Orient(Project& project, const Placement& placement) {
    // Dof keeps its direction, and Up and Right are rebuilt from it by cross products, so the axes
    // end up square even if the file's are not quite. The file's Up is not used.
    project.Dof.R = MakeUnitVectorR(placement.Dof, 15);
    project.Up.R = MakeUnitVectorR(Cross(project.Dof.R, placement.Right), 15);
    project.Right.R = MakeUnitVectorR(Cross(project.Up.R, project.Dof.R), 15);
}

void PlaceProject(const Placement& placement) {
    std::printf("Load: %s\n", placement.Name.c_str());
    Project& project = GetProject(placement.Name);
    AddProjectIndex(placement.Name, project.ProInx);
    if (!HasScriptFunction(project, "startup")) ClearFlags(project, kSimulated | ProjectFlag::HitsOthers);
    if (project.Radius == 0) ClearFlags(project, kSimulated | kCollides);
    SetProjectPosition(project, placement.Position);
    Orient(project, placement);
    if (project.Flags.Has(ProjectFlag::WorldItem)) {
        AddWorldItem(project);
        ClearItemMotion(project);
    }
}

} // namespace

void LoadWorld(std::string_view path) {
    std::printf("LoadWorld(%s)\n", std::string(path).c_str());
    // What the previous level left goes first, its start points included; otherwise they would add
    // up toward the limit.
    FreeWorldObjects();
    for (auto& team : StartPoints) team.clear();

    for (Placement& placement : ReadPlacements(path)) {
        // Has to come before the type is cut off: "TeamAPos_3" becomes "TeamAPos.3", whose type is
        // "TeamAPos".
        std::ranges::replace(placement.Name, '_', '.');
        const std::string_view type = BeforeDot(placement.Name);
        const bool teamB = EqualsNoCase(type, "TeamBPos");
        if (teamB || EqualsNoCase(type, "TeamAPos") || EqualsNoCase(type, "redstart")) {
            AddRespawnPos(teamB, placement.Position);
        } else {
            PlaceProject(placement);
        }
    }
}

std::span<const Vec3> RespawnPositions(bool teamB) { return StartPoints[teamB]; }

void AddRespawnPos(bool teamB, Vec3 position) {
    // The 49th start point of a team ends the program.
    if (StartPoints[teamB].size() == kMaxRespawnPositions) FatalError("AddRespawnPos() out of range");
    StartPoints[teamB].push_back(position);
}
