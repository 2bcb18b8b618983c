/*
 * Feeds SetPlayerInput one call at a time and checks what it leaves in the player: axes that near
 * their targets in steps, a tighter limit on a person's aim, and a held trigger thinned out to the
 * firing interval by the global packet counter.
 */
#include "game/session/player_input.h"
#include "world/upcalls.h"

#include <gmock/gmock.h>

namespace {

TEST(PlayerInput, AxesMoveAtTwiceTheRateAndStopAtTheTarget) {
    Player tank{.Type = ActorType::Tank, .ResponseRate = 0.15f};
    // Each call moves an axis by 2 * 0.15, and the fourth stops at 1 instead of 1.2.
    for (const float expected : {0.3f, 0.6f, 0.9f, 1.0f, 1.0f}) {
        SetPlayerInput(tank, {}, 1, 0, -1, 0);
        EXPECT_FLOAT_EQ(tank.Pitch, expected);
        EXPECT_FLOAT_EQ(tank.Side, -expected);
    }
}

TEST(PlayerInput, APersonsAimIsLimitedUnlessItIsDirect) {
    // A rate of 2 reaches the target in one call, so the 0.3 comes from the limit alone.
    Player person{.Type = ActorType::Red, .ResponseRate = 2};
    SetPlayerInput(person, {}, 1, -1, 0, 1);
    EXPECT_EQ(std::tuple(person.Pitch, person.Turn, person.Forward), std::tuple(0.3f, -0.3f, 1.0f));
    SetPlayerInput(person, Button::DirectAim | Button::Use, 1, -1, 0, 0);
    EXPECT_EQ(std::tuple(person.Pitch, person.Turn, person.Buttons), std::tuple(1.0f, -1.0f, ButtonFlags(Button::Use)));
}

TEST(PlayerInput, AHeldTriggerCountsOnceInEachInterval) {
    Player gun{.FireInterval = 5};
    std::vector<int> shots;
    for (gPacketCounter = 100; gPacketCounter <= 112; ++gPacketCounter) {
        SetPlayerInput(gun, Button::Fire, 0, 0, 0, 0);
        if (gun.Buttons.Has(Button::Fire)) shots.push_back(gPacketCounter);
    }
    EXPECT_THAT(shots, testing::ElementsAre(100, 105, 110));
}

} // namespace
