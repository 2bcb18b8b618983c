/*
 * Starts the renderer that the loaded options ask for, sets the volumes, and decides after the
 * in-game menu whether a new process is needed. SetOptions may correct Options itself, so later
 * readers and saves see the corrected values. RememberVideoOptions must run before the menu
 * changes Options, because RestartIfVideoChanged compares with that copy.
 */
#include "game/flow/options.h"

#include "base/fatal.h"
#include "game/flow/restart.h"
#include "game/flow/saved_game.h"
#include "platform/media/cd_audio.h"
#include "platform/media/sound.h"
#include "platform/render/back_end.h"
#include "world/screen.h"

#include <cstdio>

namespace {

VideoOptions RememberedVideo;

// A board of this kind is driven through Glide whatever the options say.
void ForceGlide() {
    Options.Renderer = RendererKind::Glide;
    // These widths keep their height; any other, such as 800, becomes 640 by 480.
    if (Options.ScreenResX == 640 || Options.ScreenResX == 512) return;
    Options.ScreenResX = 640;
    Options.ScreenResY = 480;
}

void StartDirect3D() {
    D3DUseHW = Options.Renderer != RendererKind::Direct3DSoftware;
    std::printf("SetOptions(): Use %s renderer.\n", D3DUseHW ? "hardware" : "software");
    VideoCard = Options.VideoCard;
    SetScreenMode(Options.ScreenResX, Options.ScreenResY, Options.BPP);
    if (!InitD3D()) FatalError("InitD3D fails");
}

} // namespace

void SetOptions() {
    if (Options.Renderer != RendererKind::Glide && IsGlideSst96Board()) ForceGlide();
    const bool glide = Options.Renderer == RendererKind::Glide;
    if (glide) Options.BPP = 16;
    std::printf("SetOptions() ScreenResX=%d ScreenResY=%d BPP=%d\n", Options.ScreenResX, Options.ScreenResY,
                Options.BPP);
    glide ? Init3dfx() : StartDirect3D();
    ApplyVolumeOptions();
    std::printf("IR_OPTIONSMENU->DetailLevel=%d\n", Options.DetailLevel);
}

void ApplyVolumeOptions() {
    constexpr float kLoudest = 255;
    SetCDLineVolume(Options.CDVolume / kLoudest);
    SetWaveLineVolume(Options.WaveVolume / kLoudest);
}

// Copies only the VideoOptions part, so a changed volume or effect level never causes a restart.
void RememberVideoOptions() { RememberedVideo = Options; }

void RestartIfVideoChanged() {
    // Comes before the return because this option needs no new process.
    SetMaxSoundChannels(Options.SoundChannels);
    if (NetModeWord.Any() || RememberedVideo == Options) return;
    // A game that cannot be saved, its player dead or its level over, starts afresh.
    RestartGame(SaveGame(kRestartSaveFile) ? MenuResult::ResumeAfterRestart : MenuResult::StartLevel);
}
