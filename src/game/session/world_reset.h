// After a join all machines must hold the same bits again. On the same tick each of them throws away what was never
// sent, and builds every player and item anew from the state that the newcomer was given.
#pragma once

void ResynchroniseWorld();
