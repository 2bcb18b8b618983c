/*
 * Saves players with their parts, items, AI and scripts, and builds them again. LoadPlay creates a
 * new player of the saved type, which brings its own parts, then overwrites their state and swaps
 * them into the slots they had. Reading follows the order of writing field by field, so both sides
 * must change together. While saving, Counter holds a player's place in the file, and
 * MotherCounter that of its vehicle. Riders are reattached after the last player, since a vehicle
 * may come later in the file than its rider.
 */
#include "game/flow/saves/saved_players.h"

#include "actors/persons/states.h"
#include "base/fatal.h"
#include "game/flow/saves/records.h"
#include "game/flow/saves/teardown.h"
#include "game/interface/items.h"
#include "game/session/player_info.h"
#include "game/session/players.h"
#include "game/session/riding.h"
#include "script/ai/ai_list.h"
#include "script/ai/ai_saving.h"
#include "script/machine/instances.h"
#include "script/machine/machine.h"
#include "world/land_queries.h"
#include "world/landscape.h"
#include "world/object_database.h"

namespace {

constexpr int kMaxListedPlayers = 4096;
constexpr size_t kPartPadding = 3;
// A part is taken to come from this far above, so that its first tick finds the ground under it.
constexpr Vec3 kSettlingDrop{0, 5, 0};

// Saving and loading must answer alike, because the file does not say whether a list of items
// follows. The flags are passed in since SavePlayer may have cleared ComputerDriven in its copy
// only.
bool SavesItems(const Player& player, PlayerFlags flags) {
    return player.Hand != kNoProject && !flags.Has(PlayerFlag::ComputerDriven);
}

// --- Saving

void ProjectToSavePlayerPartInfo(ByteWriter& out, const Project& part, bool riding) {
    if (!part.IsActive()) FatalError("ProjectToSavePlayerPartInfo()");
    WritePose(out, part);
    WriteVectorRecord(out, part.Velocity, part.AngularVelocity);
    WriteVectorRecord(out, part.WorldPosition.R, part.WorldPosition.P);
    // A rider is loaded on foot and then takes its seat again.
    out.U32((riding ? part.SavedFlags : part.Flags).Raw());
    out.U32(part.SavedFlags.Raw());
    out.U8(part.AmmoType);
    // Fills AmmoType up to four bytes: 1 + 3.
    out.Zeros(kPartPadding);
    // A pointer means nothing in another process, so the face goes out as its number.
    out.I32(LandFaceNumber(part.LandFace));
}

void SavePlayer(ByteWriter& out, const Player& player) {
    if (static_cast<int>(player.Type) >= kActorTypeCount) FatalError("SavePlayer() type error");
    NewPlayerInfo info = PackNewPlayerInfo(player);
    // A script can take the AI out of an actor.
    if (!FindAI(player)) info.Flags.Clear(PlayerFlag::ComputerDriven);
    // This word is also part of the info record that follows. LoadPlay compares the two.
    out.U32(info.Flags.Raw());
    WriteNewPlayerInfo(out, info);
    out.I16(player.MaxHitPoints);
    out.U8(static_cast<uint8_t>(player.ArmourClass));
    out.F32(player.ArmourFactor);
    out.U16(player.Lower.CurState);
    out.F32(player.Lower.AnimSpeed);
    out.F32(player.Lower.AnimPos);
    out.U8(player.Lower.FadeCount);

    // Lets the loader check that a new player of this type has as many parts as the saved one.
    out.I32(player.nProjects);
    for (const int index : PartIndices(player)) {
        ProjectToSavePlayerPartInfo(out, *Pro[index], player.MotherCounter != kNoCounter);
    }
    if (SavesItems(player, info.Flags)) {
        out.U32(static_cast<uint32_t>(HeldItems(player).size()));
        for (const Project* item : HeldItems(player)) out.I32(item->Dataindex);
    }
    // The slots come after the parts and the items, as the loader moves the parts only when all of
    // these exist.
    for (const int index : PartIndices(player)) out.I32(index);

    if (info.Flags.Has(PlayerFlag::ComputerDriven)) SaveAIPlayerInfo(player, out);
    for (const int index : PartIndices(player)) SaveScriptState(*Pro[index], out);
}

// In the file players know each other by their places among the saved ones.
std::vector<Player*> NumberSavedPlayers() {
    std::vector<Player*> saved;
    for (Player* player = GetOrderedPlayers(); player; player = player->Next) {
        // A player that is not saved gets kNoCounter, so a rider whose vehicle is left out is
        // itself saved as being on foot.
        player->Counter = IsSavedPlayer(*player) ? static_cast<int>(saved.size()) : kNoCounter;
        if (IsSavedPlayer(*player)) saved.push_back(player);
    }
    // Needs a second pass: a vehicle may stand after its rider in the list, and its Counter must
    // be known by now.
    for (Player* player : saved) {
        const Player* vehicle = VehicleOf(*player);
        player->MotherCounter = vehicle ? static_cast<uint16_t>(vehicle->Counter) : kNoCounter;
        if (player->MotherCounter == player->Counter) FatalError("SaveAllPlayers() mother counter same");
    }
    return saved;
}

// --- Loading

// A computer player's record belongs to its AI.
Player& NewRecordFor(const NewPlayerInfo& info) {
    // Tested before the type, so a Red that the computer drives gets an AI's record too.
    if (info.Flags.Has(PlayerFlag::ComputerDriven)) return NewPlayerRecord();
    if (info.Type == ActorType::Red) return FetchPlayer(nPlayers());
    return FetchNotUsedPlayer(nNotUsedPlayers());
}

void LoadPlayerPartInfo(ByteReader& in, Project& part) {
    ReadPose(in, part);
    ReadVectorRecord(in, part.Velocity, part.AngularVelocity);
    // The saved P is passed over. With y growing downwards, a part at y 100 is taken to come from
    // y 95.
    part.WorldPosition = {ReadVectorRecord(in), part.Position.R - kSettlingDrop};
    part.Flags = ReadProjectFlags(in);
    part.SavedFlags = ProjectFlags::FromRaw(in.U32());
    // Parked, it gets these flags back.
    if (part.Owner->Flags.Has(PlayerFlag::Suspended)) part.SavedFlags.Set(ProjectFlag::Active);
    ClearFlags(part, ProjectFlag::PositionChanged);
    part.AmmoType = in.U8();
    in.Skip(kPartPadding);

    const int faceNumber = in.I32();
    part.LandFace = LandFaceByNumber(faceNumber);
    // A number without a face does not come back as the same number, which shows that the lookup
    // failed.
    if (faceNumber != LandFaceNumber(part.LandFace)) FatalError("LoadPlayer() LandFaceInx out of range");
}

void LoadArmourAndState(ByteReader& in, Player& player) {
    // None is a valid class as well, hence the + 1.
    constexpr size_t kArmourClasses = static_cast<size_t>(ArmourClass::None) + 1;
    player.MaxHitPoints = in.I16();
    player.ArmourClass = static_cast<ArmourClass>(in.CheckIndex(in.U8(), kArmourClasses, "armour class"));
    player.ArmourFactor = in.FiniteF32();
    // Initialisers in braces are evaluated from left to right, so the four reads keep the file's
    // order. Arguments of a function call would not guarantee that.
    player.Lower = {.CurState = static_cast<uint16_t>(in.CheckIndex(in.U16(), kStateCount, "animation state")),
                    .AnimSpeed = in.FiniteF32(),
                    .AnimPos = in.FiniteF32(),
                    .FadeCount = in.U8()};
}

// Items are not saved but made anew, and set themselves up in their scripts.
Project& NewItem(int dataindex) {
    // Loading runs with scripts disabled; passing false lets them run until the item is made.
    const ScopedScriptsDisabled withScripts(false);
    return GetProject(GetDataIndexName(dataindex));
}

void LoadItems(ByteReader& in, Player& player) {
    for (int count = in.Count(sizeof(int32_t)); count > 0; --count) {
        AddPlayerItem(player, NewItem(in.CheckIndex(in.I32(), OpenObjectsDat(), "item type")));
    }
}

// Swaps two slots of Pro. The players that own either project follow.
void CheckMovePlayerProject(int from, int to) {
    // With from 12 and to 30, an index of 12 becomes 30, 30 becomes 12, and 15 stays.
    const auto follow = [=](int& index) { index = index == from ? to : index == to ? from : index; };
    const auto update = [&](Player* owner) {
        if (!owner) return;
        for (int& index : std::span(owner->pProjects).first(owner->nProjects)) follow(index);
        follow(owner->Hand);
    };
    update(Pro[from]->Owner);
    // If one player owns both projects, a second pass would swap its numbers back.
    if (Pro[to]->Owner != Pro[from]->Owner) update(Pro[to]->Owner);
    SwapProjectSlots(from, to);
}

void MovePartsToSavedSlots(ByteReader& in, Player& player) {
    std::vector<int> saved(player.nProjects);
    for (int part = 0; part < player.nProjects; ++part) {
        const int slot = saved[part] = in.CheckIndex(in.I32(), Pro.size(), "part");
        in.Require(slot != 0 && !IsLandOrSky(*Pro[slot]), "a part takes the place of the camera or the land");
        if (!PartOf(player, part).IsActive()) {
            FatalError("LoadPlayer1(): Pro[Player->pProjects[%d]]=%d not active", part, player.pProjects[part]);
        }
        if (player.pProjects[part] != slot) CheckMovePlayerProject(player.pProjects[part], slot);
    }
    // A later swap can push out a part that was already placed. With parts in slots 5 and 9 and
    // the file naming 7 for both, the first moves to 7, the second swap sends it on to 9, and 9 !=
    // 7 is fatal.
    for (int part = 0; part < player.nProjects; ++part) {
        if (player.pProjects[part] != saved[part]) {
            FatalError("Player->pProjects[c]=%d != pProjects[c]=%d\n", player.pProjects[part], saved[part]);
        }
    }
}

Player& LoadPlay(ByteReader& in) {
    const uint32_t flagWord = in.U32();
    const NewPlayerInfo info = ReadNewPlayerInfo(in);
    Player& player = NewRecordFor(info);
    CreatePlayer(player, info.Type, info.StartPosition);
    // Some types only get their last parts a tick after their creation.
    RunNextTicksEvents();
    --gPacketCounter;
    in.Require(flagWord == info.Flags.Raw() && IsVehicle(player) == info.Flags.Has(PlayerFlag::Vehicle),
               "a player's flags do not fit it");

    LoadArmourAndState(in, player);
    UnpackNewPlayerInfo(player, info);
    if (player.MotherCounter == player.Counter) FatalError("LoadPlay() mother=%d is itself!", player.Counter);
    // Compared only now, as the events run above may have added the last parts.
    if (in.I32() != player.nProjects) FatalError("Saved player has differents nProjects");
    for (const int index : PartIndices(player)) LoadPlayerPartInfo(in, *Pro[index]);
    // An item may land in a slot that a part needs. The swap that follows then moves it away, and
    // Hand follows.
    if (SavesItems(player, info.Flags)) LoadItems(in, player);
    MovePartsToSavedSlots(in, player);

    if (player.MotherCounter == kNoCounter) {
        for (const int index : PartIndices(player)) PlaceShadow(*Pro[index]);
    }
    // The new player has come with the callbacks of a living one, so a body saved without health
    // loses its hit callback here. A vehicle keeps it.
    if (player.Health <= 0 && !IsVehicle(player)) BodyOf(player).HitCallback = nullptr;
    return player;
}

void CheckOwnership(const Player& player) {
    const int type = static_cast<int>(player.Type);
    for (int part = 0; part < player.nProjects; ++part) {
        const Project& project = PartOf(player, part);
        if (!project.IsActive()) {
            FatalError("LoadGame() Player->Type:%d Pro[pPlayer->pProjects[%d]]=%d not active", type, part,
                       project.ProInx);
        }
        if (project.Owner != &player) {
            FatalError("LoadGame() not same players Player->Type:%d Pro[pPlayer->pProjects[%d]]=%d not active", type,
                       part, project.ProInx);
        }
    }
    // Slot 0 belongs to the camera, so only a higher number can be a hand.
    if (player.Hand > 0 && Pro[player.Hand]->Owner != &player) {
        FatalError("LoadGame() hand not correct player. HandInx:%d player:%d", player.Hand, player.Counter);
    }
}

} // namespace

bool IsSavedPlayer(const Player& player) {
    // The count is tested first, because a player without parts has no body to look at.
    if (player.nProjects == 0 || !BodyOf(player).Owner) return false;
    return player.Health > 0 || player.Flags.Has(PlayerFlag::Vehicle | PlayerFlag::ReportsDeath);
}

void SaveAllPlayers(ByteWriter& out) {
    const std::vector<Player*> saved = NumberSavedPlayers();
    out.U32(static_cast<uint32_t>(saved.size()));
    for (const Player* player : saved) SavePlayer(out, *player);

    // The game goes on after a save, so everyone in the list, saved or not, gets a Counter by list
    // order again.
    int counter = 0;
    for (Player* player = GetOrderedPlayers(); player; player = player->Next) player->Counter = counter++;
}

void LoadAllPlayers(ByteReader& in) {
    for (int count = in.Count(kNewPlayerInfoSize); count > 0; --count) {
        Player& player = LoadPlay(in);
        // Reads the rest of the record that SavePlayer wrote: the AI, if there is one, then a
        // script state for each part. By now the parts are in their saved slots.
        if (player.Flags.Has(PlayerFlag::ComputerDriven)) LoadAIPlayerInfo(player, in);
        for (const int index : PartIndices(player)) RestoreScriptState(*Pro[index], in);
    }
    // No Red player at all is as fatal as two.
    if (nPlayers() != 1) FatalError("LoadAllPlayers() to many RED players");
    ReattachRiders();
}

void CheckLoadedPlayers() {
    int count = 0;
    for (const Player* player = GetOrderedPlayers(); player; player = player->Next) {
        // Stops the walk if the list has become a circle.
        if (++count > kMaxListedPlayers) FatalError("LoadGame() playerenumeration corrupted");
        CheckOwnership(*player);
    }
}
