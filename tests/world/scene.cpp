/*
 * Builds the fixture's small world. The constructor registers the solid types and stubs the
 * textures, Begin writes the types to disk, resets the world and loads the land, and tests then
 * spawn projects and step the simulation. The types must be written before the landscape is
 * loaded, because it is looked up by the name "land". Level, screen mode and projection are
 * globals, set anew for each test.
 */
#include "world/scene.h"

#include "game/session/world_step.h"
#include "platform/render/render_funcs.h"
#include "script/machine/script_files.h"
#include "world/landscape.h"
#include "world/screen.h"
#include "world/world_frame.h"

using namespace sample;

Mesh SlopingLand(float slope, int cells, float cellSize) {
    Mesh land;
    for (int row = 0; row <= cells; ++row) {
        for (int column = 0; column <= cells; ++column) {
            const float x = (column - cells / 2) * cellSize;
            land.AddVertex({x, x * slope, (row - cells / 2) * cellSize});
            // Vertices are numbered row by row, cells + 1 to a row, and each square is closed at
            // its last corner. With 2 cells, row 1 and column 1 give last = 4 and the faces 0, 1,
            // 4 and 0, 4, 3.
            const int last = row * (cells + 1) + column;
            if (row == 0 || column == 0) continue;
            land.AddFace({last - cells - 2, last - cells - 1, last}, {});
            land.AddFace({last - cells - 2, last, last - 1}, {});
        }
    }
    return land;
}

const Terrain& Island() {
    // Built on the first call and shared by later ones.
    static const Terrain island(
        {.Cells = 40, .CoastRadius = 1900, .Hills = {{{{-800, 0}, 900}, 300}, {{{600, 600}, 700}, -200}}});
    return island;
}

Scene::Scene() {
    const auto solid = [&](const char* name, Vec3 reach) {
        Types.AddModel(name, {Block(-reach, reach), Block(-reach, reach)});
    };
    solid("cube", {10, 10, 10});
    solid("pebble", {1, 1, 1});
    solid("wall", {0.5f, 50, 50});
    solid("chassis", {10, 2, 20});
    solid("Tetra", {5, 15, 5});
    Types.AddModel("mark", {});
    Types.AddText("LEVEL1\\readme.txt", "");

    // Static, since the callback stays in RenderFuncs after the constructor has returned.
    static Texture anyTexture;
    RenderFuncs.CreateTextureFunc = [](std::string_view, bool) { return &anyTexture; };
    CurrentLevel = 1;
    SetScreenMode(640, 480, 16);
    NearPlane = 1;
    ProjectionPlane = 260;
}

void Scene::WriteTypes(Mesh land) {
    Types.AddModel("land", {.Shape = std::move(land), .Middle = Mesh{}, .WithEdges = true});
    Types.Write();
    SetScriptPath("LEVEL1");
}

void Scene::Begin(Mesh land) {
    // Asked before the move, after which land may be empty.
    const bool hasLand = !land.Faces.empty();
    WriteTypes(std::move(land));
    ResetWorld();
    if (hasLand) InitLandScape("land", "", 1000, 0);
}

Project& Scene::Spawn(std::string_view type, Vec3 position, Vec3 velocity) {
    Project& project = GetProject(type);
    SetProjectPosition(project, position);
    project.Velocity = velocity;
    return project;
}

Project& Scene::Weightless(Project& project) {
    project.GravityFactor = project.DragAlong = project.DragAcross = 0;
    ClearFlags(project, ProjectFlag::Rotating);
    return project;
}

Project& Scene::Fixed(Project& project) {
    ClearFlags(project, kSimulated | ProjectFlag::HitsOthers);
    return project;
}

void Scene::Run(int ticks) {
    for (int i = 0; i < ticks; ++i) StepWorld();
}
