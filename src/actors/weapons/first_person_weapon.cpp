/*
 * Swaps, times and poses the weapon model seen through the character's own eyes. Each update
 * compares the model with the held item and replaces it if they differ, lets AdvanceMotion choose
 * a motion and set Phase, then poses the holder and the model and decides what is drawn. The
 * holder's animations must have been added beforehand in the order of kWeaponFiles and Motion,
 * since the update finds them by index alone. GetFirstPersonWeapon works from the Drawn flags that
 * the update leaves behind.
 */
#include "actors/weapons/first_person_weapon.h"

#include "actors/persons/bodies.h"
#include "actors/persons/red.h"
#include "actors/persons/states.h"
#include "actors/weapons/hand_weapons.h"
#include "actors/weapons/weapon_table.h"
#include "base/fatal.h"
#include "base/text.h"
#include "game/interface/briefing/camera_lock.h"
#include "game/interface/items.h"
#include "game/session/players.h"
#include "world/animation.h"
#include "world/object_database.h"
#include "world/views.h"

#include <utility>

namespace {

// The holder has these three animations for each weapon. They move the model as a whole.
enum Motion { kRest, kShot, kChange, kMotionCount };
// In the order of Motion. The knife's resting motion, for instance, is ANM\Kni3WS.anm.
constexpr const char* kMotionSuffixes[kMotionCount] = {"WS", "FS", "US"};

struct WeaponFiles {
    const char* Stem;
    bool HasMovingParts; // and so a file that animates the model's own vertices
};

// By WeaponKind, from the knife on; last the explosive pack.
constexpr WeaponFiles kWeaponFiles[] = {
    {"Kni3", false}, {"Gun3", true},  {"Sho3", true},  {"Sni3", false}, {"Mgu3", true},  {"Gre3", true},
    {"Det3", true},  {"Baz3", false}, {"Gas3", false}, {"Fla3", false}, {"Exp3", false},
};
// The last row of kWeaponFiles. FilesOf cannot return it; only UpdateFirstPersonWeapon chooses it,
// for a detonator that is not out.
constexpr int kPackFiles = kWeaponKindCount;

// Kinds count from 1 and rows from 0: the knife is row 0, the detonator row 6. None borrows the
// bazooka's row, so the index stays valid.
int FilesOf(WeaponKind kind) { return static_cast<int>(kind == WeaponKind::None ? WeaponKind::Bazooka : kind) - 1; }

struct WeaponAnimations {
    // Three ids for each row of kWeaponFiles, in the order of Motion.
    std::vector<int> Holder;
    // One id for each row, left at 0 where the model has no moving parts.
    std::array<int, std::size(kWeaponFiles)> Model{};
};

const WeaponAnimations& LoadWeaponAnimations() {
    // Loaded on the first call and kept, so every holder and model shares the same ids.
    static const WeaponAnimations loaded = [] {
        const auto load = [](const WeaponFiles& files, const char* suffix, bool loops) {
            return LoadAnimation(0, kToLastFrame, Format("ANM\\%s%s.anm", files.Stem, suffix), 1, loops);
        };
        WeaponAnimations ids;
        for (int i = 0; const WeaponFiles& files : kWeaponFiles) {
            for (const Motion motion : {kRest, kShot, kChange}) {
                // Changing weapons plays once; the other two motions loop. Rest has to, because
                // its phase keeps growing.
                ids.Holder.push_back(load(files, kMotionSuffixes[motion], motion != kChange));
            }
            if (files.HasMovingParts) ids.Model[i] = load(files, "FV", true);
            ++i;
        }
        return ids;
    }();
    return loaded;
}

// The nearest detail level of an item is the one made for the first-person view.
void Fix1PWeapon(Project& model) {
    GetObjects(model);
    ClearFlags(model, kCollides | ProjectFlag::IgnoresOwnKind | ProjectFlag::NotLit);
    SetFlags(model, ProjectFlag::KeepsObjects | ProjectFlag::Rotating);
    if (!model.Large()) FatalError("Fix1PWeapon Larg = NULL");
    for (Face* face : model.Large()->Faces) {
        face->Colour = kWhite;
        face->Flags.Clear(FaceFlag::ColourAsGiven);
        face->Flags.Set(FaceFlag::AmbientTinted);
    }
}

// Puts a fresh copy of the named item at its mother's origin, turned the same way. The owner set
// here is what ReplaceModel checks before it frees a model.
Project& NewModel(Player& player, std::string_view name, Project& mother) {
    Project& model = GetProject(name);
    UnbindScript(model);
    Fix1PWeapon(model);
    SetFlags(model, ProjectFlag::FirstPersonOnly | ProjectFlag::Shadow);
    SetOwner(model, &player);
    model.Position.R = {};
    CopyAxes(model, mother);
    AddChildToProject(mother, model);
    return model;
}

void ReplaceModel(Player& player, const Project& item) {
    // Stops the game rather than free a project that does not belong to this player.
    if (PartOf(player, kRedWeapon).Owner != &player) FatalError("ControlRed(WEAPON_INX)");
    FreeProject(PartOf(player, kRedWeapon));

    Project& holder = PartOf(player, kRedHolder);
    Project& model = NewModel(player, GetDataIndexName(item.Dataindex), holder);
    player.pProjects[kRedWeapon] = model.ProInx;
    std::swap(holder.Children.front(), holder.Children.back()); // the holder's animations move its first child

    const WeaponKind kind = WeaponKindOf(item);
    // The pack becomes the detonator model's first child, which ShowModel and GetFirstPersonWeapon
    // rely on.
    if (kind == WeaponKind::Detonator) NewModel(player, "ExpPack", model).AmmoType = item.AmmoType;
    if (kWeaponFiles[FilesOf(kind)].HasMovingParts) AddAnimation(model, LoadWeaponAnimations().Model[FilesOf(kind)]);
}

// Sets Phase, and ends a timed weapon state that has run out.
Motion AdvanceMotion(Player& player) {
    constexpr float kSwayPerTick = 1.0f / 72;
    // Every state but Ready and Engaged runs against WeaponStateTime: 10 ticks into a time of 40
    // gives a Phase of 0.25. Once the time is up, Switching becomes Ready and Arming becomes
    // Engaged; the zoom states are left as they are.
    if (player.WeaponState != WeaponState::Ready && player.WeaponState != WeaponState::Engaged) {
        const auto elapsed = static_cast<float>(gPacketCounter - player.WeaponStateTick);
        if (elapsed < player.WeaponStateTime) {
            // Forgets the last shot, so that its motion does not resume after the change.
            player.LastShot = 0;
            player.Phase = elapsed / player.WeaponStateTime;
            return kChange;
        }
        if (player.WeaponState == WeaponState::Switching) player.WeaponState = WeaponState::Ready;
        if (player.WeaponState == WeaponState::Arming) player.WeaponState = WeaponState::Engaged;
    }
    // A shot fired in this very tick does not show yet. With an interval of 20, five ticks after
    // the shot Phase is 0.25, and from 20 on the weapon is at rest again.
    if (const int sinceShot = gPacketCounter - player.LastShot; sinceShot > 0 && sinceShot < player.FireInterval) {
        player.Phase = static_cast<float>(sinceShot) / static_cast<float>(player.FireInterval);
        return kShot;
    }
    // The sway grows with the body's drive: a drive of 1 takes 72 ticks for a full cycle, and a
    // standing character's weapon keeps still.
    player.Phase += BodyOf(player).Drive * kSwayPerTick;
    return kRest;
}

// Morph leaves a mesh alone unless it was drawn in the last frame, but always poses the collision mesh. Standing in
// for that, the model is right in its very first frame.
void MorphModel(Project& model, float time) {
    Object* collisionMesh = std::exchange(model.CollisionObject, model.Large());
    Morph(model, 0, time, 1);
    model.CollisionObject = collisionMesh;
}

void ShowModel(Player& player, Project& item, Project& model) {
    const bool shown = IsLocalPlayer(player) && !IsItemSelecting(player) && !IsSwimState(player.Lower.CurState);
    shown ? ShowProjectTree(model) : HideProjectTree(model);
    if (WeaponKindOf(item) != WeaponKind::Detonator) return;

    const bool out = IsDetonatorOut(player);
    // Happens for every player, local or not: the detonator in the hand is drawn only while it is
    // out.
    SetDrawn(item, out);
    // ShowProjectTree has shown both detonator and pack. One must go: the pack while the detonator
    // is out, otherwise the detonator itself.
    if (!model.Children.empty()) SetDrawn(out ? *model.Children[0] : model, false);
}

} // namespace

void AddFirstPersonAnimations(Project& holder) {
    for (const int id : LoadWeaponAnimations().Holder) AddAnimation(holder, id);
}

void UpdateFirstPersonWeapon(Player& player) {
    Project* item = HeldItem(player);
    // With empty hands the weapon states are not timed either, since AdvanceMotion is not reached.
    if (!item) return HideProjectTree(PartOf(player, kRedWeapon));
    if (PartOf(player, kRedWeapon).Dataindex != item->Dataindex) ReplaceModel(player, *item);

    Project& model = PartOf(player, kRedWeapon);
    model.AmmoType = item->AmmoType;
    GetWeaponLaunch(&BodyOf(player), model, nullptr); // for the fire interval

    const Motion motion = AdvanceMotion(player);
    const WeaponKind kind = WeaponKindOf(*item);
    const int files = kind == WeaponKind::Detonator && !IsDetonatorOut(player) ? kPackFiles : FilesOf(kind);
    // Finds the animation by the order of loading: a detonator being armed is 6 * 3 + 2 = 20, the
    // pack at rest 10 * 3 + 0 = 30.
    Morph(PartOf(player, kRedHolder), files * kMotionCount + motion, player.Phase, 1);
    // The model's own parts move only during a shot and otherwise stand at the start of their
    // animation.
    MorphModel(model, motion == kShot ? player.Phase : 0);
    ShowModel(player, *item, model);
}

Project* GetFirstPersonWeapon() {
    const Player* player = LocalPlayer();
    if (!IsFirstPersonView() || !player || IsCameraLocked() || !HeldItem(*player)) return nullptr;
    Project& model = PartOf(*player, kRedWeapon);
    if (model.Flags.Has(ProjectFlag::Drawn)) return &model;
    // While the pack is in hand the detonator model is hidden and only its child is drawn, so the
    // child is the weapon to render.
    const bool showsChild = !model.Children.empty() && model.Children[0]->Flags.Has(ProjectFlag::Drawn);
    return showsChild ? model.Children[0] : nullptr;
}
