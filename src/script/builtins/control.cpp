// Built-ins that control the game as a whole, and those that are only kept so that old scripts still load.
#include "base/fatal.h"
#include "base/text.h"
#include "game/flow/level.h"
#include "game/interface/interface.h"
#include "game/session/session.h"
#include "script/builtins/handlers.h"
#include "world/random_table.h"
#include "world/upcalls.h"

#include <cstdio>

void ZOLEndGame(int code) { EndGameStatus = code; }

void ZOLSetRespawnMode(bool on) { RespawnMode = on; }

// The remainder lies below 1000: a draw of 12345 gives 345.
void ZOLRandom(Result below1000) { below1000.Set(SyncRandom() % 1000); }

void ZOLGetTime(Result realSeconds) { realSeconds.Set(GetTime()); }

void ZOLPrintValue(Text text, AnyNumber number) { std::printf("%s%f\n", text, number.Value); }

// The text is passed as an argument, not as the format, so a percent sign in it is printed as it
// stands.
void ZOLError(Text text) { FatalError("%s", text); }

// The empty handlers keep their parameters because Convention pops exactly what is declared;
// without them, the script's arguments would stay on the stack.
void ZOLBunkerAttack(AnyNumber) {}

void ZOLRebirthItem(AnyNumber) {}

void ZOLShowMessage(Text, AnyNumber) {}

void ZOLShowInfo(Text) {}

void ZOLShowNumberInfo(Text text, AnyNumber number) { DebugNote(Format("%s:%f", text, number.Value)); }

void ZOLPlayRecorded(Text) { FatalError("do not use ZOLPlayRecorded"); }

void ZOLKeepPlayback() { FatalError("ZOLKeepPlayback dont use this"); }
