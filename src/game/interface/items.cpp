/*
 * Picks up, selects, uses and lays down the items that a player carries. They are children of the
 * player's hand project, and child 0 is the one that is drawn. The selection is a separate thing:
 * ActiveItem counts only those children that have an icon. A use sends script events to the
 * targets in reach and then to the item. Those scripts may free projects or take the item away in
 * the middle of a use, so the state is checked again between events.
 */
#include "game/interface/items.h"

#include "base/fatal.h"
#include "game/interface/bars.h"
#include "game/session/players.h"
#include "game/session/rebirth.h"
#include "script/machine/engine_events.h"
#include "world/hierarchy.h"
#include "world/land_queries.h"
#include "world/object_database.h"

#include <algorithm>

namespace {

constexpr float kDropHeight = 3;
constexpr size_t kMaxUseTargets = 128;

// By Dataindex: the icon plus one, or 0 for none.
std::array<uint8_t, 1024> ItemTextureTable{};

// Project 0 is the camera, so it is no more a hand than -1 is.
bool HasHand(const Player& player) { return player.Hand > 0; }

Project& HandOrDie(const Player& player, const char* routine) {
    if (!HasHand(player)) FatalError("%s(): Invalid HandId Hand=%d", routine, player.Hand);
    return *Pro[player.Hand];
}

Project* FindChildOfType(const Project& hand, int dataindex) {
    const auto found = std::ranges::find(hand.Children, dataindex, &Project::Dataindex);
    return found != hand.Children.end() ? *found : nullptr;
}

// An icon of 0 counts, as the test is whether there is one. ActiveItem indexes this list and not
// the hand's children: a first child without an icon leaves place 0 to the next.
std::vector<Project*> SelectableItems(const Player& player) {
    std::vector<Project*> items;
    if (!HasHand(player)) return items;
    for (Project* item : Pro[player.Hand]->Children) {
        if (ItemIcon(*item)) items.push_back(item);
    }
    return items;
}

bool IsExpiring(const Project& item) { return item.BirthTick != kImmortal; }
bool IsStillHeld(const Project& item) { return item.Mother && !IsExpiring(item); }

void StopItemSpin(Project& item) {
    item.AngularVelocity = {};
    ClearFlags(item, kSimulated | ProjectFlag::IgnoresOwnKind);
}

void BindToHand(Project& hand, Project& item) {
    BindChildToProject(hand, item);
    item.Position.R = {};
    CopyAxes(item, hand);
    SetFlags(item, kSimulated);
    ClearFlags(item, kCollides);
}

void SelectNewItem(Player& player, const Project& item) {
    ShowItemBar(player);
    const std::vector<Project*> items = SelectableItems(player);
    const auto place = std::ranges::find(items, &item);
    // Fatal for an item without an icon, so anything that is no weapon needs SetItemTextureNr
    // before it is picked up. The item must also be bound already.
    if (place == items.end()) FatalError("activeitem not found");
    player.ActiveItem = static_cast<uint8_t>(place - items.begin());
}

void LayDownBeside(const Project& body, Project& item) {
    constexpr float kAside = 25;
    SetOwner(item, nullptr);
    ClearFlags(item, kSimulated | ProjectFlag::HitsOthers);
    SetFlags(item, ProjectFlag::CanBeHit);
    // From a shadow at 100, 50, 7 the item goes to 75, 47, 7.
    const Vec3 ground = body.Shadow ? body.Shadow->Position.R : WorldPositionOf(body);
    SetProjectPosition(item, ground - Vec3{kAside, kDropHeight, 0});
    InvalidateBoundingBox(item);
}

// Of another actor only the body counts.
bool CanBeUsedOn(const Project& target, const Project& item, const Player& user) {
    if (&target == &Camera() || &target == &item || !target.Flags.Has(ProjectFlag::CanBeHit)) return false;
    // Things without an owner count; of owned ones only another player's body does, so neither the
    // user nor carried gear is a target.
    return !target.Owner || (target.Owner != &user && &target == &BodyOf(*target.Owner));
}

bool IsInReach(const Project& target, const Project& body) {
    constexpr float kReach = 12, kConeCosine = 0.2f;
    const Vec3 toTarget = WorldPositionOf(target) - body.Position.R;
    // Reach is counted from the target's edge: with a radius of 5 its centre may be 17 away.
    if (LengthSq(toTarget) > Square(target.Radius + kReach)) return false;
    // A cosine of 0.2 lets in about 78 degrees to each side of the body's direction.
    return Dot(UnitOr(toTarget, body.Dof.R), body.Dof.R) > kConeCosine;
}

bool IsListed(const Project& project) { return project.ActiveNext != &project; }

// Each target hears of the use as the walk reaches it, and its script may free projects and add new ones (at the head,
// where the walk has been). Those that the item's own script is to hear of are returned. The oldest is never a target.
std::vector<Project*> UseOnTargets(const Project& item, const Player& user, int userIndex, bool gather) {
    std::vector<Project*> targets;
    for (Project* project = ActiveProjects; project && project->ActiveNext;) {
        // Fetched before the event, after which this project's own link may be gone.
        Project* const following = project->ActiveNext;
        const bool wasHead = project == ActiveProjects;
        if (CanBeUsedOn(*project, item, user) && IsInReach(*project, BodyOf(user))) {
            RaiseScriptEvent(*project, "UseItem", userIndex, item.Dataindex);
            if (gather) targets.push_back(project);
            // Reached as the 128th target is added, so 127 is the most a use can gather.
            if (targets.size() == kMaxUseTargets) FatalError("UseActiveItem() nUseOnProjects=%zu", kMaxUseTargets);
        }
        // One that its script freed has no successor of its own, and its record may be back in use at the head: the
        // walk goes on where it stood.
        if (IsListed(*project) && (wasHead || project != ActiveProjects)) {
            project = project->ActiveNext;
        } else {
            project = IsListed(*following) ? following : nullptr;
        }
    }
    return targets;
}

void ActivateOn(Project& item, const std::vector<Project*>& targets) {
    if (targets.empty() && IsStillHeld(item)) RaiseScriptEvent(item, "ItemActivated", 0, 0);
    for (const Project* target : targets) {
        RaiseScriptEvent(item, "ItemActivated", target->ProInx, target->Owner ? 1 : 0);
        // The script may have dropped or used up the item; the remaining targets are then left
        // out.
        if (!IsStillHeld(item)) return;
    }
}

void PlaceOnLandUnder(const Project& holder, Project& item) {
    item.LandFace = holder.LandFace;
    item.Position.R = holder.Position.R;
    GetLandFace(item, item.Position.R);
    // Where no land is found, the item stays at the holder's position.
    if (item.LandFace) item.Position.R.Y = HeightR(item.LandFace, item.Position.R) - kDropHeight;
}

} // namespace

void AddPlayerItem(Player& player, Project& item) {
    QueueWorldItemRebirth(item);
    if (IsExpiring(item)) return;
    Project& hand = HandOrDie(player, "AddPlayerItem");
    // The hand takes one item of each Dataindex. A second one is hidden and given a lifetime of 0,
    // though it has gone through QueueWorldItemRebirth by then.
    if (FindChildOfType(hand, item.Dataindex)) {
        SetLifetime(item, 0);
        ClearFlags(item, ProjectFlag::Drawn);
        return;
    }

    SetOwner(item, &player);
    StopItemSpin(item);
    // Asked before the bind, which makes the item a child itself: only one that comes into an
    // empty hand stays drawn.
    if (!hand.Children.empty()) {
        ClearFlags(item, ProjectFlag::Drawn);
    } else if (!IsVehicle(player)) {
        RaiseScriptEvent(item, "ItemUsed", 1);
    }
    BindToHand(hand, item);
    if (!IsWeaponItem(item)) SelectNewItem(player, item);
    SetFlags(item, ProjectFlag::HiddenInFirstPerson);
}

void AddPlayerItemByIndex(int playerIndex, Project& item) { AddPlayerItem(*PlayersTable[playerIndex], item); }

int PlayerRemoveItem(Player* player, int flag) {
    if (flag != 0) FatalError("PlayerRemoveItem() only handles the active item!");
    if (!player) FatalError("pPlayer NULL in PlayerRemoveItem");
    Project& hand = HandOrDie(*player, "PlayerRemoveItem");
    Project* item = FindSelectedItem(*player);
    if (!item) return kNoProject;

    // The item has been looked up already, since this moves the selection on. It also opens the
    // selection, which the next line closes.
    NextActiveItem(*player);
    player->SelectOpen = false;
    player->KeysIgnoredUntil = gPacketCounter - 1;

    SetFlags(*item, ProjectFlag::Drawn);
    RemoveChildFromProject(hand, *item);
    ClearItemMotion(*item);
    if (!hand.Children.empty()) SetFlags(*hand.Children[0], ProjectFlag::Drawn);
    LayDownBeside(BodyOf(*player), *item);
    return item->ProInx;
}

int RemoveItem(int playerIndex, int flag) {
    if (playerIndex < 0 || playerIndex >= nPlayers()) FatalError("RemoveItem(%d,%d)", playerIndex, flag);
    return PlayerRemoveItem(PlayersTable[playerIndex], flag);
}

void UseActiveItem(Project* item, int userIndex) {
    const Player& user = *PlayersTable[userIndex];
    if (!item || !HasHand(user) || Pro[user.Hand]->Children.empty()) return;
    // Targets are gathered only for an item whose script has this function. For other items they
    // just hear of the use.
    const bool activates = FindEventFunction(*item, "ItemActivated") != nullptr;
    ShowItemBar(user);

    const std::vector<Project*> UseOnProjects = UseOnTargets(*item, user, userIndex, activates);
    if (activates) ActivateOn(*item, UseOnProjects);
}

void DropNamedItem(std::string_view name, Project* holder) {
    if (!holder) FatalError("NULL in DropNamedItem()");
    Project& item = GetProject(name);
    ClearItemMotion(item);
    SetFlags(item, ProjectFlag::HiddenInFirstPerson);
    // A holder that is itself a child passes the item to its own mother; one that stands free
    // leaves it at its shadow or on the land below.
    if (holder->Mother) {
        BindChildToProject(*holder->Mother, item);
    } else if (holder->Shadow) {
        item.Position.R = holder->Shadow->Position.R;
    } else {
        PlaceOnLandUnder(*holder, item);
    }
    InvalidateBoundingBox(item);
}

int PlayerHasItem(int playerIndex, std::string_view name) {
    return PlayerRecordHasItem(*PlayersTable[playerIndex], name);
}

int PlayerRecordHasItem(const Player& player, std::string_view name) {
    const Project* item = FindChildOfType(HandOrDie(player, "PlayerHasItem"), GetDataIndex(name));
    // Zero can stand for none because project 0 is the camera.
    return item ? item->ProInx : 0;
}

void SelectHandChild(Project& hand, int child) {
    // Child 0 is in front already, and in an empty hand no number passes.
    if (child <= 0 || child >= std::ssize(hand.Children)) return;
    ClearFlags(*hand.Children[0], ProjectFlag::Drawn);
    std::swap(hand.Children[0], hand.Children[child]);
    SetFlags(*hand.Children[0], ProjectFlag::Drawn);
}

void ClearItemMotion(Project& item) {
    item.DragAlong = item.DragAcross = item.AngularDrag = 0;
    ClearFlags(item, ProjectFlag::IgnoresOwnKind);
}

void SetItemTextureNr(int dataindex, int icon) {
    if (dataindex < 0 || dataindex >= std::ssize(ItemTextureTable)) FatalError("SetItemTextureNr out of range");
    // Icon 4 is stored as 5. An icon of -1 takes the entry back to none, and 254 is the largest
    // that fits.
    ItemTextureTable[dataindex] = static_cast<uint8_t>(icon + 1);
}

std::optional<int> ItemIcon(const Project& item) {
    const bool listed = item.Dataindex >= 0 && item.Dataindex < std::ssize(ItemTextureTable);
    if (!listed || ItemTextureTable[item.Dataindex] == 0) return std::nullopt;
    return ItemTextureTable[item.Dataindex] - 1;
}

Project* SelectedItemOf(const Player& player) {
    const std::vector<Project*> items = SelectableItems(player);
    return player.ActiveItem < items.size() ? items[player.ActiveItem] : nullptr;
}

Project* FindSelectedItem(Player& player) {
    if (SelectableItems(player).empty()) HideItemBar(player);
    return SelectedItemOf(player);
}

Project* GetActiveItem(Player& player) {
    Project* item = FindSelectedItem(player);
    // Also reached when ActiveItem lies past the end of a list that is not empty.
    if (!item) HideItemBar(player);
    return item;
}

void NextActiveItem(Player& player) {
    const size_t count = SelectableItems(player).size();
    if (count == 0) return HideItemBar(player);
    // Of three items, place 2 is followed by 0; a place past the end comes back to 0 too.
    if (++player.ActiveItem >= count) player.ActiveItem = 0;
    player.SelectOpen = true;
    ShowItemBar(player);
}
