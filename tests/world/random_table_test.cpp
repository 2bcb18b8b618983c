/*
 * Local draws wrap round after 512 and leave the synchronised sequence alone, which restarts at 41
 * on reset.
 */
#include "world/random_table.h"

#include <gtest/gtest.h>

TEST(RandomTable, GameLogicDrawsAreFixedAndUndisturbedByLocalOnes) {
    ResetRandomTable();
    EXPECT_EQ(SyncRandom(), 41);
    for (int i = 0; i < 512; ++i) LocalRandom();
    EXPECT_EQ(LocalRandom(), 41);
    EXPECT_EQ(SyncRandom(), 18467);
    ResetSyncRandom();
    EXPECT_EQ(SyncRandom(), 41);
}
