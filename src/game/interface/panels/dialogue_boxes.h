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

// Both take either box; the second takes it away at once.
BoxState GetPanelState(PanelId box);
void ResetPanel(PanelId box);
// Lets the briefing's box fade out, if it is open.
void CloseDialogueBox();

// Switching the subtitles off drops whatever is being said.
void WatchSubtitlesOption();
void SyncDialogueFlag();
