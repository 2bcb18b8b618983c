// A machine joins a running game: the host sends it the players, their parts and what they hold.
#pragma once

#include "base/bytes.h"

constexpr size_t kGameInfoSize = 16;
constexpr size_t kItemsPerMessage = 32;

// On the host.
void WantToJoin(int joiner, ByteReader& request);

// On the machine that joins.
void ReceiveGameInfo(ByteReader& in);
void ReceiveNewPlayer(ByteReader& in);
void ReceivePlayerItems(ByteReader& in);

// A host may also send its players again to a machine that already has them, between these two messages.
void GotDeleteWorld();
void GotWorldComplete();
