/*
 * Drives the camera by hand: Follow moves the hero by its velocity and updates the view without
 * stepping the world. The tests choose a view, give it enough frames to settle, and then compare
 * the camera's offset from the hero. Y grows downwards, so a negative offset is above.
 */
#include "world/scene.h"

#include "world/views.h"

namespace {

class Views : public Scene {
protected:
    Views() {
        Begin();
        Hero = &Spawn("cube", {100, 0, 100});
    }

    void Follow(int frames) {
        for (int i = 0; i < frames; ++i) {
            Hero->Position.R += Hero->Velocity;
            UpdateView(*Hero, *Hero, {0, -3, 2}, nullptr);
        }
    }
    Vec3 Offset() const { return Camera().Position.R - Hero->Position.R; }
    void ExpectLookingAtHero() const {
        EXPECT_THAT(Camera().Dof.R, IsWithin(1e-4f, UnitOr(-Offset())));
        EXPECT_NEAR(Camera().Right.R.Y, 0, 1e-5);
    }

    Project* Hero;
};

} // namespace

TEST_F(Views, TheCameraLeavesThePlayerForAnOrbitAndGlidesBack) {
    Follow(1);
    EXPECT_THAT(Offset(), IsWithin(1e-4f, Vec3{0, -3, 2}));

    SetViewOrbit();
    SetOrbitView(-kPi / 6, kPi / 2, 1); // kept at 2, which is 120 units
    Follow(400);
    EXPECT_FALSE(IsFirstPersonView());
    // 120 units at 30 degrees: 120 cos 30 = 103.92 to the side and 120 sin 30 = 60 above.
    EXPECT_THAT(Offset(), IsWithin(0.1f, Vec3{103.92f, -60, 0}));
    ExpectLookingAtHero();

    FrameTime = 0.1f;
    for (int i = 0; i < 6; ++i) MoveOrbitView(0, 0, 10);
    Follow(400);
    EXPECT_NEAR(Length(Offset()), 360, 0.1);

    SetViewNormal();
    Follow(5);
    // The glide back takes time: five frames are too few, 65 are enough.
    EXPECT_FALSE(IsFirstPersonView());
    Follow(60);
    EXPECT_TRUE(IsFirstPersonView());
}

TEST_F(Views, TheChaseViewsGoByTheTravelOrElseByTheHeading) {
    SetViewChaseBehind();
    Follow(400);
    EXPECT_THAT(Offset(), IsWithin(0.1f, Vec3{0, -39.6f, -120}));

    Hero->Velocity = {2, 0, 0};
    Follow(400);
    EXPECT_THAT(Offset(), IsWithin(0.1f, Vec3{-120, -39.6f, 0}));
    SetViewChaseFront();
    Follow(400);
    EXPECT_THAT(Offset(), IsWithin(0.1f, Vec3{120, -39.6f, 0}));
    ExpectLookingAtHero();
}

TEST_F(Views, TheFixedViewWaitsBesideThePathAhead) {
    Hero->Velocity = {0, 0, 9};
    SetOrbitView(0, kPi / 6, 2);
    SetViewFixedAngle();
    Follow(1);
    // Taken once, because the camera's goal stays put while the hero comes nearer: at a speed of 9
    // it lies 1000 ahead and 60 aside.
    const Vec3 point = Hero->Position.R + Vec3{60, 0, 100 * (9 + 1)};
    const float gap = Distance(Camera().Position.R, point);
    Follow(1);
    EXPECT_NEAR(Distance(Camera().Position.R, point), gap - 70, 0.01);
    Follow(200);
    // The hero has gone 201 frames at 9 since then, 1809 in all and well past the point, and the
    // camera has not followed.
    EXPECT_THAT(Camera().Position.R, IsWithin(1e-3f, point));
    EXPECT_EQ(Camera().Velocity.Z, 4.5f);
    ExpectLookingAtHero();
}
