/*
 * Puts skis, a gas mask and team colours on the player character's parts. Whether something is
 * worn is read from the parts themselves: a drawn left ski, a second child of the torso, a
 * KeepsObjects flag. PutOnSkis and TakeOffSkis switch animation and sound, while AlignSkis has to
 * run each tick on skis to set the contact kind and lay them along the ground.
 */
#include "actors/persons/red_gear.h"

#include "actors/persons/bodies.h"
#include "actors/persons/ground_contact.h"
#include "actors/persons/red.h"
#include "actors/persons/state_machine.h"
#include "game/flow/restart.h"
#include "game/session/players.h"
#include "game/session/teams.h"
#include "platform/media/sound.h"
#include "world/faces.h"
#include "world/views.h"

#include <algorithm>

namespace {

constexpr std::string_view kSkiSound = "SOUNDS\\FX\\cskidown.wav";
constexpr RedPart kSkis[] = {kRedLeftSki, kRedRightSki};

void SetSkis(Player& player, bool on) {
    RestartBothChannels(player, on ? kSki : kStand);
    for (const RedPart ski : kSkis) SetDrawn(PartOf(player, ski), on);
}

// The torso's first child is the hand.
Project* WornGasMask(const Player& player) {
    const auto& carried = PartOf(player, kRedTorso).Children;
    return carried.size() > 1 ? carried[1] : nullptr;
}

} // namespace

bool IsOnSkis(const Player& player) { return PartOf(player, kRedLeftSki).Flags.Has(ProjectFlag::Drawn); }

void PutOnSkis(Player& player) {
    PlayFX(kSkiSound, BodyOf(player), 0.7f, 0.3f, SoundFlag::Looping);
    SetSkis(player, true);
}

void TakeOffSkis(Player& player) {
    SetSkis(player, false);
    Project& body = BodyOf(player);
    // AlignSkis gives the body a skier's contact kind each tick, so the walker's values have to be
    // put back here, or the body would go on rolling.
    body.DragAlong = body.DragAcross = kWalkerDrag;
    body.ContactKind = kWalkerContact;
    StopSkiSound(body);
}

void StopSkiSound(Project& body) { StopFX(kSkiSound, body); }

void AlignSkis(Player& player) {
    if (!IsOnSkis(player)) return;
    Project& body = BodyOf(player);
    // Nothing drives skis: only a slope sets them going.
    body.ContactKind = Contact::Rolls | Contact::SteeredBySpeed;
    for (const RedPart ski : kSkis) AlignToGroundFace(body, PartOf(player, ski));
}

void PutOnGasMask(Player& player) {
    player.Flags.Set(PlayerFlag::GasMask);
    // Any type gets the flag, but only this one gets the model, and a second call stops here
    // before it asks for another.
    if (player.Type != ActorType::Red || WornGasMask(player)) return;
    Project& mask = GetProject("gasmask");
    SetOwner(mask, &player);
    // Where it sits depends on the view, so it must touch nothing.
    ClearFlags(mask, kCollides | ProjectFlag::Rotating);
    AddChildToProject(PartOf(player, kRedTorso), mask);
}

void HideGasMask(Player& player) {
    if (Project* mask = WornGasMask(player)) SetDrawn(*mask, false);
}

void PlaceGasMask(Player& player) {
    constexpr Vec3 kFromTemple{0.95f, -0.35f, -0.27f};
    Project* mask = WornGasMask(player);
    const Project& torso = PartOf(player, kRedTorso);
    const Object* mesh = torso.Large();
    if (!mask || !mesh || mesh->Vertices.empty() || (IsLocalPlayer(player) && IsFirstPersonView())) {
        return HideGasMask(player);
    }
    // The axes come first, because the second LocalToWorld below turns the offset by the mask's
    // own axes, which already need the half turn.
    CopyAxes(*mask, torso);
    TurnAboutUp(*mask, kPi);
    mask->Position.R = LocalToWorld(torso, mesh->Vertices[0]->R) + LocalToWorld(*mask, kFromTemple);
    SetDrawn(*mask, true);
}

void SetTeamUniform(const Player& player, Project& part) {
    if (!IsTeamGame() || part.Flags.Has(ProjectFlag::KeepsObjects)) return;
    // The two teams', and the one that the meshes come with.
    static const TextureHandle uniforms[] = {RequestTexture("russian.tga", false), RequestTexture("allied.tga", false),
                                             RequestTexture("kaka7.tga", false)};
    SetFlags(part, ProjectFlag::KeepsObjects);
    ForEachFace(part, [&](Face& face) {
        // The team number is the index, so it has to lie within the list. Faces with a texture
        // outside the list keep it.
        if (std::ranges::count(uniforms, face.Texture)) face.Texture = uniforms[TeamOf(player)];
    });
}
