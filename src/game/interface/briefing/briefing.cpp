/*
 * Shows the mission's text pages and then flies the camera from entry to entry, queueing the line
 * of an entry on arrival. Both parts block in loops of their own that draw frames until they are
 * done or Escape is pressed. In the flight a single FlyThrough is stepped once a frame, and the
 * closing of the text box, real or assumed, sends it to the next entry. What is hidden for the
 * flight is kept in a list and shown again from it, so the two steps belong together.
 */
#include "game/interface/briefing/briefing.h"

#include "actors/effects/scenery.h"
#include "game/interface/briefing/briefing_camera.h"
#include "game/interface/briefing/entries.h"
#include "game/interface/interface.h"
#include "game/interface/panels/dialogue_boxes.h"
#include "game/interface/results/text_screens.h"
#include "game/session/players.h"
#include "game/session/session.h"
#include "platform/media/keyboard.h"
#include "platform/media/sound.h"
#include "world/hierarchy.h"
#include "world/land_view.h"
#include "world/object_database.h"
#include "world/world_frame.h"

#include <algorithm>
#include <cstdio>

namespace {

// Set for the flight alone, so IsBriefingRunning is false while the text pages are up.
bool gFlyingThrough = false;

// --- The mission's text

void ShowMissionPages() {
    SetDebriefMode(DebriefMode::PreBriefing);
    StartPreBriefingInterface();
    std::printf("Start Pre Briefing\n");

    bool spaceArmed = true;
    while (GetDebriefMode() != DebriefMode::None) {
        AwaitTextScreenFrame();
        // One press turns one page: a held key stays unarmed until it has been seen up.
        if (!KeyDown(Key::Space)) spaceArmed = true;
        UpdateWorldFrame();
        if (KeyDown(Key::Space) && spaceArmed && GetTextHandler()) {
            // Waiting for the release keeps the press that ends the pages from counting as a skip
            // in the flight.
            if (!SetUpNextScreenText(GetTextHandler())) return WaitForRelease(Key::Space);
            spaceArmed = false;
        }
        // A key still down would end the flight at once, since that loop runs until Escape is
        // pressed.
        if (KeyDown(Key::Escape)) return WaitForRelease(Key::Escape);
    }
}

// --- What the fly-through does not give away

bool IsLandmark(const Player& player) {
    using enum ActorType;
    constexpr ActorType kLandmarks[] = {Train,  WoodBoat, Submarine, Target,  AcCarrier,   Battleship,
                                        STrain, TorpBoat, BunkerS,   BunkerL, BattleshipA, BattleshipG};
    return std::ranges::find(kLandmarks, player.Type) != std::end(kLandmarks);
}

bool IsClutter(const Project& project) {
    // Looked up once, on the first call. An empty optional among them matches no project.
    static const std::optional<int> poles[] = {FindDataIndex("pole1"), FindDataIndex("pole2"), FindDataIndex("pole3"),
                                               FindDataIndex("poled")};
    return std::ranges::find(poles, project.Dataindex) != std::end(poles) || project.HitCallback == ToppleSceneryHit ||
           (project.Flags.Has(ProjectFlag::WorldItem) && !project.Mother);
}

void NoteDrawnInTree(Project& project, std::vector<Project*>& drawn) {
    if (project.Flags.Has(ProjectFlag::Drawn)) drawn.push_back(&project);
    for (Project* child : project.Children) NoteDrawnInTree(*child, drawn);
}

// Returns what it hid, so that parts that were out of sight before do not show up afterwards.
std::vector<Project*> HideForBriefing() {
    std::vector<Project*> hidden;
    ForEachOrderedPlayer([&](const Player& player) {
        if (!player.Flags.Has(PlayerFlag::ComputerDriven) || IsLandmark(player)) return;
        // A project can be listed twice, as a part and below another part, which does no harm
        // because the flag is just cleared and set.
        for (const int part : PartIndices(player)) NoteDrawnInTree(*Pro[part], hidden);
    });
    ForEachActiveProject([&](Project& project) {
        if (project.Flags.Has(ProjectFlag::Drawn) && IsClutter(project)) hidden.push_back(&project);
    });
    for (Project* project : hidden) ClearFlags(*project, ProjectFlag::Drawn);
    return hidden;
}

void ShowAfterBriefing(const std::vector<Project*>& hidden) {
    for (Project* project : hidden) SetFlags(*project, ProjectFlag::Drawn);
}

// --- The fly-through

struct FlyThrough {
    std::optional<size_t> Entry;
    Vec3 LookAt;
    bool SpaceArmed = true;
    bool SkipRequested = false;
    // The text box as the fly-through sees it. Each closing is to be noticed only once.
    bool DialogueBoxBusy = false;
    // True from the start, so the first step moves on and gives Entry a value before it is read.
    bool DialogueBoxClosed = true;
    bool DialogueClosedArmed = false;
};

void PollDialogueBox(FlyThrough& flight) {
    const BoxState state = GetPanelState(PanelId::TextBox);
    flight.DialogueBoxBusy = state != BoxState::Idle;
    if (state != BoxState::Close || !flight.DialogueClosedArmed) return;
    flight.DialogueBoxClosed = true;
    flight.DialogueClosedArmed = false;
}

void CountBoxAsClosed(FlyThrough& flight) {
    flight.DialogueBoxBusy = flight.DialogueClosedArmed = false;
    flight.DialogueBoxClosed = true;
}

void ArmDialogueClosed(FlyThrough& flight) {
    flight.DialogueBoxClosed = false;
    flight.DialogueClosedArmed = true;
}

void WatchSkipKey(FlyThrough& flight) {
    if (!KeyDown(Key::Space)) {
        flight.SpaceArmed = true;
    } else if (flight.SpaceArmed) {
        // A press made while the camera is still travelling is kept until a text box is up. MoveOn
        // then drops the request and unarms the key, so holding Space skips one entry.
        flight.SkipRequested = true;
    }
    if (flight.SkipRequested && flight.DialogueBoxBusy) CountBoxAsClosed(flight);
}

// Passes over the map objects that have nothing to say, and starts again after the last entry.
size_t EntryAfter(size_t entry) {
    const std::span<const BriefingEntry> entries = BriefingEntries();
    // After the last entry the result is 0, whatever its kind or text: in a list of five, 4 leads
    // to 0.
    while (++entry < entries.size()) {
        if (entries[entry].Kind == kBriefingShot || !entries[entry].Text.empty()) return entry;
    }
    return 0;
}

void MoveOn(FlyThrough& flight) {
    ArmDialogueClosed(flight);
    CloseDialogueBox();
    flight.Entry = flight.Entry ? EntryAfter(*flight.Entry) : 0;
    if (flight.SkipRequested) flight.SkipRequested = flight.SpaceArmed = false;
}

void StartBriefingLine(FlyThrough& flight, const BriefingEntry& entry) {
    if (entry.Text.empty()) {
        // With no box to wait for, the next step moves on.
        CountBoxAsClosed(flight);
    } else {
        QueueDialogueForPlayer(entry.Text);
    }
}

void MoveCamera(FlyThrough& flight, Vec3 target, Vec3 offset, bool jump) {
    constexpr Vec3 kAimOffset{0, 1, 0};
    constexpr float kCameraSpeed = 1, kAimSpeed = 1.5f;
    Vec3& position = Camera().Position.R;
    if (jump) {
        position = target + offset;
        Camera().LandFace = nullptr;
        flight.LookAt = target + kAimOffset;
    } else {
        position = FlyBriefingCamera(target, offset, position - target, kCameraSpeed);
        flight.LookAt = FlyBriefingCamera(target, kAimOffset, flight.LookAt - target, kAimSpeed);
    }
    AimBriefingCamera(flight.LookAt);
}

void StepFlyThrough(FlyThrough& flight) {
    PollDialogueBox(flight);
    WatchSkipKey(flight);
    // Both are read before MoveOn, which sets Entry and clears DialogueBoxClosed. The first entry
    // makes the camera jump, the later ones let it glide.
    const bool first = !flight.Entry, movesOn = flight.DialogueBoxClosed;
    if (movesOn) MoveOn(flight);

    const BriefingEntry& entry = BriefingEntries()[*flight.Entry];
    const Project* subject = FindBriefingTarget(entry.Name);
    if (!subject) return;
    const Vec3 target = WorldPositionOf(*subject);
    // A stand of distance 20 counts as reached below 31 units.
    const bool arrived = Distance(Camera().Position.R, target) < 1.5f * entry.Stand.Distance + 1;
    // Not in the step that moved on, so the box's state is polled afresh before a new line is
    // queued.
    if (arrived && !movesOn && !flight.DialogueBoxBusy) StartBriefingLine(flight, entry);
    MoveCamera(flight, target, OffsetOf(entry.Stand), first);
}

void DrawBriefingFrame() {
    AddAllLandFaces();
    UpdateWorldFrame();
}

void FlyUntilEscape() {
    // The list is tested too, because the first step already takes entry 0 from it.
    for (FlyThrough flight; !KeyDown(Key::Escape) && !BriefingEntries().empty();) {
        ReadKeysAndPump();
        StepFlyThrough(flight);
        DrawBriefingFrame();
    }
    WaitForRelease(Key::Escape);
}

void ShowFlyThrough() {
    SetDebriefMode(DebriefMode::None);
    std::printf("InitBriefing\n");
    StartBriefingInterface();
    SoundUpdateHold = false;
    const std::vector<Project*> hidden = HideForBriefing();

    gFlyingThrough = true;
    FlyUntilEscape();
    gFlyingThrough = false;

    CloseDialogueBox();
    CleanUpDialogue();
    StopInterface();
    SoundUpdateHold = true;
    ResetViewFaces();
    Camera().LandFace = nullptr;
    ShowAfterBriefing(hidden);
}

} // namespace

void DoBriefing() {
    FreezeTime();
    SyncDialogueFlag();
    ShowMissionPages();
    ShowFlyThrough();
    // Ticks counted so far are dropped, so the level goes on from 0.
    gPacketCounter = 0;
    std::printf("DoBriefing finished!\n");
}

bool IsBriefingRunning() { return gFlyingThrough; }
