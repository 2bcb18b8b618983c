// The spoken lines of dialogue.dat, and the queue in which lines and plain texts wait to be shown.
#pragma once

#include "actors/player.h"

#include <string>
#include <string_view>

struct Dlg {
    std::string Text;
    std::string Name;             // also of its voice file; empty for a plain text
    ::Project* Project = nullptr; // where the voice sounds
    float Range = 0;
    float Volume = 0;
    Player* Speaker = nullptr;
    TextureHandle Portrait = nullptr;
    int VoiceLength = 0; // ticks
    bool VoiceReady = false;
    bool VoiceFailed = false;
    Dlg* Next = nullptr;
};

// Loads the lines in the chosen language.
void InitDialogue();
// A name counts up to its first full stop. None for an unknown one.
const char* GetDialogueText(std::string_view name);

// None for a line that is unknown or already waiting. The caller says where and how loud the voice sounds.
Dlg* QueueDialogue(std::string_view name, Player* speaker);
// With the voice at the camera.
void QueueDialogueForPlayer(std::string_view name);
// A text without a voice. `clean` turns line ends, tabs and double quotes into blanks.
Dlg* AddBriefingDlg(std::string_view text, bool clean);

// The head of the queue is the line being shown.
Dlg* GetCurrentDlg();
// Drops the head and returns the new one.
Dlg* NextBriefing();
bool HasDeadSpeaker(const Dlg& line);
// Both drop only lines that follow the given one.
void FreeDeadSpeakerDlgs(Dlg* line);
void FreeQueuedDlgs(Dlg* line);
void FreeDlgQueue();
// Silences the head, empties the queue and clears the text window.
void CleanUpDialogue();

void PlayDlgSound(const Dlg& line);
void StopDlgSound(const Dlg* line);
// A voice that was loading in the background now plays on the project; none when it failed.
void DLGSoundReady(Project* project, std::string_view path);

// Fades the speech box of the running game out and drops the lines that wait behind it.
void CloseSpeechBox();
