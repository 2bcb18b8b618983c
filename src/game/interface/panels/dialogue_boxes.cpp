/*
 * Plays the head of the dialogue queue through two state machines, one for each box, stepped by
 * their panels' update routines. A line starts its voice, waits until DLGSoundReady marks it ready
 * or failed, shows its pages by the clock, then hands over to the next line or fades out. Both
 * boxes read the same queue, and the interface mode decides which of them an arriving sound is
 * meant for. The dialogue box also watches for speakers who die.
 */
#include "game/interface/panels/dialogue_boxes.h"

#include "base/fatal.h"
#include "game/flow/menu_state.h"
#include "game/interface/interface.h"
#include "platform/media/sound.h"
#include "world/upcalls.h"

#include <cstdio>
#include <utility>

namespace {

// Places in the panel's element list, so they must keep the order of kSpeechBox in the layout.
enum BoxElement { kBacking, kPortrait, kText };

struct Box {
    BoxState State = BoxState::Idle;
    double PageEnd = 0; // seconds
};
Box gDialogueBox, gTextBox;
bool SubtitlesSeen = false;

Box& BoxOf(PanelId id) { return id == PanelId::TextBox ? gTextBox : gDialogueBox; }

// Relies on the order of BoxState: the open states stand together, with Idle before them and Close
// and FadeOut after.
bool IsOpen(BoxState state) { return state >= BoxState::StartVoice && state <= BoxState::ShowPage; }

void Close(Box& box) {
    if (IsOpen(box.State)) box.State = BoxState::Close;
}

void StartVoice(Box& box, Dlg& line) {
    if (!line.Name.empty() && line.Project) {
        PlayDlgSound(line);
    } else {
        // Without a name or a Project there is no sound to wait for, so the line counts as ready
        // and AwaitVoice passes it on the next step.
        line.VoiceReady = true;
    }
    box.State = BoxState::AwaitVoice;
}

void AwaitVoice(Box& box, InterfacePanel& panel, Dlg& line) {
    if (std::exchange(line.VoiceReady, false)) {
        if (TextHandler* window = GetTextHandler()) ResetScreenText(*window);
        // With subtitles off the panel stays hidden, but the states still run, so the line keeps
        // its timing.
        if (Options.TextDisplay) ShowPanel(panel);
        box.State = BoxState::FirstPage;
    }
    // Tested last, so a failure wins if both flags are set.
    if (std::exchange(line.VoiceFailed, false)) {
        StopDlgSound(&line);
        box.State = BoxState::Close;
    }
}

void StartPage(Box& box, const Dlg& line, int delayTicks) {
    box.PageEnd =
        GetTime() + (delayTicks + static_cast<double>(GetDlgShowTime(&line, GetTextHandler()))) / kTicksPerSecond;
    box.State = BoxState::ShowPage;
}

bool IsPageOver(const Box& box) { return GetTime() >= box.PageEnd; }

bool TurnPage(Box& box) {
    if (!SetUpNextScreenText(GetTextHandler())) return false;
    box.State = BoxState::NextPage;
    return true;
}

// The box stays open from one line to the next.
void EndLine(Box& box, const Dlg& line) {
    // Next is read before NextBriefing moves the queue on. For a last line that call waits until
    // the fade is over, in the FadeOut state.
    box.State = line.Next ? BoxState::StartVoice : BoxState::Close;
    if (line.Next) NextBriefing();
}

void ShowSpokenPage(Box& box, Dlg& line) {
    if (IsPageOver(box)) {
        if (TurnPage(box)) return;
        // Runs before EndLine looks at Next, so the choice between going on and closing follows
        // the queue as this leaves it.
        FreeDeadSpeakerDlgs(&line);
    } else {
        if (!HasDeadSpeaker(line)) return;
        StopDlgSound(&line);
        FreeQueuedDlgs(&line);
    }
    EndLine(box, line);
}

void ShowBriefingPage(Box& box, Dlg& line) {
    if (!IsPageOver(box) || TurnPage(box)) return;
    // The voice of a last line is stopped by the Close state instead.
    if (line.Next) StopDlgSound(&line);
    EndLine(box, line);
}

// One state a frame.
void StepBox(Box& box, InterfacePanel& panel, int pageDelayTicks, void (*showPage)(Box&, Dlg&)) {
    Dlg* line = GetCurrentDlg();
    // An empty queue turns any open state into Close, which is what lets the open states below
    // dereference the line.
    if (!line) Close(box);

    switch (box.State) {
    case BoxState::Idle:
        if (line) {
            box.State = BoxState::StartVoice;
        } else {
            HidePanel(panel);
        }
        break;
    case BoxState::StartVoice: StartVoice(box, *line); break;
    case BoxState::AwaitVoice: AwaitVoice(box, panel, *line); break;
    case BoxState::FirstPage:
    case BoxState::NextPage: StartPage(box, *line, pageDelayTicks); break;
    case BoxState::ShowPage: showPage(box, *line); break;
    case BoxState::Close:
        HidePanel(panel);
        StopDlgSound(line);
        box.State = BoxState::FadeOut;
        break;
    case BoxState::FadeOut:
        if (panel.Alpha > panel.TargetAlpha) break;
        NextBriefing();
        box.State = BoxState::Idle;
        break;
    }
}

void CheckSpokenLine(Box& box, InterfacePanel& panel) {
    const Dlg* line = GetCurrentDlg();
    if (!line) {
        if (!IsOpen(box.State)) return;
        CleanUpDialogue();
        // The box is reset while its old state goes into the message. FatalError must not return,
        // because the line is read right after this block.
        FatalError("Item Func Dlg Dlg Suddenly null at state:%d", static_cast<int>(std::exchange(box, {}).State));
    }

    if (!line->Speaker && !line->Project) {
        // Left over from a text screen.
        CleanUpDialogue();
        box = {};
        return;
    }
    // ShowPage is left out because ShowSpokenPage handles a dead speaker itself and can go on to a
    // following line.
    if (box.State != BoxState::ShowPage && HasDeadSpeaker(*line)) Close(box);
    panel.Elements[kPortrait].Texture = line->Portrait;
}

void ResetDialoguePanels() {
    TextHandler* window = GetTextHandler();
    if (!window) return;
    FreeDlgQueue();
    ResetScreenText(*window);
    ResetPanel(PanelId::DialogueBox);
    ResetPanel(PanelId::TextBox);
}

// The format takes the path.
void DropVoice(const char* format, Project& project, std::string_view path) {
    // The copy supplies the terminating null that %s needs and a string_view does not promise.
    std::printf(format, std::string(path).c_str());
    StopFX(path, project);
}

} // namespace

void UpdateDialogueBoxPanel(InterfacePanel& panel) {
    CheckSpokenLine(gDialogueBox, panel);
    StepBox(gDialogueBox, panel, 0, ShowSpokenPage);
}

void UpdateTextBoxPanel(InterfacePanel& panel) { StepBox(gTextBox, panel, 1, ShowBriefingPage); }

BoxState GetPanelState(PanelId box) { return BoxOf(box).State; }

void CloseDialogueBox() { Close(gTextBox); }

void CloseSpeechBox() {
    // Closing comes before freeing the queue, as an open box without a line is fatal in
    // CheckSpokenLine.
    Close(gDialogueBox);
    FreeQueuedDlgs(GetCurrentDlg());
}

void ResetPanel(PanelId box) {
    BoxOf(box) = {};
    // With both values at 0, a fade still under way ends at 0 on its next step.
    GetPanel(box).Alpha = GetPanel(box).TargetAlpha = 0;
}

void WatchSubtitlesOption() {
    // Only a change from on to off resets the boxes; SyncDialogueFlag alone takes over the option
    // without dropping anything.
    if (SubtitlesSeen && !Options.TextDisplay) ResetDialoguePanels();
    SyncDialogueFlag();
}

void SyncDialogueFlag() { SubtitlesSeen = Options.TextDisplay; }

void DLGSoundReady(Project* project, std::string_view path) {
    std::printf("DLGSoundReady called Pro=%p Path=%s\n", static_cast<void*>(project), std::string(path).c_str());
    if (GetInterfaceMode() == InterfaceMode::Off) {
        if (!project) return;
        std::printf("DlgSound stoped at a reseted state init or what ever (another loop) quit snd\n");
        StopFX(path, *project);
        return;
    }

    const Box& box = GetInterfaceMode() == InterfaceMode::Briefing ? gTextBox : gDialogueBox;
    Dlg* line = GetCurrentDlg();
    if (!project) {
        std::printf("Sound error\n");
        // The flag waits on the line until AwaitVoice consumes it and closes the box.
        if (line) line->VoiceFailed = true;
    } else if (box.State != BoxState::AwaitVoice) {
        // A sound that arrives when its box is not waiting, for instance after the line was
        // closed, is stopped rather than played over something else.
        DropVoice("Dlg state is not DLG_STATE_SNDOK => delete snd:%s\n", *project, path);
    } else if (!line) {
        DropVoice("Dlg==NULL force delete of snd=%s\n", *project, path);
    } else if (line->Project == project) {
        line->VoiceReady = true;
    } else if (line->Project) {
        DropVoice("Dlg have been deleted from que force delete of snd=%s\n", *project, path);
    }
}
