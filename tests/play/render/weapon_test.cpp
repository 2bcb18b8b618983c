// The first-person weapon in the real game.
#include "actors/weapons/first_person_weapon.h"
#include "game/flow/display.h"
#include "host/graphics/display.h"
#include "support/play.h"
#include "world/projects.h"
#include "world/upcalls.h"
#include "world/views.h"

#include <gtest/gtest.h>

namespace {

std::vector<host::Argb> Shown() {
    DisplayWorld();
    return host::CaptureDisplay().Pixels;
}

// Fills the view, nearer than anything that is held.
void PutWallBeforeTheEye() {
    Project& wall = GetProject("sun_moon");
    SetFlags(wall, ProjectFlag::InCameraAxes | ProjectFlag::NotLit | ProjectFlag::KeepsObjects);
    wall.Position.R = Camera().Position.R + Camera().Dof.R * 1.1f;
    GetObjects(wall);
    Face& face = *wall.Large()->Faces[0];
    face.Texture = RequestTexture("grain.tga", false);
    face.Flags = FaceFlag::DoubleSided;
    face.Alpha = 255;
}

class Weapon : public testing::TestWithParam<RendererKind> {};

TEST_P(Weapon, IsDrawnOverTheWorld) {
    Play play({.Prepare = [] { EditMenuState([](MenuState& state) { state.Options.Renderer = GetParam(); }); }});
    ResetViewNormal();
    for (int i = 0; i < 40; ++i) play.Frame();
    Project* weapon = GetFirstPersonWeapon();
    // The pointer is followed further down, so without a weapon the test has to end here.
    ASSERT_TRUE(weapon);

    const auto inTheOpen = Shown();
    PutWallBeforeTheEye();
    const auto atTheWall = Shown();
    // Three pictures are needed, each one change from the last: first the wall comes in, then the
    // weapon goes out.
    ClearFlags(*weapon, ProjectFlag::Drawn);
    const auto wallAlone = Shown();

    size_t walled = 0, ofTheWeapon = 0;
    for (size_t i = 0; i < inTheOpen.size(); ++i) {
        walled += atTheWall[i] != inTheOpen[i];
        // The weapon's pixels are those that the wall left as they were but that change once the
        // weapon is hidden: 7 in the open, 7 at the wall and 3 without the weapon counts, while 7,
        // 3 and 3 is wall.
        ofTheWeapon += atTheWall[i] != wallAlone[i] && atTheWall[i] == inTheOpen[i];
    }
    // The wall must have hidden the world over more than half the picture; without that, unchanged
    // pixels would say nothing of the weapon.
    EXPECT_GT(walled, inTheOpen.size() / 2);
    EXPECT_GT(ofTheWeapon, 1000u);
}

INSTANTIATE_TEST_SUITE_P(On, Weapon,
                         testing::Values(RendererKind::Glide, RendererKind::Direct3DHardware,
                                         RendererKind::Direct3DSoftware));

} // namespace
