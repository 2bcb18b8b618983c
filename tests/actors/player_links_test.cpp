#include "actors/player_links.h"

#include <gmock/gmock.h>

using testing::ElementsAre;
using testing::IsEmpty;

// A link that was changed, or whose record was blanked or freed, must not be found at its old target.
TEST(PlayerLinks, AreFoundAtTheirTargetOnlyWhileTheyPointThere) {
    Player target, other, first, second, third;
    first.Counter = 2, second.Counter = 0, third.Counter = 1;
    for (Player* player : {&first, &second, &third}) {
        SetLookFor(*player, &target);
        SetLastAttacker(*player, &target);
    }
    EXPECT_THAT(PlayersLookingFor(target), ElementsAre(&second, &third, &first));

    SetLookFor(first, &other);
    SetLookFor(first, &other);
    DropPlayerLinks(second);
    EXPECT_THAT(PlayersLookingFor(target), ElementsAre(&third));
    EXPECT_THAT(PlayersLookingFor(other), ElementsAre(&first));
    EXPECT_THAT(PlayersAttackedBy(target), ElementsAre(&third, &first));
    EXPECT_EQ(second.LookFor, nullptr);

    SetLookFor(third, nullptr);
    SetLastAttacker(third, nullptr);
    SetLastAttacker(first, nullptr);
    EXPECT_THAT(PlayersLookingFor(target), IsEmpty());
    EXPECT_THAT(PlayersAttackedBy(target), IsEmpty());
    DropPlayerLinks(first); // the records lie on the stack
}
