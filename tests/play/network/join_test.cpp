// The host's side of joins and leaves, with the test as the lobby.
#include "actors/vehicles/vehicle_damage.h"
#include "game/flow/restart.h"
#include "game/interface/items.h"
#include "game/session/lobby_link.h"
#include "game/session/riding.h"
#include "game/session/teams.h"
#include "support/play.h"
#include "world/hierarchy.h"

#include <gmock/gmock.h>

using testing::ElementsAre;

namespace {

// The mode is captured by value because Prepare is called after this function has returned.
PlayOptions Arena(GameMode mode) {
    return {.Level = kFirstNetworkLevel, .Prepare = [mode] { GameModeByte = mode; }};
}

// What the game sends in answer.
std::vector<Message> Join(Play& play, uint8_t team = kAutomaticTeam) {
    // The filler also becomes the newcomer's name, which is why a status row reads as ten x's. The
    // last byte carries the wanted team.
    Bytes request(kJoinRequestSize, 'x');
    request.back() = team;
    // Messages sent earlier are thrown away here, so that what is taken below is the answer to
    // this request alone.
    play.TakeSent();
    play.Send(DP_WANTTOJOIN, request, nPlayers());
    DispatchLobbyMessages();
    std::vector<Message> sent = play.TakeSent();
    std::erase_if(sent, [](const Message& message) { return message.Id == DP_KEEPALIVE; });
    return sent;
}

void Leave(Play& play, uint8_t index) {
    play.Send(DP_PLAYERLEFT, {index});
    DispatchLobbyMessages();
}

// The damage is far beyond what a vehicle withstands, so that one blow wrecks it.
void Wreck(Player& vehicle) { DamageVehicle(BodyOf(vehicle), nullptr, 10000, nullptr, nullptr); }

TEST(Join, SendsTheWorldInOrderAndTellsTheTeamThatWasGiven) {
    Play play(Arena(GameMode::Teams));
    std::vector<MessageId> kinds;
    for (const Message& message : Join(play)) {
        // Part messages come among the player messages, so both count as one kind, and repeats in
        // a row are dropped. The list then shows the order of the stages, not how many messages
        // each took.
        const MessageId kind = message.Id == DP_PARTINFO ? DP_NEWPLAYER : message.Id;
        if (kinds.empty() || kinds.back() != kind) kinds.push_back(kind);
        if (kind == DP_NEWREDPLAYER) {
            EXPECT_THAT(message.Payload, ElementsAre(kTeamB));
        }
    }
    EXPECT_THAT(kinds, ElementsAre(DP_GAMEINFO, DP_NEWPLAYER, DP_PLAYERITEMMESSAGE, DP_NEWREDPLAYER, DP_PLAYERSTATUS,
                                   DP_UNFROZEN));
    EXPECT_EQ(StatusRows[1].Name, "xxxxxxxxxx");
}

TEST(Join, AFullTeamSendsPlayersToTheOther) {
    Play play(Arena(GameMode::Teams));
    while (nPlayers() < kMaxPlayers) {
        Join(play, kTeamA);
        play.Run(1);
        // Everyone asks for team A. The count includes the newcomer, so the eighth player still
        // gets A and the ninth is the first to get B.
        EXPECT_EQ(TeamOf(*PlayersTable.back()), nPlayers() <= 8 ? kTeamA : kTeamB) << nPlayers();
    }
    // When player 2 leaves, the later ones move down by one, so the score given to player 5 must
    // turn up in row 4.
    AddPlayerScore(*PlayersTable[5], 3, 1);
    Leave(play, 2);
    EXPECT_EQ(StatusRows[4].Score, 3) << "a row moves with its player";
}

TEST(Join, KeepsRidersItemsAndTheFarEndsOfShips) {
    Play play(Arena(GameMode::FreeForAll));
    AddPlayerItem(play.Hero(), GetProject("gun"));
    ForceChangeVehicle(play.Hero(), Play::Find(ActorType::Car), Boarding::Real);
    play.Run(5);
    const Player& submarine = *Play::Find(ActorType::Submarine);
    std::vector<Vec3> before;
    for (const int part : PartIndices(submarine)) before.push_back(WorldPositionOf(*Pro[part]));
    // Without a part more than 200 away from the first, the comparison after the join would prove
    // nothing about far ends.
    ASSERT_THAT(before, testing::Contains(testing::Truly([&](Vec3 at) { return Distance(at, before[0]) > 200; })));

    Join(play);
    play.Run(1);
    EXPECT_EQ(VehicleOf(play.Hero())->Type, ActorType::Car);
    EXPECT_NE(PlayerRecordHasItem(play.Hero(), "gun"), 0);
    EXPECT_FALSE(HeldItem(play.Hero())->Flags.Has(ProjectFlag::Drawn)) << "a rider's item is out of sight";
    EXPECT_EQ(VehicleOf(*Play::Find(ActorType::PlaneGun)), &submarine);
    for (int part = 0; part < submarine.nProjects; ++part) {
        // A tick has run since the places were noted, so a small shift is allowed, far less than
        // the ship's length.
        EXPECT_LT(Distance(WorldPositionOf(PartOf(submarine, part)), before[part]), 5) << part;
    }
}

TEST(Join, MayFallOnAnyTickOfAWreckOrADeath) {
    Play play(Arena(GameMode::CaptureTheFlag));
    const int vehicles = nNotUsedPlayers();
    // Grows by one with each vehicle, so the second join comes 0, 1, 2 and 3 ticks after the
    // wreck.
    int delay = 0;
    for (const ActorType type : {ActorType::Submarine, ActorType::Car, ActorType::Tank2, ActorType::Plane}) {
        Join(play);
        play.Run(1);
        Player& vehicle = *Play::Find(type);
        ForceChangeVehicle(*PlayersTable[1], &vehicle, Boarding::Real);
        DropNamedItem("amopack", &play.Body());
        Wreck(vehicle);
        play.Run(delay++);
        Join(play);
        play.Run(1);
        // Each round joins two players. Once the first has left, the second has moved down to
        // index 1, so the same index is right for both.
        Leave(play, 1);
        Leave(play, 1);
    }
    // Some vehicle must still be missing here, or the wait below would be over before it began.
    EXPECT_LT(nNotUsedPlayers(), vehicles);
    EXPECT_TRUE(play.RunUntil([&] { return nNotUsedPlayers() == vehicles; }, 1700)) << "every wreck is reborn";
}

TEST(Join, AWorldThatIsSentAgainReplacesThePlayers) {
    Play play(Arena(GameMode::Teams));
    ForceChangeVehicle(play.Hero(), Play::Find(ActorType::Truck), Boarding::Real);
    play.Hero().Health = 55;
    const std::vector<Message> world = Join(play);
    Leave(play, 1);
    // Changed after the world was recorded, so that a health of 55 at the end can only come from
    // the messages sent again.
    play.Hero().Health = 99;

    play.Send(DP_DELETEWORLD);
    for (const Message& message : world) {
        // Only what builds players is sent again, in its recorded order, between the deletion and
        // the completion of the world.
        const bool buildsPlayers = message.Id == DP_NEWPLAYER || message.Id == DP_PARTINFO;
        if (buildsPlayers) play.Send(message.Id, message.Payload);
    }
    play.Send(DP_WORLDCOMPLETE);
    play.Run(1);
    EXPECT_EQ(play.Hero().Health, 55);
    EXPECT_EQ(VehicleOf(play.Hero())->Type, ActorType::Truck);
}

} // namespace
