/*
 * Deals numbers from one table of 512 entries through two separate cursors.
 */
#include "world/random_table.h"

#include "base/random.h"

#include <array>

namespace {

std::array<uint16_t, 512> RandomTable{};
uint16_t SyncCursor = 0;
uint16_t LocalCursor = 0;

// The cursor may overflow: 65536 is a multiple of 512, so going from 65535 to 0 still steps from
// entry 511 to entry 0.
int Draw(uint16_t& cursor) { return RandomTable[cursor++ % RandomTable.size()]; }

} // namespace

void ResetRandomTable() {
    for (uint16_t& entry : RandomTable) entry = static_cast<uint16_t>(Rand());
    SyncCursor = LocalCursor = 0;
}

int SyncRandom() { return Draw(SyncCursor); }
void ResetSyncRandom() { SyncCursor = 0; }
int LocalRandom() { return Draw(LocalCursor); }
