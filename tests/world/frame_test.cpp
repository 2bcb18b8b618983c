// What a frame hands to the renderer: the display list, its light, and its clipped faces.
#include "world/scene.h"

#include "world/camera_pass.h"
#include "world/clipping.h"
#include "world/landscape.h"
#include "world/lighting.h"
#include "world/screen.h"
#include "world/sky.h"
#include "world/world_frame.h"

using namespace sample;

namespace {

// The models are added before Begin() starts the scene. Tests then change globals or projects and
// call Prepare() for each frame they want to look at.
class Frame : public Scene {
protected:
    // A square that faces the camera, and a floor that zigzags across z = 0 four times.
    Frame() {
        Types.AddModel("square", {SquareFace(10, Textured("any.tga"))});
        Types.AddModel("sun_moon", {SquareFace(10, Textured("any.tga"))});
        Types.AddModel(
            "floor", {Polygon({{0, 5, -9}, {10, 5, 11}, {-10, 5, 11}}, Textured("any.tga"), {{0, 0}, {1, 1}, {0, 1}})});
        Types.AddModel("zigzag", {Polygon({{-9, 5, -9}, {9, 5, -9}, {8, 5, 9}, {0, 5, -5}, {-8, 5, 9}}, {})});
        Begin();
    }

    static void Prepare() {
        // This must come first: it gives the faces cut in the last frame their own corners back,
        // so that no frame clips what is already clipped.
        ResetDisplayList();
        CameraPass();
        UpdateLightFade();
        ClipAndCullDisplayList();
    }

    static bool IsListed(const Project& wanted) {
        const Project* project = DisplayList;
        while (project && project != &wanted) project = project->DisplayNext;
        return project;
    }
    // Needs an earlier Prepare() that has put the project on display, since DisplayedObject is set
    // there.
    static Face& FaceOf(const Project& project) { return *project.DisplayedObject->DrawFaces[0]; }
    static int RedOf(const Project& project) { return FaceOf(project).Corners[0]->Colour.Red; }
};

} // namespace

TEST_F(Frame, DistanceAndZoomChooseTheDetail) {
    constexpr int kNotDrawn = -1;
    struct Case {
        Vec3 Place;
        float Zoom;
        int Detail;
    };
    // At depth 51 the side edge lies at (51 + 1) * 320 / 520 = 32, and the radius adds 1: X =
    // -32.8 is still drawn and -33.2 is not. Vertically it is 52 * 240 / 520 + 1 = 25. The detail
    // follows zoom over depth instead: 260 / 30 gives level 0, 260 / 50 level 1, 260 / 100 level
    // 2, and 260 / 325 is too small to draw.
    Project& pebble = Spawn("pebble", {});
    pebble.Radius = 1;
    // The screen's edge is 320 / 520 of the depth from its middle, and the radius counts on both.
    for (const auto& [place, zoom, detail] : {Case{{0, 0, 30}, 260, 0},
                                              {{0, 0, 50}, 260, 1},
                                              {{0, 0, 100}, 260, 2},
                                              {{0, 0, 325}, 260, kNotDrawn},
                                              {{0, 0, 50}, 520, 0},
                                              {{0, 0, -5}, 260, kNotDrawn},
                                              {{-32.8f, 0, 51}, 260, 1},
                                              {{-33.2f, 0, 51}, 260, kNotDrawn},
                                              {{0, 24.8f, 51}, 260, 1},
                                              {{0, 25.2f, 51}, 260, kNotDrawn}}) {
        pebble.Position.R = place;
        ProjectionPlane = zoom;
        Prepare();
        EXPECT_EQ(IsListed(pebble) ? pebble.DisplayedObject->Instance : kNotDrawn, detail) << place.X << " " << place.Z;
    }

    pebble.Position.R.Z = 1000;
    Prepare();
    // Being far enough away also takes the mesh from the project, beyond just leaving it off the
    // list.
    EXPECT_EQ(pebble.Large(), nullptr) << "kept its objects out of range";
}

TEST_F(Frame, VerticesAreSpunProjectedAndTurnedToTheEye) {
    Project& square = Spawn("square", {0, 0, 100});
    GetObjects(square);
    const auto corner = std::ranges::find(square.Large()->Vertices, Vec3{10, 10, 0}, &Vertex::R);
    const Vertex& vertex = **corner;
    // The spin angles run in the order Z, Y, X: the first turns (10, 10, 0) to (10, -10, 0), the
    // second to (0, 10, -10) and the third to (10, 0, 10), each then 100 away from the eye.
    const Vec3 quarterTurns[] = {{10, -10, 100}, {0, 10, 90}, {10, 0, 110}};
    for (int axis = 0; axis < 3; ++axis) {
        square.SpinAngles = {};
        square.SpinAngles[axis] = kPi / 2;
        Prepare();
        EXPECT_THAT(vertex.P, IsWithin(1e-4f, quarterTurns[axis])) << "axis " << axis;
    }

    square.SpinAngles = {};
    // The billboard flag must undo this turn, or the corner would not stay at (10, 10, 100) in the
    // view.
    RotateProject(square, {0, 1, 0}, 1);
    SetFlags(square, ProjectFlag::BillboardAroundUp);
    SetScreenMode(640, 400, 16);
    Prepare();
    // The corner lies at 260 * 10 / 100 = 26 before the screen's scale of 400 / 240, which gives
    // 363.33. ProjectToScreen drops the fraction.
    EXPECT_NEAR(vertex.ScreenX, 320 + 400.0 / 240 * 26, 1e-3);
    EXPECT_NEAR(vertex.ScreenY, 200 + 400.0 / 240 * 26 * 0.833333, 1e-3);
    EXPECT_EQ(ProjectToScreen(vertex.P).X, 363);
    EXPECT_EQ(ProjectToScreen(vertex.P).Y, 236);
}

TEST_F(Frame, FacesAreCutAtTheNearPlane) {
    Project &floor = Spawn("floor", {}), &zigzag = Spawn("zigzag", {});
    Prepare();
    const Face& cut = FaceOf(floor);
    ASSERT_EQ(cut.Corners.size(), 4u);
    EXPECT_TRUE(cut.Flags.Has(FaceFlag::Visible));
    // The edge from z = -9 to z = 11 meets the near plane, z = 1, halfway, so the position and the
    // texture coordinate are both halved: X is 5 and U is 0.5. One corner is lost and two are
    // gained, which makes four.
    EXPECT_THAT(cut.Corners[0]->P, IsWithin(1e-5f, Vec3{5, 5, 1}));
    EXPECT_FLOAT_EQ(cut.Corners[0]->ScreenX, 320 + 520 * 5);
    EXPECT_FLOAT_EQ(cut.TexCoord[0].U, 0.5f);
    // The two corners at z = 9 remain, and each of the four crossings adds one.
    EXPECT_EQ(FaceOf(zigzag).Corners.size(), 6u);

    ResetDisplayList();
    EXPECT_EQ(FaceOf(floor).Corners.size(), 3u);
    // The furthest corners now lie at z = 0, still in front of no part of the near plane, so
    // nothing of the face is left.
    floor.Position.R.Z = -11;
    Prepare();
    EXPECT_FALSE(FaceOf(floor).Flags.Has(FaceFlag::Visible));
}

TEST_F(Frame, BacksAreHiddenUnlessDoubleSidedAndFacesFadeWithTheirLife) {
    Project& square = Spawn("square", {0, 0, 100});
    Prepare();
    Face& face = FaceOf(square);
    // Runs a whole frame and then picks out just the two flags of interest.
    const auto shown = [&] { return Prepare(), face.Flags & (FaceFlag::Visible | FaceFlag::ShowsBack); };
    EXPECT_EQ(shown(), FaceFlag::Visible);
    square.SpinAngles[1] = kPi;
    EXPECT_FALSE(shown().Any());
    face.Flags.Set(FaceFlag::DoubleSided | FaceFlag::FadesOut);
    EXPECT_EQ(shown(), FaceFlag::Visible | FaceFlag::ShowsBack);

    for (const auto& [age, lifetime, alpha] : {std::tuple(0, 100, 254), {75, 100, 63}, {130, 100, 0}, {0, 0, 0}}) {
        // The lifetime starts anew at the current packet count, so each age counts from here
        // although the counter keeps growing. At age 75 of 100 a quarter of 254 is left, 63.5, cut
        // to 63. A lifetime of zero gives alpha 0.
        SetLifetime(square, lifetime);
        gPacketCounter += age;
        Prepare();
        EXPECT_EQ(face.Alpha, alpha);
    }
}

TEST_F(Frame, TheSunLightsWhatFacesIt) {
    Project& square = Spawn("square", {0, 0, 100});
    SetLightMin(55, 0, 0);
    AmbientColour.Red = 0.5f;
    // The direction points towards the sun and need not have unit length: (0, 3, -4) against a
    // square facing -Z gives a cosine of 4 / 5. The range above the minimum is 255 - 55 = 200, and
    // the ambient red halves it.
    LightDirection.R = {0, 3, -4};
    Prepare();
    EXPECT_NEAR(RedOf(square), 55 + 0.8 * 200 * 0.5, 1);
    LightDirection.R = {0, 3, 4};
    Prepare();
    EXPECT_EQ(RedOf(square), 55);
    SetFlags(square, ProjectFlag::NotLit);
    Prepare();
    // An unlit project ignores both the minimum and the ambient colour.
    EXPECT_EQ(RedOf(square), 255);
}

// The light is 150 from each corner, half its reach, and meets them at a cosine of 0.9955.
TEST_F(Frame, APointLightIsBurntIntoStillThingsAndShinesOnMovingOnes) {
    Project &still = Fixed(Spawn("square", {0, 0, 100})), &moving = Spawn("square", {0, 0, 100});
    Project& averted = Fixed(Spawn("square", {0, 0, -100}));
    Project& light = Fixed(Spawn("mark", {0, 0, 100 - Sqrt(150 * 150 - 200)}));
    SetLightMin(0, 0, 0);
    // The sun stands behind the squares and the minimum is zero, so any red comes from the point
    // light.
    LightDirection.R = {0, 0, 1};
    light.LightColour = {200, 0, 0};
    LightProjectsAround(light);
    // The repeated call must not add the light twice: red stays at 200 * 0.5 * 0.9955, cut to 99.
    LightProjectsAround(light);
    Prepare();
    EXPECT_EQ(RedOf(still), 99);
    EXPECT_EQ(averted.PreLitInt[0].Red, 0);
    EXPECT_EQ(RedOf(moving), 0) << "shone in white light";

    // The point light reaches moving things only when the ambient colour is not full white.
    AmbientColour.Blue = 0.99f;
    SetLifetime(light, 100);
    // The light is at full strength until age 80 and fades over the last fifth of its life, so
    // half is left at 90. The still square keeps 99 throughout, because its light is stored with
    // it until it is taken away.
    for (const auto& [age, red] : {std::pair(80, 99), {90, 49}, {100, 0}}) {
        gPacketCounter = age;
        Prepare();
        EXPECT_EQ(RedOf(moving), red);
        EXPECT_EQ(RedOf(still), 99);
    }
    UnlightProjectsAround(light);
    Prepare();
    EXPECT_EQ(RedOf(still), 0);
}

TEST_F(Frame, TheSunsDiscStandsAtTheEdgeOfTheViewAndFacesTheEye) {
    SetPlanet("sun.tga", 1);
    InitSky();
    LightDirection.R = UnitOr({1, -1, 4});
    Camera().Position.R = {500, 0, 0};
    UpdateSky();
    Prepare();
    const Project& sky = *Pro[gSky];
    ASSERT_TRUE(IsListed(sky));
    EXPECT_TRUE(sky.Flags.Has(ProjectFlag::FlareSource));
    // The disc is placed relative to the camera, so the camera's X of 500 does not show. The
    // square's half side of 10 has grown to 150, and the corner has no offset in depth.
    EXPECT_THAT(FaceOf(sky).Corners[2]->P, IsWithin(0.01f, LightDirection.R * 10000 + Vec3{150, 150, 0}));
}
