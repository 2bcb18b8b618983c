// What one machine shows of a fight between vehicles must not change the fight.
#include "base/text.h"
#include "game/flow/display.h"
#include "game/flow/menu_state.h"
#include "game/session/session.h"
#include "support/child.h"
#include "support/proving_ground.h"
#include "support/world_state.h"

#include <gmock/gmock.h>

namespace {

using enum ActorType;

// A tank shells a row of vehicles, whose blasts set each other off; then an aeroplane strafes along the ground.
std::string Fight(uint8_t effectLevel, float cameraHeight) {
    ProvingGround ground;
    RespawnMode = true;
    Options.EffectLevel = effectLevel;
    const auto run = [&](int ticks, PlayerInput input) {
        for (int tick = 0; tick < ticks; ++tick) {
            if (cameraHeight < 100 && tick % 50 == 0) DisplayWorld();
            Camera().Position.R = ground.StartOf(Tank2) - Vec3{0, cameraHeight, 0};
            ground.Run(1, input);
        }
    };

    Player& tank = ground.Drive(Tank2);
    Vec3 place = tank.StartPosition + Vec3{0, 0, 350};
    for (const ActorType type : {Truck, Motorcycle, Car, Plane2, AaGun3}) {
        ground.MakeVehicle(type, place);
        place.X += 110;
    }
    run(150, {.Buttons = Button::Fire});
    const std::string shelled = Format("left=%d\n", nNotUsedPlayers()) + DescribeWorld();
    ground.Abandon(tank);

    ground.Drive(Plane).HitPoints = 30;
    run(250, {.Forward = kFullMove, .Buttons = Button::Fire});
    return shelled + DescribeWorld();
}

std::string OutcomeWith(uint8_t effectLevel, float cameraHeight) {
    return Child([=] { Child::Report(Fight(effectLevel, cameraHeight)); }).NextReport(300).value_or("no outcome");
}

TEST(VehicleLooks, ChangeNothing) {
    const std::string plain = OutcomeWith(0, 20000);
    ASSERT_THAT(plain, testing::StartsWith("left=1\n"));
    EXPECT_EQ(FirstDifference(plain, OutcomeWith(255, 50)), "");
}

} // namespace
