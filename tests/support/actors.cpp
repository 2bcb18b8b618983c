/*
 * Puts actors and items into a running level and finds them again. EmptyIsland and PickUp run two
 * ticks themselves, while AddPuppet leaves the ticking to its caller.
 */
#include "support/actors.h"

#include "script/ai/ai_list.h"
#include "world/hierarchy.h"
#include "world/land_queries.h"
#include "world/object_database.h"

EmptyIsland::EmptyIsland() : Play(1) {
    DeleteAllAIs();
    Run(2);
}

Player& AddPuppet(ActorType type, Vec3 position) {
    constexpr float kBodyHeight = 15.5f;
    Player& player = FetchNotUsedPlayer(nNotUsedPlayers());
    CreatePlayer(player, type, position);
    player.Flags.Set(PlayerFlag::ComputerDriven);
    AlignToLand(BodyOf(player), -kBodyHeight);
    return player;
}

bool IsInWorld(const Player* player) {
    // Only addresses are compared, so the record asked about is never read and may have left the
    // list already.
    const Player* listed = GetOrderedPlayers();
    while (listed && listed != player) listed = listed->Next;
    return listed != nullptr;
}

void PickUp(Play& play, const char* item) {
    SetProjectPosition(GetProject(item), play.Body().Position.R + Vec3{0, 12, 0});
    play.Run(2);
}

std::vector<Project*> ProjectsNamed(const char* name) {
    std::vector<Project*> found;
    // The name is looked up once, in the capture; each project is then compared by index.
    ForEachActiveProject([&, type = GetDataIndex(name)](Project& project) {
        if (project.Dataindex == type) found.push_back(&project);
    });
    return found;
}
