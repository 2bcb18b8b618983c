// The two boxes that play the head of the dialogue queue with its voice, page by page: the dialogue box during play
// and the text box during the briefing.
#pragma once

#include "game/interface/panels/panel.h"

constexpr WindowSize kSpeechWindow{384, 64};

enum class BoxState {
    Idle,
    StartVoice,
    AwaitVoice,
    FirstPage,
    NextPage,
    ShowPage,
    Close,
    FadeOut,
};

void UpdateDialogueBoxPanel(InterfacePanel& panel);
void UpdateTextBoxPanel(InterfacePanel& panel);

// These three take either box.
BoxState GetPanelState(PanelId box);
// Lets it fade out, if it is open.
void CloseBox(PanelId box);
// Takes it away at once.
void ResetPanel(PanelId box);

// Switching the subtitles off drops whatever is being said.
void WatchSubtitlesOption();
void SyncDialogueFlag();
