#include "game/interface/results/text_screens.h"

#include "base/fatal.h"
#include "base/text.h"
#include "game/interface/dialogue/dialogue_file.h"
#include "game/interface/drawing.h"
#include "game/interface/interface.h"
#include "game/interface/results/debrief.h"
#include "game/interface/results/mission_stats.h"
#include "host/clock.h"
#include "platform/media/keyboard.h"
#include "world/data_files.h"
#include "world/upcalls.h"

namespace {

DebriefMode gMode = DebriefMode::None;
DebriefMode gLastShown = DebriefMode::None;
bool gMissionTextRead = false;
TiledPicture gBriefGraphics;

// The file without its last byte, which is taken to be a line feed, and without carriage returns.
std::optional<std::string> ShowEndBriefing(const char* name) {
    const std::optional<Bytes> file = OpenDataFile(Format("level%d\\%s", CurrentLevel, name));
    if (!file || file->empty()) return std::nullopt;
    std::string text =
        AllocateOrDie("ShowEndBriefing() out of mem", [&] { return std::string(file->begin(), file->end() - 1); });
    std::erase(text, '\r');
    return text;
}

// Each language's section follows a line with the mark in it. Empty when there is none.
std::string GetLanguageSection(std::string_view text) {
    constexpr std::string_view kMark = "//";
    for (int section = 0; section <= LanguageColumn(); ++section) {
        const size_t markLineEnd = text.find('\n', text.find(kMark));
        if (markLineEnd == text.npos) return {};
        text.remove_prefix(markLineEnd + 1);
    }
    return std::string(text.substr(0, text.find(kMark)));
}

std::string LoadEndBriefing() {
    const std::optional<std::string> file = ShowEndBriefing("endbrf.dat");
    if (!file) return {};
    return FillEndBriefing(GetLanguageSection(*file), {.Level = CurrentLevel,
                                                       .Won = gMode == DebriefMode::Success,
                                                       .Seconds = ToInt(GetMissionTime()),
                                                       .Accuracy = GetAccuracy(),
                                                       .Hits = GetHitCount()});
}

// A file without a text in this language ends the screen.
void QueueMissionText() {
    const std::optional<std::string> file = ShowEndBriefing("mission.dat");
    if (!file) return;
    gMissionTextRead = true;
    if (!AddBriefingDlg(GetLanguageSection(*file), false)) SetDebriefMode(DebriefMode::None);
}

void ShowBriefScreen(const std::string& pictureBase) {
    constexpr int kTileSize = 256;
    gBriefGraphics.Draw(pictureBase, kTileSize);
    DrawResultPanels();
}

} // namespace

void SetDebriefMode(DebriefMode mode) {
    gMode = mode;
    InterfaceOnlyMode = mode != DebriefMode::None;
    if (mode != DebriefMode::None) return;
    gBriefGraphics.Release();
    gLastShown = DebriefMode::None;
}

DebriefMode GetDebriefMode() { return gMode; }

void DrawTextScreens() {
    if (gMode == DebriefMode::PreBriefing) {
        if (!gMissionTextRead) QueueMissionText();
    } else if (gMode != gLastShown) {
        AddBriefingDlg(LoadEndBriefing(), false);
    }
    if (gMode == DebriefMode::None) return;
    ShowBriefScreen(Format("pb%dm", CurrentLevel));
    gLastShown = gMode;
}

// The wait is for the screen, so it is counted on the machine's own clock, also where the game's time comes from
// somewhere else.
void AwaitTextScreenFrame() {
    constexpr double kFrameSeconds = 1.0 / 60;
    static double lastFrame = 0;
    do {
        ReadKeysAndPump();
    } while (host::Now() - lastFrame <= kFrameSeconds);
    lastFrame = host::Now();
}
