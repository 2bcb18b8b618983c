/*
 * Takes over the display for full-screen videos and gives it back afterwards. Each file is opened
 * before the display is claimed, so a missing one causes no change of mode. RunVideo then
 * alternates between window messages, decoding and presenting until a skip key, a quit message or
 * the last frame. A video shown during play runs between SuspendGame and ResumeGame, while the
 * intro keeps one display open across its files.
 */
#include "platform/media/cut_scene.h"

#include "base/text.h"
#include "game/flow/menu_state.h"
#include "game/interface/dialogue/dialogue.h"
#include "game/session/session.h"
#include "host/clock.h"
#include "host/smacker.h"
#include "host/window.h"
#include "platform/media/cd_audio.h"
#include "platform/media/cut_scene_display.h"
#include "platform/media/keyboard.h"
#include "platform/media/sound.h"
#include "platform/media/subtitles.h"
#include "platform/render/back_end.h"
#include "platform/render/render_funcs.h"
#include "platform/shell/main_window.h"
#include "platform/shell/system_info.h"
#include "platform/shell/timer.h"

#include <cstdio>

namespace {

using host::Smack;

constexpr const char* kInitBanner = "--------------------INIT PART----------------------------";
constexpr const char* kRunBanner = "--------------------RUN TIME PART----------------------------";
constexpr const char* kCloseBanner = "--------------------DESTRUCTOR PART----------------------------";
constexpr const char* kEndBanner = "--------------------END-------------------------------";

// What does not fit the screen is cut off at the right and at the bottom.
host::Rect CenterCutScene(const Smack& video) {
    std::printf("Smack w=%d , h=%d\n", video.Width(), video.Height());
    // A 320 x 200 video gets left 160 and top 140, so its place runs from 160,140 to 480,340. An
    // 800 x 600 one is limited to 640 x 480 at 0,0.
    const int width = std::min(video.Width(), kCutSceneWidth), height = std::min(video.Height(), kCutSceneHeight);
    const int left = (kCutSceneWidth - width) / 2, top = (kCutSceneHeight - height) / 2;
    return {left, top, left + width, top + height};
}

// Clearing needs all three surfaces, so it waits for full success. Whatever a failed start has
// made is released here, and callers just return on false.
bool OpenDisplay() {
    const bool opened = InitCutSceneDirectDraw();
    opened ? ClearCutSceneSurfaces() : ReleaseCutSceneDirectDraw();
    return opened;
}

// True when that was the last frame, which is never shown.
bool DecodeCutSceneFrame(Smack& video) {
    if (video.NewPalette()) SetCutScenePalette(video.Palette());
    host::PixelView pixels;
    // The video does not advance when the lock fails, so the next round tries the same frame
    // again.
    if (!LockCutSceneFrame(pixels)) return false;
    video.DoFrame(pixels);
    UnlockCutSceneFrame();
    // Frames count from 0: of 100 frames, number 99 ends the video.
    if (video.FrameNum() + 1 == video.Frames()) return true;
    video.NextFrame();
    return false;
}

bool SkipKeyDown() {
    ReadKeyboard();
    return KeyDown(Key::Space) || KeyDown(Key::Escape) || KeyDown(Key::Enter);
}

void RunVideo(Smack& video, const host::Rect& place, Subtitles subtitles) {
    constexpr double kPauseWithoutFocus = 0.02;
    std::puts(kRunBanner);
    while (!SkipKeyDown()) {
        // Waiting messages go first, one a round, with the keys read again before each. A frame
        // gets its turn once the queue is empty and the window has the focus.
        if (const std::optional<host::Message> message = host::PeekMessage()) {
            if (message->Id == host::MessageId::Quit) break;
            host::DispatchMessage(*message);
        } else if (!host::HasFocus()) {
            host::Sleep(kPauseWithoutFocus);
        } else if (!video.Wait()) {
            if (DecodeCutSceneFrame(video)) break;
            PresentCutSceneFrame(place, subtitles.TextAt(GetTime()));
        }
    }
    // The key that ended the video is not meant for what follows.
    while (SkipKeyDown()) {
    }
}

void ReleaseCutScene() {
    std::puts(kCloseBanner);
    ReleaseCutSceneDirectDraw();
    std::puts(kEndBanner);
}

// One video of the first level comes in several languages.
std::string_view LanguageVariant(std::string_view name) {
    constexpr std::string_view kVariants[] = {"m1c4sp.smk", "m1c4it.smk", "m1c4fr.smk", "m1c4ty.smk"};
    constexpr int kFirstVariantLanguage = 2;
    // Languages 2 to 5 pick entries 0 to 3. Language 1 gives -1 and 6 gives 4, and both keep the
    // plain name.
    const int variant = Options.LangInx - kFirstVariantLanguage;
    const bool varies = CurrentLevel == 1 && EqualsNoCase(name, "m1c4.smk");
    return varies && variant >= 0 && variant < std::ssize(kVariants) ? kVariants[variant] : name;
}

void SuspendGame() {
    constexpr double kSettleTime = 1;
    MuteAllChannels();
    if (RenderFuncs.SuspendFunc) RenderFuncs.SuspendFunc();
    FreezeTime();
    StopCD();
    host::Sleep(kSettleTime);
    SetSoundExclusive(false);
    // ResumeGame tests the same SuspendFunc before it waits for the thaw, so the two conditions
    // must stay alike.
    if (RenderFuncs.SuspendFunc) FreezeDirectDraw();
}

// UnfreezeDirectDraw can fail for a while, so messages are pumped between attempts. ResumeFunc
// follows once the display is back, and the clock restarts after it.
void ResumeGame() {
    while (RenderFuncs.SuspendFunc && !UnfreezeDirectDraw()) PumpMessages();
    if (RenderFuncs.ResumeFunc) RenderFuncs.ResumeFunc();
    UnfreezeTime();
    SetSoundExclusive(true);
    // Level 1 gets track 2. PlayCDTrack ignores a request while a track plays, so this relies on
    // the StopCD in SuspendGame.
    PlayCDTrack(static_cast<uint8_t>(CurrentLevel + 1));
}

} // namespace

std::string CutScenePath(std::string_view name) { return GetInstallPath() + "\\cutscn\\" + std::string(name); }

void PlayCutScene(std::string_view subtitles, const std::string& path) {
    std::puts(kInitBanner);
    const std::unique_ptr<Smack> video = Smack::Open(path, GetDirectSound());
    if (!video) {
        std::printf("Smack not found\n");
        return;
    }
    const host::Rect place = CenterCutScene(*video);
    if (!OpenDisplay()) return;
    RunVideo(*video, place, Subtitles(subtitles));
    ReleaseCutScene();
}

void PlayIntroVideos(std::span<const std::string> paths) {
    std::puts(kInitBanner);
    bool hasDisplay = false;
    for (const std::string& path : paths) {
        const std::unique_ptr<Smack> video = Smack::Open(path, GetDirectSound());
        if (!video) {
            std::printf("Smack %s not found\n", path.c_str());
            continue;
        }
        const host::Rect place = CenterCutScene(*video);
        // The first file that opens claims the display, and later ones find it ready.
        if (!hasDisplay && !OpenDisplay()) return;
        hasDisplay = true;
        RunVideo(*video, place, Subtitles({}));
        ClearCutSceneSurfaces();
    }
    ReleaseCutScene();
}

void ShowInternalCutScene(std::string_view name) {
    std::printf("ShowInternalCutScene: %s\n", std::string(name).c_str());
    // A script's tick may run behind the menu, where the screen is not the game's to give.
    if (!host::OnMainThread()) return;
    SuspendGame();
    name = LanguageVariant(name);
    // The name is already the language variant's here, so each variant has subtitles of its own. A
    // null text becomes an empty one, since a string_view must not be built from a null pointer.
    const char* subtitles = Options.TextDisplay ? GetDialogueText(name) : nullptr;
    PlayCutScene(subtitles ? subtitles : "", CutScenePath(name));
    ResumeGame();
}
