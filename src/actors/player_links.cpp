/*
 * Stores targets and last attackers in one Backlinks table each, so that a link can be followed
 * from both ends. The queries sort their result by Counter, which makes it independent of the
 * table's own order.
 */
#include "actors/player_links.h"

#include "base/backlinks.h"

#include <algorithm>

namespace {

Backlinks<Player, Player> Targets(&Player::LookFor);
Backlinks<Player, Player> Attackers(&Player::LastAttacker);

// By their Counter: for listed ones the order of the list.
std::vector<Player*> InListOrder(std::vector<Player*> players) {
    std::ranges::sort(players, {}, &Player::Counter);
    return players;
}

} // namespace

void SetLookFor(Player& player, Player* target) { Targets.Set(player, target); }

void SetLastAttacker(Player& player, Player* attacker) { Attackers.Set(player, attacker); }

std::vector<Player*> PlayersLookingFor(const Player& target) { return InListOrder(Targets.PointingAt(target)); }

std::vector<Player*> PlayersAttackedBy(const Player& attacker) { return InListOrder(Attackers.PointingAt(attacker)); }

void DropPlayerLinks(Player& player) {
    // Clears the outgoing links; those of others to this player stay, and the two queries find
    // them.
    Targets.Set(player, nullptr);
    Attackers.Set(player, nullptr);
}
