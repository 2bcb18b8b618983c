/*
 * Runs the script builtins that deal with projects, light, landscape, sky and weather, and
 * compares what they return or change with the engine's own state. A test calls a builtin by name
 * through the fixture, with kR, kS and kT as the variables that receive results. kOwn stands for
 * the calling project, which is Rock until a test points Own at another one. Steps within a test
 * build on each other, since bindings, flags and light modes carry over from one call to the next.
 * Some settings take hold only when the landscape or sky is next built, so those tests check
 * before and after.
 */
#include "actors/effects/explosion.h"
#include "actors/effects/scenery.h"
#include "platform/render/back_end.h"
#include "platform/render/detail_textures.h"
#include "platform/render/render_funcs.h"
#include "platform/render/weather.h"
#include "play/builtins/builtin_fixture.h"
#include "world/land_queries.h"
#include "world/land_view.h"
#include "world/landscape.h"
#include "world/lighting.h"
#include "world/screen.h"
#include "world/sky.h"
#include "world/upcalls.h"
#include "world/water.h"
#include "world/world_objects.h"

using testing::HasSubstr;

namespace {

using WorldBuiltins = BuiltinFixture;

// The highest wave of the landscape, over a whole period of the waves.
float WaveHeight() {
    // The waves depend on the packet counter, so the loop borrows it as its variable and the old
    // value is kept here.
    const int tick = gPacketCounter;
    float highest = 0;
    for (gPacketCounter = 0; gPacketCounter < 256; ++gPacketCounter) {
        for (const Vertex* vertex : LandMesh()->Vertices) {
            // The absolute difference lets a deep trough count as much as a high crest.
            highest = std::max(highest, std::fabs(WithWave(*vertex).Y - vertex->R.Y));
        }
    }
    // Without this the game would go on from tick 256 after each measurement.
    gPacketCounter = tick;
    return highest;
}

// Keeps the texture beside the quad, so that the quads of one picture can be picked out after the
// frame is done.
struct DrawnQuad : Quad {
    TextureHandle Texture;
};
// Global because the recording function captures nothing and can reach its list in no other way.
std::vector<DrawnQuad> gQuads;

// The quads of that picture in the third frame from now.
std::vector<DrawnQuad> QuadsOf(Play& game, const char* picture) {
    // While the recorder is installed, quads are collected here and do not reach the former
    // function, which is put back after the last frame.
    const auto draw = std::exchange(RenderFuncs.DrawQuadFunc, [](TextureHandle texture, const Quad& quad) {
        gQuads.push_back({quad, texture});
    });
    for (int frame = 0; frame < 3; ++frame) {
        // Emptied before each frame, so only the quads of the third one remain.
        gQuads.clear();
        game.Frame();
    }
    RenderFuncs.DrawQuadFunc = draw;
    // Relies on a repeated request for the same picture giving an equal handle.
    std::erase_if(gQuads, [&](const DrawnQuad& quad) { return quad.Texture != RequestTexture(picture, false); });
    return gQuads;
}

} // namespace

TEST_F(WorldBuiltins, MakeAndFindProjects) {
    // Results come back as floats, so an index has to be converted before it can serve as one.
    const int gun = ToInt(Call("ZOLGetProject", kR, "gun.03", 0));
    EXPECT_EQ(Call("ZOLGetProDataIndex", gun, kR), GetDataIndex("gun"));
    EXPECT_EQ(Call("ZOLGetDataIndex", "GUN", kR), GetDataIndex("gun"));
    EXPECT_EQ(Call("ZOLGetDataIndex", "nothing", kR), -1);
    EXPECT_EQ(Call("ZOLGetMyProjectInx", kR), Rock.ProInx);
    // The part before the dot is enough to find "tower.goal".
    EXPECT_EQ(Call("ZOLFindWorldProject", "tower", kR), FindWorldObject("tower.goal"));
    EXPECT_EQ(Call("ZOLFindWorldProject", "Tetra", kR), -1);

    // The numbered lookups below go by these registered names: "gun" with 3 finds "gun.03", while
    // -1 asks for the name as it stands, as in "boulder.x".
    AddProjectIndex("gun.03", gun);
    AddProjectIndex("boulder.x", Rock.ProInx);
    EXPECT_EQ(Call("ZOLGetProjectNr", "gun", 3, kR), gun);
    EXPECT_EQ(Call("ZOLGetProjectNr", "boulder.x", -1, kR), Rock.ProInx);
    EXPECT_EQ(Error("ZOLGetProjectNr", "gun", 4, kR), "ZOLGetProjectNr(gun.4)");
    EXPECT_EQ(Call("ZOLGetProjectExtNr", gun, kR), 3);
    // The two errors differ: Rock has a registered name whose ending "x" is no number, while Other
    // has not been registered here at all.
    EXPECT_EQ(Error("ZOLGetProjectExtNr", kOwn, kR), "ZOLGetProjectExtNr() error, sscanf()");
    EXPECT_EQ(Error("ZOLGetProjectExtNr", Other.ProInx, kR), "ZOLGetProjectExtNr() error");

    const float instance = Call("ZOLGetProInstanceNr", gun, kR);
    EXPECT_GT(instance, 0) << "the level has a gun of its own";
    EXPECT_EQ(Call("ZOLGetInstanceNr", "gun", 3, kR), instance);
    EXPECT_EQ(Call("ZOLGetInstanceNr", "gun", 13, kR), -1);
    // Here the type is named by its script file, and the number is an instance number, not the 3
    // from "gun.03".
    EXPECT_EQ(Call("ZOLInstanceNrExists", "gun.scr", instance, kR), 1);
    EXPECT_EQ(Call("ZOLInstanceNrExists", "gun.scr", instance + 1, kR), 0);

    // The successor takes over the position at once, but the replaced project stays active until
    // the next tick, so the calling script still has a live owner.
    const Project& successor = *Pro[ToInt(Call("ZOLReplaceProject", "pine", kR))];
    EXPECT_EQ(successor.Position.R, Rock.Position.R);
    EXPECT_FALSE(successor.Flags.Has(kSimulated));
    EXPECT_TRUE(Rock.IsActive());
    Game.Run(1);
    EXPECT_FALSE(Rock.IsActive());
}

TEST_F(WorldBuiltins, BindPlaceAndTurnProjects) {
    const int other = Other.ProInx;
    EXPECT_EQ(Call("ZOLGetDistance", kOwn, other, kR), 500);
    // 4 + 9 + 36 = 49, whose root is 7.
    EXPECT_EQ(Call("ZOLGetLength", 2, 3, 6, kR), 7);
    Call("ZOLAddChild", kOwn, other);
    // Binding a project to a mother also takes away its ability to hit others.
    EXPECT_FALSE(Other.Flags.Has(ProjectFlag::HitsOthers));
    EXPECT_EQ(Call("ZOLGetMother", other, kR), Rock.ProInx);
    // A child's position counts from its mother and follows her moves. Once released it has the
    // sum: with Rock starting at X = 10, the move of 10 and the offset of 1 give 21.
    Call("ZOLSetPosition", other, 1, 2, 3);
    Call("ZOLMoveProject", kOwn, 10, 20, 30);
    Call("ZOLRemoveChild", other);
    EXPECT_EQ(Call("ZOLGetMother", other, kR), -1);
    EXPECT_EQ(Call3("ZOLGetPosition", other, kR, kS, kT), (Vec3{21, -378, -1167}));

    // From here on the caller lies on its side, and the others turn about its axes.
    Call("ZOLSetProVect", kOwn, ProjectAxis::Up, 1, 0, 0);
    // With up along X and right along -Y, the third axis stays on Z. These are the axes listed in
    // the table of turns.
    Call("ZOLSetProVect", kOwn, ProjectAxis::Right, 0, -1, 0);
    const struct {
        const char* Builtin;
        Vec3 Axis;
    } turns[] = {{"ZOLYawProject", {1, 0, 0}}, {"ZOLPitchProject", {0, -1, 0}}, {"ZOLRollProject", {0, 0, 1}}};
    // A reference project that gets the same turns through RotateProject. The turns add up over
    // the rows, so a wrong one also spoils the rows after it.
    Project& expected = Place("boulder", {});
    for (const auto& [builtin, axis] : turns) {
        Call(builtin, other, 0.5);
        RotateProject(expected, axis, 0.5f);
        EXPECT_EQ(Call3("ZOLGetProVect", other, ProjectAxis::Right, kR, kS, kT), expected.Right.R) << builtin;
    }
    Call("ZOLAlignProject", kOwn, other, 1, 2, 3);
    // The offset is measured along the caller's axes: 1 * (0, -1, 0) + 2 * (1, 0, 0) + 3 * (0, 0,
    // 1) = (2, -1, 3).
    EXPECT_EQ(Other.Position.R - Rock.Position.R, (Vec3{2, -1, 3}));
    EXPECT_EQ(Other.Up.R, Rock.Up.R);

    // The height check below needs a land face. Rock is only a few units from Other, so Other's
    // face serves for both.
    Call("ZOLFetchLandFace", other);
    ASSERT_TRUE(Other.LandFace);
    // Y grows downwards, so -6 means six units above the ground.
    Call("ZOLAlignToLand", -6);
    EXPECT_NEAR(Rock.Position.R.Y, HeightR(Other.LandFace, Rock.Position.R) - 6, 0.01);
}

TEST_F(WorldBuiltins, SetProjectsInMotion) {
    Call("ZOLSetSpeed", kOwn, 1, 2, 3);
    Call("ZOLSetSpeedVar", kOwn, 1, 5);
    // Components count from 0, so 1 changes Y, and 3 names no component and leaves the speed
    // alone.
    Call("ZOLSetSpeedVar", kOwn, 3, 9);
    EXPECT_EQ(Call3("ZOLReadSpeed", kOwn, kR, kS, kT), (Vec3{1, 5, 3}));
    Call("ZOLSetAbsAngSpeed", kOwn, 4, 5, 6);
    EXPECT_EQ(Rock.AngularVelocity, (Vec3{4, 5, 6}));
    // After a quarter turn the project's axes no longer match the world's, which tells
    // ZOLSetAngularSpeed, working about the project's own axes, from the absolute variant above.
    RotateProject(Rock, {0, 1, 0}, kPi / 2);
    Call("ZOLSetAngularSpeed", kOwn, 0, 1, 2);
    EXPECT_THAT(Rock.AngularVelocity, IsNear(Rock.Up.R + Rock.Dof.R * 2));
    // The first three numbers are the point and the last three the force. A push along Z at one
    // unit along X turns the project about Y.
    Call("ZOLApplyForce", kOwn, 1, 0, 0, 0, 0, 2);
    EXPECT_EQ(Rock.ForceSum, (Vec3{0, 0, 2}));
    EXPECT_NE(Rock.TorqueSum.Y, 0);
    Call("ZOLSetDrag", kOwn, 1, 2, 3);
    EXPECT_EQ((Vec3{Rock.DragAlong, Rock.DragAcross, Rock.AngularDrag}), (Vec3{1, 2, 3}));
    // The share of power is given for the body but ends up as the thrust of the player that owns
    // it.
    Call("ZOLSetPartOfPower", BodyOf(Car).ProInx, 0.5);
    EXPECT_EQ(Call("ZOLGetPartOfPower", BodyOf(Car).ProInx, kR), 0.5f);
    EXPECT_EQ(Car.Thrust, 0.5f);

    Project& canopy = GetProject("parachut");
    AddChildToProject(Rock, canopy);
    // Index -1 names no canopy, so the drag of 1 set above must survive.
    Call("ZOLParachute", -1, 1);
    EXPECT_EQ(Rock.DragAlong, 1);
    // Opening and closing the canopy changes the drag of Rock, which carries it, and not that of
    // the canopy.
    Call("ZOLParachute", canopy.ProInx, 1);
    EXPECT_EQ(Rock.DragAcross, 0.05f);
    Call("ZOLParachute", canopy.ProInx, 0);
    EXPECT_EQ(Rock.DragAcross, 0.00025f);

    // A lifetime of 0.5 covers 18 ticks, and the project goes in the 19th.
    Call("ZOLSetTTL", Other.ProInx, 0.5);
    Game.Run(18);
    EXPECT_TRUE(Other.IsActive());
    Game.Run(1);
    EXPECT_FALSE(Other.IsActive());
}

TEST_F(WorldBuiltins, SetProjectVariablesByTheirNumbers) {
    // Each row pairs a variable's number with the raw flag bit it switches.
    const std::pair<int, uint32_t> flags[] = {{1, 0x4},       {2, 0x8},        {3, 0x40},       {4, 0x20},
                                              {5, 0x10},      {8, 0x20000},    {11, 0x200000},  {12, 0x2},
                                              {13, 0x400000}, {14, 0x1000000}, {15, 0x2000000}, {16, 0x8000000}};
    for (const auto& [which, bit] : flags) {
        Call("ZOLSetProjectVars", kOwn, which, 0);
        EXPECT_EQ(Rock.Flags.Raw() & bit, 0) << which;
        // Half is enough to switch a flag on, so the value must not be cut to a whole number
        // before it is tested.
        Call("ZOLSetProjectVars", kOwn, which, 0.5);
        EXPECT_EQ(Rock.Flags.Raw() & bit, bit) << which;
    }
    // Switching the flags on also leaves a hit callback, a contact damage and a collision class
    // behind.
    EXPECT_EQ(Rock.HitCallback, static_cast<HitFunc>(Explode));
    EXPECT_EQ(Rock.ContactDamage, 50);
    EXPECT_TRUE(Rock.CollisionClass.Has(CollisionBit::Projectile));

    // Every value carries a half: the float fields keep it, as in 7.5, and the whole-number fields
    // drop it, so 17.5 becomes 17.
    for (const int which : {0, 7, 9, 17, 19, 21, 22, 10}) Call("ZOLSetProjectVars", kOwn, which, which + 0.5);
    EXPECT_EQ((Vec3{Rock.GravityFactor, Rock.ViewDistanceFactor, Rock.Mass}), (Vec3{0.5, 7.5, 9.5}));
    EXPECT_THAT((std::array<int, 4>{Rock.AmmoType, Rock.ContactDamage, Rock.HitPoints, Rock.ShotKind.Raw()}),
                testing::ElementsAre(17, 19, 21, 1));
    // Number 20 is a choice between two callbacks, not a switch: 0 shatters and 1 topples.
    Call("ZOLSetProjectVars", kOwn, 20, 0);
    EXPECT_EQ(Rock.HitCallback, ShatterSceneryHit);
    Call("ZOLSetProjectVars", kOwn, 20, 1);
    EXPECT_EQ(Rock.HitCallback, ToppleSceneryHit);

    Call("ZOLSetProjectVars", kOwn, 6, 0);
    Face &clear = *Rock.Large()->Faces[0], &opaque = *Rock.Large()->Faces[1];
    // Masking both flags and comparing with one shows that the colour is used as given and that
    // the ambient tint is gone.
    EXPECT_EQ(opaque.Flags & (FaceFlag::ColourAsGiven | FaceFlag::AmbientTinted), FaceFlag::ColourAsGiven);
    // One step below 255 already makes a face count as see-through, and number 18 hides just such
    // faces.
    clear.Alpha = 254;
    Call("ZOLSetProjectVars", kOwn, 18, 1);
    EXPECT_TRUE(clear.Flags.Has(FaceFlag::Hidden) && !opaque.Flags.Has(FaceFlag::Hidden));

    // Own is moved to a project of another type, for which number 1 brings neither simulation nor
    // hits on others.
    Own = &GetProject("hf");
    Call("ZOLSetProjectVars", kOwn, 1, 1);
    EXPECT_FALSE(Own->Flags.Has(kSimulated | ProjectFlag::HitsOthers));
}

TEST_F(WorldBuiltins, ChangeHowProjectsLook) {
    GetObjects(Rock);
    Face& face = *Rock.Large()->Faces[0];
    // Emptied first, so that normals found afterwards must come from ZOLGouraudOn.
    Rock.Large()->Normals = {};
    Call("ZOLGouraudOn", kOwn);
    EXPECT_FALSE(Rock.Large()->Normals.empty());
    // Only this face gets the texture to be replaced. The next face shows that others are left
    // alone.
    face.Texture = RequestTexture("grain.tga", false);
    Call("ZOLReplaceTextures", kOwn, "grain.tga", "tracer.tga");
    EXPECT_EQ(face.Texture, RequestTexture("tracer.tga", false));
    EXPECT_NE(Rock.Large()->Faces[1]->Texture, face.Texture);

    Call("ZOLAnimateTexture", kOwn);
    const float start = face.TexCoord[0].V;
    Game.Run(10);
    // V falls by 0.01 a tick, which makes 0.1 in 10 ticks.
    EXPECT_NEAR(face.TexCoord[0].V, start - 0.1f, 1e-4);
    Game.Run(900);
    // After 910 ticks an unlimited shift would be about 9.1, so staying above -5 shows that the
    // coordinate wraps.
    EXPECT_GE(face.TexCoord[0].V, -5);

    const char* file = "ANM\\aparach.anm";
    EXPECT_THAT(Error("ZOLAddAnimation", kOwn, file, 0, 4, 0, 1), HasSubstr("for boulder is busy"));
    EXPECT_EQ(Error("ZOLAddAnimation", kOwn, "..\\x", 0, 4, 0, 1), "ZOLAddAnimation(): animation ..\\x not found");
    Own = &Place("parachut", {0, -400, 0});
    Call("ZOLAddAnimation", kOwn, file, 0, 4, 0, 2);
    Own->DisplayedObject = Own->Large();
    // Runs the ticks first and then measures how far one vertex lies from the middle, leaving out
    // its height.
    const auto width = [&](int ticks) { return Game.Run(ticks), Length(Flat(Own->Large()->Vertices[3]->R)); };
    // The declarators are evaluated from left to right, so the samples fall on ticks 10 and 40,
    // and the last one below on tick 70.
    const float open = width(10), half = width(30);
    EXPECT_LT(half, open);
    EXPECT_LT(width(30), half);
}

TEST_F(WorldBuiltins, SmokeBurnHurtAndDestroy) {
    Call("ZOLSetSmoke", kOwn, 0, -5, 0, 2, 1, 4, 0);
    EXPECT_TRUE(Rock.EffectFlags.Has(EffectFlag::SmokeEmitter));
    Call("ZOLAddFire", Other.ProInx);
    EXPECT_TRUE(Other.EffectFlags.Has(EffectFlag::Burning));

    // The fraction is dropped: 30.5 costs the hero 30 of 100 health, and the caller's contact
    // damage is left at that 30.
    Call("ZOLDamageProject", Game.Body().ProInx, 30.5);
    EXPECT_EQ(Hero.Health, 70);
    EXPECT_EQ(Rock.ContactDamage, 30);

    // ZOLDestroy has to work even on a body that ordinary damage cannot touch.
    SetFlags(BodyOf(Car), ProjectFlag::Invulnerable);
    Call("ZOLDestroy", BodyOf(Car).ProInx);
    EXPECT_EQ(Car.HitPoints, 0);
    // Brings the hero within reach of the blast, so that his health shows whether it went off.
    SetProjectPosition(Rock, Game.Body().Position.R + Vec3{20, 0, 0});
    Call("ZOLExplode", kOwn);
    EXPECT_FALSE(Rock.ShotKind.Has(ShotBit::Explosion));
    EXPECT_LT(Hero.Health, 70);
}

TEST_F(WorldBuiltins, SetTheLight) {
    // A component above 1 marks the colour as running to 255: 51 / 255 = 0.2. The next call stays
    // within 1 and is taken as fractions.
    Call("ZOLLightColor", 255, 51, 0);
    EXPECT_THAT((Vec3{AmbientColour.Red, AmbientColour.Green, AmbientColour.Blue}), IsNear(Vec3{1, 0.2f, 0}));
    Call("ZOLLightColor", 1, 0.5, 0.25);
    EXPECT_EQ(AmbientColour, (ColourFactors{1, 0.5, 0.25}));
    // The 2 makes the whole triple count as bytes, so 0.2 is cut to 0. In the next call 0.5 * 255
    // = 127.5 becomes 127.
    EXPECT_EQ(Printed("ZOLLightMin", 0.2, 0.2, 2), "MinRed:0,0,2\n");
    EXPECT_EQ(Printed("ZOLLightMin", 0.5, 0.25, 0), "MinRed:127,63,0\n");
    Call("ZOLLightDirection", 1, 2, 3);
    EXPECT_EQ(LightDirection.R, (Vec3{1, 2, 3}));
    Call("ZOLBackColor", 4, 5, 6);
    EXPECT_THAT(BackgroundColour, testing::ElementsAre(4, 5, 6));
    // The last argument gives the direction: true sets the distance from the number, false reads
    // it into the variable.
    Call("ZOLProjectionPlane", 300, true);
    EXPECT_EQ(Call("ZOLProjectionPlane", kR, false), 300);
    Call("ZOLSetNoiceTexture", "grain.tga", 5, 2.5, 1);
    EXPECT_EQ(GetNoiceTexture(5).UvScale, 2.5f);

    // Returns the red part and the light bits after the call. The calls below form a sequence:
    // mode 0 changes nothing while a light is on, mode 2 puts it out but keeps the colour, and
    // only then does mode 0 take hold.
    const auto light = [&](int red, int mode) {
        Call("ZOLSetLight", kOwn, red, 2, 3, mode);
        return std::pair(Rock.LightColour.Red, Rock.Flags.Raw() & 0x8d0000);
    };
    EXPECT_THAT(light(10, 1), testing::Pair(10, 0x50000));
    EXPECT_THAT(light(20, 0), testing::Pair(10, 0x50000));
    EXPECT_THAT(light(30, 2), testing::Pair(10, 0));
    EXPECT_THAT(light(40, 0), testing::Pair(40, 0xd0000));
    EXPECT_THAT(light(50, 3), testing::Pair(50, 0x8d0000));
}

TEST_F(WorldBuiltins, SetUpTheLandscapeTheWaterAndTheSky) {
    // The names are read now because the indices are reset further down.
    const std::string land = GetDataIndexName(Pro[gLandScape]->Dataindex), sea = GetDataIndexName(Pro[gSea]->Dataindex);
    const float levelWaves = WaveHeight();
    // The new wave height is only stored here; ZOLSetLandscape applies it below.
    Call("ZOLSetWater", 99, levelWaves + 6);
    EXPECT_NEAR(WaveHeight(), levelWaves, 1e-3) << "until the next landscape";
    // Also waits for the next sky. The number acts as a switch for the flare: 1.9 turns it on, and
    // 0.5 below leaves it off.
    Call("ZOLSetPlanet", "tracer.tga", 1.9);

    gLandScape = gSea = kNoProject; // as before the level's first script
    Call("ZOLSetLandscape", land, sea, 12, 7000);
    EXPECT_EQ(Pro[gLandScape]->Dataindex, GetDataIndex(land));
    EXPECT_EQ(Pro[gSea]->Dataindex, GetDataIndex(sea));
    EXPECT_EQ(GetViewDistance(), 7000);
    // The sea follows the camera and lies 12 below it, by the third argument of ZOLSetLandscape.
    UpdateSea();
    EXPECT_EQ(Pro[gSea]->Position.R, (Camera().Position.R + Vec3{0, 12, 0}));
    EXPECT_NEAR(WaveHeight(), levelWaves + 6, 1e-3);
    EXPECT_EQ(Pro[gSky]->Large()->Faces[0]->Texture, RequestTexture("tracer.tga", false));
    EXPECT_TRUE(Pro[gSky]->Flags.Has(ProjectFlag::FlareSource));
    Call("ZOLSetPlanet", "grain.tga", 0.5);
    InitSky();
    EXPECT_EQ(Pro[gSky]->Large()->Faces[0]->Texture, RequestTexture("grain.tga", false));
    EXPECT_FALSE(Pro[gSky]->Flags.Has(ProjectFlag::FlareSource));

    // A project that has lost its way looks from the newest hint first.
    const auto search = [&] {
        // Without a face of its own the project has to search, and the front of the walk path
        // tells where that search began.
        Other.LandFace = nullptr;
        Call("ZOLFetchLandFace", Other.ProInx);
        return LastWalkPath().front();
    };
    // The first search only finds the face under Other. The second must start somewhere else, or
    // the hint could not be seen to work.
    search();
    Face* const under = Other.LandFace;
    ASSERT_NE(search(), under) << "without the hint the search starts elsewhere";
    Call("ZOLSetLandFace", LandFaceNumber(under));
    EXPECT_EQ(search(), under);
    EXPECT_EQ(Other.LandFace, under);
    // A number beyond the faces is accepted as a hint and reported only when a search uses it.
    Call("ZOLSetLandFace", 1 << 20);
    Other.LandFace = nullptr;
    EXPECT_EQ(Error("ZOLFetchLandFace", Other.ProInx), "out of range in GetLandFace");
}

TEST_F(WorldBuiltins, ChangeTheWeather) {
    // Rain trails back from each drop to where it was in the frame before.
    const auto isStreak = [](const Quad& quad) { return quad.X[2] == quad.X[3] && quad.Y[2] == quad.Y[3]; };
    // The order of the rows matters: the last one looks for the picture of the rain before it,
    // which must be gone.
    const struct {
        WeatherKind Kind;
        const char* Texture;
        const char* Drawn;
        bool Streaks;
    } rows[] = {{WeatherKind::Snow, "", "snoflake.tga", false},
                {WeatherKind::Rain, "tracer.tga", "tracer.tga", true},
                {WeatherKind::None, "", "tracer.tga", false}};
    for (const auto& [kind, texture, drawn, streaks] : rows) {
        // The added half checks that the kind is cut to a whole number.
        Call("ZOLSetWeatherType", static_cast<int>(kind) + 0.5, texture);
        const std::vector<DrawnQuad> quads = QuadsOf(Game, drawn);
        EXPECT_EQ(quads.empty(), kind == WeatherKind::None) << drawn;
        // all_of holds for an empty list, so the check for emptiness keeps no weather from passing
        // as streaks.
        EXPECT_EQ(!quads.empty() && std::ranges::all_of(quads, isStreak), streaks) << drawn;
    }
}
