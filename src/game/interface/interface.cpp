/*
 * Picks what to draw over the world each frame, and sets the dialogue and panels up anew when play
 * or a briefing starts. InitInterface has to come before the three Start functions, which are
 * fatal without an interface. DrawInterface itself goes by the state of the session, the
 * debriefing and the briefing, and does not look at gMode.
 */
#include "game/interface/interface.h"

#include "base/fatal.h"
#include "game/flow/level.h"
#include "game/interface/bars.h"
#include "game/interface/briefing/briefing.h"
#include "game/interface/briefing/mission_map.h"
#include "game/interface/panels/dialogue_boxes.h"
#include "game/interface/panels/result_panels.h"
#include "game/interface/panels/score_tables.h"
#include "game/interface/results/text_screens.h"
#include "game/interface/sights.h"
#include "game/session/players.h"
#include "game/session/session.h"

bool CameraLockActive = false;

namespace {

InterfaceMode gMode = InterfaceMode::Off;

void DrawPanels(std::initializer_list<PanelId> panels) {
    for (const PanelId id : panels) DrawPanel(id);
}

void DrawIngamePanels() {
    WatchSubtitlesOption();
    DrawPanels({PanelId::AltitudeWarning, PanelId::FuelWarning, PanelId::Health, PanelId::VehicleStance, PanelId::Ammo,
                PanelId::SecondaryAmmo, PanelId::DialogueBox});
}

void DrawBriefingPanels() {
    WatchSubtitlesOption();
    DrawPanels({PanelId::TextBox, PanelId::TextScreen});
}

void DrawPlayInterface() {
    // Comes before the check for a player, so the tables show without one.
    if (ScoreTableKeyHeld) DrawScoreTables();
    if (!LocalPlayer()) return;
    DrawItemBar();
    DrawWeaponBar();
    StepSniperZoom();
    // A dead player keeps the bars, and the zoom goes on being stepped, but sights and panels are
    // gone.
    if (LocalPlayer()->Health <= 0) return;
    DrawSights();
    DrawIngamePanels();
}

void StartSpeech(InterfaceMode mode) {
    CleanUpDialogue();
    // Replaces any window of an earlier speech, pages and all, once the queue is empty.
    InitTextWindow("", kSpeechWindow);
    gMode = mode;
}

} // namespace

void InitInterface() { CreateInterface(); }

void DrawInterface() {
    if (SessionStopped()) DisplayStringCentred(SessionStopText(), ScreenWidth / 2, ScreenHeight / 2);

    // The first state that holds wins. A respawn rules out the results and the briefing, which
    // leaves the map or the play view.
    if (!RespawnMode && GetDebriefMode() != DebriefMode::None) {
        DrawTextScreens();
    } else if (!RespawnMode && IsBriefingRunning()) {
        DrawBriefingPanels();
    } else if (InterfaceOnlyMode) {
        DrawMissionMap();
    } else {
        DrawPlayInterface();
    }
}

void DrawResultPanels() { DrawPanels({PanelId::TextScreen, PanelId::ResultBanner}); }

void StartIngameInterface() {
    if (!InterfaceExists()) FatalError("Interface at ingame hasn't been started Yet");
    StartSpeech(InterfaceMode::InGame);
    ResetPanel(PanelId::DialogueBox);
}

void StartBriefingInterface() {
    if (!InterfaceExists()) FatalError("Interface at briefing init hasn't been started yet");
    StartSpeech(InterfaceMode::Briefing);
    ResetTextScreenPanel();
}

void StartPreBriefingInterface() {
    if (!InterfaceExists()) FatalError("Interface not inited for Pre Briefing");
    CleanUpDialogue();
    ResetResultBannerPanel();
    ResetTextScreenPanel();
}

void StopInterface() { gMode = InterfaceMode::Off; }
InterfaceMode GetInterfaceMode() { return gMode; }
