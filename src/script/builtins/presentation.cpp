// Built-ins for what the player hears and is shown: sounds, dialogue, the camera, the briefing and the map.
#include "actors/persons/ground_contact.h"
#include "base/fatal.h"
#include "base/text.h"
#include "game/interface/briefing/camera_lock.h"
#include "game/interface/briefing/mission_map.h"
#include "game/interface/dialogue/dialogue.h"
#include "game/session/players.h"
#include "platform/media/cut_scene.h"
#include "platform/media/sound.h"
#include "script/builtins/handlers.h"
#include "world/hierarchy.h"
#include "world/views.h"

#include <cstdio>

namespace {

// "STEP" becomes "SOUNDS\FX\STEP.WAV". Starting and stopping both build the path here, so that
// StopFX is given the same name that PlayFX got.
std::string EffectPath(Text name) { return Format("SOUNDS\\FX\\%s.WAV", name); }

// Puts the camera at the player's body. The remembered LandFace belongs to the place it left, so
// it is cleared along with the move.
void MoveCameraTo(const Player& player) {
    SetProjectPosition(Camera(), WorldPositionOf(BodyOf(player)));
    Camera().LandFace = nullptr;
    ResetViewNormal();
}

} // namespace

void ZOLPlayFX(ProjectOrOwn project, Text name, float volume, float range, bool loop) {
    PlayFX(EffectPath(name), project, volume, range, loop ? SoundFlag::Looping : SoundFlags());
}

void ZOLStopFX(ProjectOrOwn project, Text name) { StopFX(EffectPath(name), project); }

void ZOLSetGroundSounds(Text land, Text objects) { SetGroundSounds(EffectPath(land), EffectPath(objects)); }

void ZOLPlayDlg(Text name, ProjectOrOwn speaker, AnyNumber, float volume, float range, Result zero) {
    std::printf("ZOLPlayDLG(%s)\n", name);
    // A dead speaker says nothing. A project without an owner has no health to check and may
    // always speak.
    if (speaker->Owner && speaker->Owner->Health <= 0) return;
    // The queue may return no line; then there is nothing to set volume, range and project on, and
    // the script still gets its 0.
    if (Dlg* line = QueueDialogue(name, speaker->Owner)) {
        line->Project = &speaker.Referred;
        line->Volume = volume;
        line->Range = range;
    }
    zero.Set(0);
}

void ZOLStopDlg(AnyNumber, Text) { CloseSpeechBox(); }

void ZOLSetViewMode(ScriptView view, float pitch, float yaw, float distance) {
    // Without players there is no body to look at, hence the fatal error before any view is
    // touched.
    if (nPlayers() == 0) {
        FatalError("ZOLSetViewMode() must be called in PrepareWorld() in script or after red has been created!");
    }
    // The move comes before the switch, so that the chosen view starts from the player. The normal
    // view skips it, as does a game without a local player.
    if (view != ScriptView::Normal && LocalPlayer()) MoveCameraTo(*LocalPlayer());
    switch (view) {
    case ScriptView::Normal: SetViewNormal(); break;
    case ScriptView::Orbit: SetViewOrbit(); break;
    case ScriptView::FlyBy: SetViewFlyBy(); break;
    case ScriptView::ChaseBehind: SetViewChaseBehind(); break;
    default: FatalError("ZOLSetViewMode(%d) unknown viewmode", static_cast<int>(view));
    }
    // Runs after the switch for every valid mode, the normal one included, so the angles and
    // distance are handed on whichever view was chosen.
    SetOrbitView(pitch, yaw, distance);
}

void ZOLLockCameraOnObj(Text name, float distance, float yaw, float pitch, float seconds) {
    // The lock is counted in ticks, so the seconds are converted once, and the log line shows the
    // value that is really used.
    const int ticks = SecondsToTicks(seconds);
    std::printf("LockCameraOnObj: %s %f %f %f %d\n", name, distance, yaw, pitch, ticks);
    StartCameraLock(name, ticks, {distance, yaw, pitch});
}

void ZOLShowCutscene(Text name) { PlayCutSceneNamed(name); }

void ZOLAddBriefing(Text text, Text name, float distance, float yaw, float pitch, int kind) {
    std::printf("AddBreifing: %s %s %f %f %f %d\n", text, name, distance, yaw, pitch, kind);
    AddBriefing(text, name, {distance, yaw, pitch}, kind);
}

void ZOLAddMapObject(Text name, int kind) {
    // That kind is refused because a map object brings neither a text nor a camera position, while
    // it goes through the same AddBriefing as the shots do.
    if (kind == kBriefingShot) FatalError("Parameter action == 0 in ZOLAddMapObject");
    std::printf("ZOLAddMapObject: %s %d\n", name, kind);
    AddBriefing("", name, {}, kind);
}

void ZOLDoneObjective(int objective, int withEarlier) {
    std::printf("ZOLDoneObjective: %d %d\n", objective, withEarlier);
    // Any number but 0 counts as yes for the earlier objectives.
    MarkObjectiveDone(objective, withEarlier != 0);
}

void ZOLUseMapNumber(int number) {
    UseMapNumber(number);
    std::printf("ZOLUseMapNumber(%d)\n", number);
}
