/*
 * Puts the hero into a car by button or by direct call, and checks what passes between rider and
 * vehicle on the way in, during the drive and on the way out, even when the car is deleted under
 * him.
 */
#include "game/session/riding.h"
#include "support/play.h"
#include "world/hierarchy.h"
#include "world/land_queries.h"

#include <gmock/gmock.h>

namespace {

TEST(Riding, TheUseButtonActsOnceASecondAndTheRiderDrives) {
    Play play(kFirstNetworkLevel); // where nobody shoots
    Player& car = *Play::Find(ActorType::Car);
    play.Place(BodyOf(car).Position.R + Vec3{BodyOf(car).Radius + 5, 0, 0});
    play.Hero().Bullets = 333;
    play.Run(2);
    // Held for 37 ticks, the button must let the hero in and not straight out again.
    play.Run(37, {.Buttons = Button::Use});
    ASSERT_EQ(VehicleOf(play.Hero()), &car);
    EXPECT_EQ(car.Bullets, 333);

    play.Run(110, {.Forward = kFullMove});
    EXPECT_GT(Distance(BodyOf(car).Position.R, car.StartPosition), 20);
    play.Run(1, {.Buttons = Button::Use});
    EXPECT_FALSE(IsRiding(play.Hero()));
    EXPECT_FALSE(car.Flags.Has(PlayerFlag::Occupied));
    EXPECT_EQ(car.Forward, 0);
}

TEST(Riding, ATippedVehicleIsRightedAndAVerticalSeatCanBeLeft) {
    Play play(1);
    Player& car = *Play::Find(ActorType::Car);
    car.HitPoints = 42;
    RotateProject(BodyOf(car), BodyOf(car).Dof.R, kPi / 2);
    ForceChangeVehicle(play.Hero(), &car, Boarding::Real);
    EXPECT_FALSE(IsTipped(car));
    EXPECT_EQ(car.HitPoints, 42);

    Project& seat = BodyOf(car);
    // A seat pointing straight up has no horizontal direction to pass on, so the rider must come
    // out facing +z.
    seat.Dof.R = {0, -1, 0};
    seat.Up.R = {0, 0, 1};
    seat.Right.R = {1, 0, 0};
    // Larger Y is lower: the seat sinks by 100, yet the rider has to end 5 above the ground.
    seat.Position.R.Y += 100;
    DeletePlayer(&car, Record::Free);
    const Project& body = play.Body();
    EXPECT_FALSE(IsRiding(play.Hero()));
    EXPECT_EQ(body.Dof.R, (Vec3{0, 0, 1}));
    EXPECT_FLOAT_EQ(body.Position.R.Y, HeightR(body.LandFace, body.Position.R) - 5);
}

} // namespace
