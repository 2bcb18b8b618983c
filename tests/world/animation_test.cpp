/*
 * Tests how animation files are loaded, how Morph poses a project and its children, and how a list
 * of animations is loaded in advance. The fixture supplies a file of ten frames in which the
 * vertices of frame n are at x = n, so a posed X reads directly as a frame number. Slide loads a
 * range of that file, and AddAnimation gives it to a project as its next slot, by which Morph then
 * finds it. Tests that need other contents write files of their own.
 */
#include "world/scene.h"

#include "host/files.h"
#include "sample_data/kit/animation_file.h"
#include "world/animation.h"

using testing::HasSubstr;

namespace {

class Animations : public Scene {
protected:
    // In frame n all eight vertices are at (n, 0, 0), and the one system at (0, 0, n) facing along x.
    Animations() {
        std::vector<sample::AnimationFrame> frames;
        for (float n = 0; n < 10; ++n) {
            frames.push_back({std::vector<Vec3>(8, {n, 0, 0}), {{{0, 0, n}, {3, 0, 0}, {0, 1, 0}}}, {}});
        }
        Types.AddFile("ANM\\slide.anm", sample::AnimationFile(frames));
        Begin();
    }

    static int Slide(int first, int last, bool loops, float scale = 1) {
        return LoadAnimation(first, last, "ANM\\slide.anm", scale, loops);
    }
    static float PosedX(const Project& project) { return project.CollisionObject->Vertices[5]->R.X; }
};

} // namespace

TEST_F(Animations, AFileIsReadFieldByField) {
    ByteWriter file;
    for (const int count : {2, 1, 1}) file.I32(count);
    // Each of the two frames has 18 floats: 3 for the vertex, 12 for the system and 3 for the
    // anchor. The first frame is all ones, so that reading the wrong one shows.
    for (int i = 0; i < 18; ++i) file.F32(1);
    for (const float value : {300, 400, 0, /* system */ 1, 2, 3, 0, 0, 5, 0, 2, 0, 9, 9, 9, /* anchor */ 7, 8, 9}) {
        file.F32(value);
    }
    ASSERT_TRUE(host::WriteFile("ANM\\one.anm", file.Data()));

    // The scale of 2 applies to the vertex and to the system's position, but not to the anchor.
    // The radius is the vertex's distance from the origin, 500 for (300, 400, 0), doubled. The
    // direction (0, 0, 5) comes out with length 1.
    const Animation& large = GetAnimation(LoadAnimation(1, kToLastFrame, "anm\\ONE.anm", 2, 0));
    EXPECT_EQ(large.nFrames, 1);
    EXPECT_EQ(large.Radius, 1000);
    EXPECT_EQ(large.FloatVertices.at(0), (Vec3{600, 800, 0}));
    EXPECT_EQ(large.Systems.at(0).Position, (Vec3{2, 4, 6}));
    EXPECT_EQ(large.Systems.at(0).Dof, (Vec3{0, 0, 1}));
    EXPECT_EQ(large.Anchors.at(0), (Vec3{7, 8, 9}));
    const Animation& small = GetAnimation(LoadAnimation(1, 1, "ANM\\one.anm", 1, 0));
    // At scale 1 the vertices are checked as whole numbers of 1/54 units: 300 is stored as 16200.
    EXPECT_THAT(small.FixedVertices.at(0), testing::ElementsAre(300 * 54, 400 * 54, 0));
}

TEST_F(Animations, TimeChoosesTheFrames) {
    Project& cube = Spawn("cube", {});
    AddAnimation(cube, Slide(0, kToLastFrame, true));
    AddAnimation(cube, Slide(2, 6, false));
    struct Case {
        int Slot;
        float Time, X;
    };
    // The loop spreads its ten frames over the time from 0 to 1 and blends the last into the
    // first: 0.95 is frame 9.5, halfway from 9 to 0, hence 4.5, and -0.3 wraps to 0.7. The other
    // slot has four steps from 2 to 6 and stays on its last frame after 1. Slot 2 was never added,
    // so the final case finds the pose left by the one before it.
    for (const auto [slot, time, x] : {Case{0, 0.5f, 5},
                                       {0, 0.55f, 5.5f},
                                       {0, 0.95f, 4.5f},
                                       {0, -0.3f, 7},
                                       {0, 1, 0},
                                       {1, 0.5f, 4},
                                       {1, 1, 6},
                                       {1, 1.7f, 6},
                                       {2, 0, 6}}) {
        Morph(cube, slot, time, 1);
        EXPECT_NEAR(PosedX(cube), x, 1e-4) << "slot " << slot << " at " << time;
    }
    // The last argument is the share of the new pose: a quarter of the way from 6 to 2 is 5.
    Morph(cube, 1, 0, 0.25f);
    EXPECT_NEAR(PosedX(cube), 5, 1e-4);

    EXPECT_EQ(std::fabs(cube.Large()->Vertices[5]->R.X), 10) << "posed although out of view";
    cube.DisplayedObject = cube.Large();
    Morph(cube, 1, 0, 1);
    EXPECT_NEAR(cube.Large()->Vertices[5]->R.X, 2, 1e-4);
}

// 35 / 54 is not 35 times the float nearest to 1 / 54; the two differ for one stored value in eleven.
TEST_F(Animations, AStoredVertexIsDividedByItsScale) {
    // 0.65 * 54 is 35.1, which is stored as 35, so the vertex comes back as 35 / 54 and not as
    // 0.65.
    const Bytes file = sample::AnimationFile({{std::vector<Vec3>(8, {0.65f, 0, 0}), {}, {}}});
    ASSERT_TRUE(host::WriteFile("ANM\\near.anm", file));
    Project& cube = Spawn("cube", {});
    AddAnimation(cube, LoadAnimation(0, kToLastFrame, "ANM\\near.anm", 1, 0));
    ASSERT_THAT(GetAnimation(cube.Animations[0]).FixedVertices.at(0), testing::ElementsAre(35, 0, 0));
    Morph(cube, 0, 0, 1);
    // Compared exactly, because a tolerance would hide a difference in the last bit.
    EXPECT_EQ(PosedX(cube), 35 / 54.0f);
}

TEST_F(Animations, ChildrenFollowTheirSystemsInTheMothersAxes) {
    Project &body = Spawn("cube", {}), &hand = Spawn("mark", {}), &held = Spawn("mark", {});
    AddChildToProject(body, hand);
    AddChildToProject(hand, held);
    AddAnimation(body, Slide(0, 9, true, 4));
    // The farthest frame is 9, at scale 4.
    EXPECT_FLOAT_EQ(body.Radius, 36);
    body.Dof.R = {1, 0, 0};
    body.Right.R = {0, 0, -1};

    // Time 0.5 is frame 5, whose system is at (0, 0, 20). The mother's Dof takes the place of z
    // and her Right that of x, so the hand lands at (20, 0, 0) and faces along her Right. The mark
    // held by the hand has to turn with it.
    Morph(body, 0, 0.5f, 1);
    EXPECT_THAT(hand.Position.R, IsWithin(1e-4f, Vec3{20, 0, 0}));
    EXPECT_THAT(held.Dof.R, IsWithin(1e-4f, Vec3{0, 0, -1}));
    EXPECT_THAT(held.Right.R, IsWithin(1e-4f, Vec3{-1, 0, 0}));

    SetFlags(hand, ProjectFlag::FollowsPositionOnly);
    hand.Dof.R = {0, 0, 1};
    // Frame 0 puts the system at the origin, and a share of one half brings the hand from 20 to
    // 10. With the flag set, its own direction must stay untouched.
    Morph(body, 0, 0, 0.5f);
    EXPECT_THAT(hand.Position.R, IsWithin(1e-4f, Vec3{10, 0, 0}));
    EXPECT_EQ(hand.Dof.R, (Vec3{0, 0, 1}));
}

TEST_F(Animations, WhatDoesNotFitIsFatal) {
    EXPECT_EQ(FatalText([] { LoadAnimation(0, 1, "ANM\\none.anm", 1, 0); }), "Animation file not found");
    // Frames 0 to 9 exist, so 10 is one too far, while 3 to 2 makes 2 - 3 + 1 = 0 frames.
    EXPECT_THAT(FatalText([] { Slide(3, 10, false); }), HasSubstr("slide.anm"));
    EXPECT_THAT(FatalText([] { Slide(3, 2, false); }), HasSubstr("nframes <= 0"));
    EXPECT_EQ(FatalText([] { AddAnimation(Spawn("mark", {}), Slide(0, 1, false)); }),
              "Animation does not fit project.");
}

TEST_F(Animations, TheCacheLoadsItsRequestsInAdvanceAndIsDroppedWhenStale) {
    const char* path = "LEVEL1\\acache.bin";
    const auto cache = [](std::initializer_list<int> lastFrames) {
        ByteWriter out;
        out.U32(static_cast<uint32_t>(lastFrames.size()));
        // Ids count up from 0 in the order of the records. The other values match the calls of
        // Slide below: first frame 1, scale 2, looping.
        for (int id = 0; const int last : lastFrames) {
            out.Text("ANM\\slide.anm", 20);
            for (const int value : {1, last, id++}) out.I32(value);
            out.F32(2);
            out.I32(1);
        }
        return out.Data();
    };
    ASSERT_TRUE(host::WriteFile(path, cache({4, 5})));
    PreloadAnimations(path);
    // The preloaded records took ids 0 and 1, so the same request gets 1 back, and a new range
    // gets the next id and joins the saved list.
    EXPECT_EQ(Slide(1, 5, true, 2), 1);
    EXPECT_EQ(Slide(1, 6, true, 2), 2);
    SaveAnimationList(path);
    EXPECT_EQ(host::ReadFile(path), cache({4, 5, 6}));

    // The file has no frame 99. A list that asks for it is deleted, where a direct request would
    // be fatal.
    ASSERT_TRUE(host::WriteFile(path, cache({4, 99})));
    PreloadAnimations(path);
    EXPECT_FALSE(host::FileExists(path));
}
