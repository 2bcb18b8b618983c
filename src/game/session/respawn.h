// The last step of a tick in respawn play: idle vehicles go, dead players and whatever is due come back.
#pragma once

void UpdateRespawns();
