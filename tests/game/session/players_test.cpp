#include "game/session/players.h"

#include <gmock/gmock.h>

namespace {

std::vector<std::pair<Player*, int>> Listed() {
    std::vector<std::pair<Player*, int>> listed;
    for (Player* player = GetOrderedPlayers(); player; player = player->Next)
        listed.emplace_back(player, player->Counter);
    return listed;
}

} // namespace

// The list keeps its end and its numbers right whether the first, the last or one between leaves.
TEST(Players, AreNumberedInTheOrderOfTheListAsTheyComeAndGo) {
    using testing::ElementsAre, testing::Pair;
    Player &a = NewPlayerRecord(), &b = NewPlayerRecord(), &c = NewPlayerRecord(), &d = NewPlayerRecord();
    for (Player* player : {&a, &b, &c}) AddOrderPlayer(player);
    RemoveOrderPlayer(c);
    RemoveOrderPlayer(c);
    AddOrderPlayer(&d);
    EXPECT_THAT(Listed(), ElementsAre(Pair(&a, 0), Pair(&b, 1), Pair(&d, 2)));
    RemoveOrderPlayer(a);
    AddOrderPlayer(&c);
    RemoveOrderPlayer(d);
    EXPECT_THAT(Listed(), ElementsAre(Pair(&b, 0), Pair(&c, 1)));
    EXPECT_EQ(FindPlayerByCounter(1), &c);
    for (Player* player : {&b, &c}) RemoveOrderPlayer(*player);
    AddOrderPlayer(&a);
    EXPECT_THAT(Listed(), ElementsAre(Pair(&a, 0)));
    EXPECT_FALSE(IsListed(d));

    // A freed record stays readable until the next tick, and freeing it again does nothing.
    FreePlayerRecord(d);
    FreePlayerRecord(d);
    EXPECT_EQ(d.Next, &d);
    ReleaseFreedPlayers();
}
