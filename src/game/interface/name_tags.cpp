/*
 * Draws each player's name where the root of the player's body projects onto the screen, tinted by
 * team, while RespawnMode is on.
 */
#include "game/interface/name_tags.h"

#include "game/interface/fonts.h"
#include "game/session/players.h"
#include "game/session/session.h"
#include "game/session/teams.h"
#include "world/hierarchy.h"

#include <algorithm>

namespace {

constexpr float kFullNameDistance = 1000;
constexpr size_t kShortNameLength = 3;
constexpr float kClearance = 10; // between the tag and what it names
constexpr Tint kBlue{0, 0, 1}, kRed{1, 0, 0};

bool IsInViewport(ScreenPoint point) {
    return point.X >= ViewportRect.Left && point.X < ViewportRect.Right && point.Y >= ViewportRect.Top &&
           point.Y < ViewportRect.Bottom;
}

void DrawNameTag(const Player& player, std::string_view name) {
    const Project& root = RootOf(BodyOf(player));
    const Vec3 seen = WorldToCamera(root.Position.R);
    if (seen.Z < NearPlane) return;
    const ScreenPoint point = ProjectToScreen(seen);
    if (!IsInViewport(point)) return;

    if (seen.Z > kFullNameDistance) name = name.substr(0, kShortNameLength);
    // The tag lies nearer than the body, so that the player's own body does not hide it: at
    // distance 500 with radius 20, its depth is 470.
    const float depth = std::max(seen.Z - root.Radius - kClearance, NearPlane);
    DisplayStringCentred(name, point.X, point.Y, {TeamOf(player) == kTeamA ? kBlue : kRed, depth});
}

} // namespace

void DrawNameTags() {
    if (!RespawnMode) return;
    // The same index must stand for the same player in PlayersTable and StatusRows.
    for (int i = 0; i < nPlayers(); ++i) DrawNameTag(*PlayersTable[i], StatusRows[i].Name);
}
