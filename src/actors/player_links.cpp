#include "actors/player_links.h"

#include "base/fatal.h"

#include <algorithm>
#include <unordered_map>

namespace {

// For each player, exactly those whose link points at it. Only ever looked up, never walked.
class Backlinks {
public:
    explicit Backlinks(Player* Player::*link) : Link(link) {}

    void Set(Player& from, Player* to) {
        Player*& link = from.*Link;
        if (link == to) return;
        if (link) {
            const auto found = Pointing.find(link);
            std::erase(found->second, &from);
            if (found->second.empty()) Pointing.erase(found);
        }
        link = to;
        if (to) AllocateOrDie("out of mem", [&] { Pointing[to].push_back(&from); });
    }

    std::vector<Player*> To(const Player& player) const {
        const auto found = Pointing.find(&player);
        if (found == Pointing.end()) return {};
        std::vector<Player*> from = found->second;
        std::ranges::sort(from, {}, &Player::Counter);
        return from;
    }

private:
    Player* Player::*Link;
    std::unordered_map<const Player*, std::vector<Player*>> Pointing;
};

Backlinks Targets(&Player::LookFor);
Backlinks Attackers(&Player::LastAttacker);

} // namespace

void SetLookFor(Player& player, Player* target) { Targets.Set(player, target); }

void SetLastAttacker(Player& player, Player* attacker) { Attackers.Set(player, attacker); }

std::vector<Player*> PlayersLookingFor(const Player& target) { return Targets.To(target); }

std::vector<Player*> PlayersAttackedBy(const Player& attacker) { return Attackers.To(attacker); }

void DropPlayerLinks(Player& player) {
    Targets.Set(player, nullptr);
    Attackers.Set(player, nullptr);
}
