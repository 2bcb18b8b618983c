/*
 * Runs the key hint of the text screens through a timed fade cycle, and shrinks the banner picture
 * of a result screen a little on each update. The hint's cycle lives in gHint, which StepHint
 * moves on and ResetTextScreenPanel puts back to its start. The banner has no state here beyond
 * its own scale and rotation. Both follow GetDebriefMode, so a change of mode shows in the next
 * update.
 */
#include "game/interface/panels/result_panels.h"

#include "game/interface/panels/panel.h"
#include "game/interface/results/text_screens.h"
#include "world/upcalls.h"

#include <algorithm>
#include <cstdio>

namespace {

enum BannerElement { kResultText, kBanner };
enum HintElement { kBacking, kHint };

struct ScreenHints {
    const char* Title;
    const char* SpaceHint; // names in the dialogue file
    const char* EscapeHint;
};

// By DebriefMode; with None the fly-through is on screen.
constexpr ScreenHints kHints[] = {
    {"BRIEF", "PSPCNB", "PESCSM"},
    {"SUCCESS", "PSPCNM", "PESCMM"},
    {"FAIL", "PSPCRM", "PESCMM"},
    {"PRE BRIEF", "PSPCNP", "PESCCO"},
};

enum class HintState { Start, FadeIn, Hold, FadeOut, Pause, Swap };

struct HintCycle {
    HintState State = HintState::Start;
    // The hint now in the panel is the one about escape; Swap asks for the opposite.
    bool AboutEscape = false;
    // GetTime at the last Enter. Hold and Pause measure from it, while the fades end on the
    // panel's alpha.
    double Since = 0;
};
HintCycle gHint;

const ScreenHints& CurrentHints() { return kHints[static_cast<size_t>(GetDebriefMode())]; }

void Enter(HintState state) {
    gHint.State = state;
    gHint.Since = GetTime();
}

// On the last page of the mission text only the way out is worth a hint.
void StartHint(InterfacePanel& panel, bool aboutEscape) {
    constexpr size_t kMaxLength = 127;
    // Asked anew at each swap, so on the last page the same hint fades out and in again.
    gHint.AboutEscape = aboutEscape || (GetDebriefMode() == DebriefMode::PreBriefing && TextHasNoMorePages());
    const char* text = GetDialogueText(gHint.AboutEscape ? CurrentHints().EscapeHint : CurrentHints().SpaceHint);
    panel.Elements[kHint].Text = std::string_view(text ? text : "").substr(0, kMaxLength);
    Enter(HintState::FadeIn);
}

void StepHint(InterfacePanel& panel) {
    constexpr double kHoldSeconds = 2, kPauseSeconds = 0.2;
    constexpr int kBesideText = -140;
    switch (gHint.State) {
    // Swap leads back to FadeIn and not here, so the title and the shift are set once for each
    // reset.
    case HintState::Start:
        std::printf("------------%s-------------------\n", CurrentHints().Title);
        panel.Shift.X = GetDebriefMode() == DebriefMode::None ? 0 : kBesideText;
        StartHint(panel, false);
        break;
    case HintState::FadeIn:
        ShowPanel(panel);
        if (panel.Alpha >= 1) Enter(HintState::Hold);
        break;
    case HintState::Hold:
        if (GetTime() - gHint.Since >= kHoldSeconds) Enter(HintState::FadeOut);
        break;
    case HintState::FadeOut:
        HidePanel(panel);
        if (panel.Alpha <= 0) Enter(HintState::Pause);
        break;
    case HintState::Pause:
        if (GetTime() - gHint.Since >= kPauseSeconds) Enter(HintState::Swap);
        break;
    case HintState::Swap: StartHint(panel, !gHint.AboutEscape); break;
    }
}

void FitToHint(InterfacePanel& panel) {
    constexpr int kPadding = 10;
    InterfaceSprite& hint = panel.Elements[kHint].Sprite;
    const int columns = hint.Size.Columns();
    int lastColumn = static_cast<int>(panel.Elements[kHint].Text.size()) - 1;
    // A text one character longer than a line still counts as one line: with 40 columns, 41
    // characters give 1 line and 42 give 2.
    if (lastColumn == columns) --lastColumn;
    const int lines = lastColumn / columns + 1;

    hint.Size.Height = panel.Elements[kBacking].Sprite.Size.Height = kCharHeight * lines + kPadding;
    hint.Centre.Y = kCharHeight / 2 * (1 - lines);
}

} // namespace

void UpdateResultBannerPanel(InterfacePanel& panel) {
    constexpr float kShrink = 0.5f, kTurn = 0.01f; // per frame
    static constinit LazyPicture success{"succes.tga"}, fail{"fail.tga"};
    InterfaceElement& banner = panel.Elements[kBanner];

    switch (GetDebriefMode()) {
    case DebriefMode::None: return;
    case DebriefMode::Success: banner.Texture = success.Get(); break;
    case DebriefMode::Fail: banner.Texture = fail.Get(); break;
    case DebriefMode::PreBriefing: banner.Texture = nullptr; break;
    }
    // The zoom waits for a picture, and at scale 1 the turning stops too. From 20 it takes 38
    // updates, in which the banner turns by 0.38.
    if (!banner.Texture || banner.Scale <= 1) return;
    banner.Scale = std::max(banner.Scale - kShrink, 1.0f);
    banner.Rotation -= kTurn;
}

void ResetResultBannerPanel() {
    InterfaceElement& banner = GetPanel(PanelId::ResultBanner).Elements[kBanner];
    banner.Scale = 20;
    banner.Rotation = 0;
}

void UpdateTextScreenPanel(InterfacePanel& panel) {
    if (!GetTextHandler()) return;
    StepHint(panel);
    // Comes after the step, which may just have put in a text of another length.
    FitToHint(panel);
}

void ResetTextScreenPanel() {
    InterfacePanel& panel = GetPanel(PanelId::TextScreen);
    // Both are cleared, so that the first FadeIn starts from nothing.
    panel.Alpha = panel.TargetAlpha = 0;
    panel.Flags = PanelFlag::On | PanelFlag::Hidden;
    gHint = {};
}
