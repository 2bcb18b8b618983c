/*
 * Keeps the table of spoken lines and a linked queue whose head is the line on show. Queueing
 * copies a table entry into a node from a pool, and the caller then fills in where it sounds.
 * Dropped nodes go back to the pool blank and are used again, so a pointer to a queued line is
 * good only until that line is dropped. Briefing texts share the queue but have no name and thus
 * no voice.
 */
#include "game/interface/dialogue/dialogue.h"

#include "base/fatal.h"
#include "base/text.h"
#include "game/interface/dialogue/dialogue_file.h"
#include "game/interface/dialogue/text_window.h"
#include "game/session/players.h"
#include "platform/media/sound.h"

#include <cstdio>
#include <deque>

namespace {

constexpr int kNodesPerBlock = 32;

struct DialogueState {
    std::vector<Dlg> Entries;
    Dlg* Head = nullptr;
    Dlg* FreeNodes = nullptr;
    std::deque<Dlg> Nodes; // never shrinks, so that none moves
};
DialogueState gDialogue;

// The assignment blanks every other field, so nothing of the old line reaches the node's next
// user.
void FreeDDlg(Dlg* node) {
    if (!node) FatalError("FreeDDlg: Pushing an Empty Dialogue to free list");
    *node = {.Next = gDialogue.FreeNodes};
    gDialogue.FreeNodes = node;
}

Dlg& TakeNode() {
    if (!gDialogue.FreeNodes) {
        for (int i = 0; i < kNodesPerBlock; ++i) FreeDDlg(&gDialogue.Nodes.emplace_back());
    }
    Dlg& node = *gDialogue.FreeNodes;
    gDialogue.FreeNodes = node.Next;
    return node;
}

// Walks the links instead of the nodes, so an empty queue needs no case of its own. The copy
// brings its Next along, which must be null, as it is in the table's entries.
Dlg* Append(const Dlg& line) {
    Dlg** end = &gDialogue.Head;
    while (*end) end = &(*end)->Next;
    *end = &(TakeNode() = line);
    return *end;
}

// Takes the link itself, be it the head or some line's Next. The following node is read first,
// because freeing overwrites Next.
void Unlink(Dlg*& link) {
    Dlg* node = link;
    link = node->Next;
    FreeDDlg(node);
}

void FreeFollowing(Dlg* line, bool (*qualifies)(const Dlg&)) {
    while (line && line->Next) {
        if (qualifies(*line->Next)) {
            std::printf("Freed: Delinking=%s Dlg:%s\n", line->Next->Name.c_str(), line->Name.c_str());
            // The line stays where it is, since a new neighbour has moved up and must be tested
            // too.
            Unlink(line->Next);
        } else {
            line = line->Next;
        }
    }
}

const Dlg* FindEntry(std::string_view name) {
    // The table loads itself on first use.
    if (gDialogue.Entries.empty()) InitDialogue();
    for (const Dlg& entry : gDialogue.Entries) {
        if (EqualsNoCase(entry.Name, BeforeDot(name))) return &entry;
    }
    return nullptr;
}

bool IsQueued(const Dlg& entry) {
    for (const Dlg* line = gDialogue.Head; line; line = line->Next) {
        // Names on both sides come from the table, so an exact comparison will do.
        if (line->Name == entry.Name) return true;
    }
    return false;
}

} // namespace

// Queued lines are copies and keep the text they were queued with.
void InitDialogue() { gDialogue.Entries = GetDialogueDat(); }

// The pointer leads into the table and ends with the next InitDialogue.
const char* GetDialogueText(std::string_view name) {
    const Dlg* entry = FindEntry(name);
    return entry ? entry->Text.c_str() : nullptr;
}

Dlg* QueueDialogue(std::string_view name, Player* speaker) {
    const Dlg* entry = FindEntry(name);
    if (!entry) {
        std::printf("ERROR:Didn't find Dialoge name=%s\n", std::string(BeforeDot(name)).c_str());
        return nullptr;
    }
    if (IsQueued(*entry)) {
        std::printf("Dlg Equal to an entry in list, don't add\n");
        return nullptr;
    }
    Dlg* line = Append(*entry);
    line->Speaker = speaker;
    return line;
}

void QueueDialogueForPlayer(std::string_view name) {
    Dlg* line = QueueDialogue(name, nullptr);
    // A line that was already waiting also ends here and keeps its own project and volume.
    if (!line) return;
    line->Project = &Camera();
    line->Range = line->Volume = 1;
}

Dlg* AddBriefingDlg(std::string_view text, bool clean) {
    if (text.empty()) return nullptr;
    // With no name to compare, the same text may wait more than once.
    Dlg* line = Append({.Text = clean ? CleanDialogueText(text) : std::string(text)});
    std::printf("Setting up a Briefing dialogue (%p)nChars%zu:%s\n", static_cast<void*>(line), line->Text.size(),
                line->Text.c_str());
    return line;
}

Dlg* GetCurrentDlg() { return gDialogue.Head; }

Dlg* NextBriefing() {
    if (gDialogue.Head) Unlink(gDialogue.Head);
    // The window is reset even when the queue has run empty.
    if (TextHandler* window = GetTextHandler()) ResetScreenText(*window);
    Dlg* next = gDialogue.Head;
    if (next) std::printf("Next Briefing=(%s) %s\n", next->Name.c_str(), next->Text.c_str());
    return next;
}

// A speaker who has been deleted counts as dead; its record must not be looked at.
bool HasDeadSpeaker(const Dlg& line) {
    if (!line.Speaker) return false;
    for (const Player* player = GetOrderedPlayers(); player; player = player->Next) {
        if (player == line.Speaker) return player->Health <= 0;
    }
    return true;
}

void FreeDeadSpeakerDlgs(Dlg* line) { FreeFollowing(line, HasDeadSpeaker); }

void FreeQueuedDlgs(Dlg* line) {
    FreeFollowing(line, [](const Dlg&) { return true; });
}

void FreeDlgQueue() {
    while (gDialogue.Head) Unlink(gDialogue.Head);
}

void CleanUpDialogue() {
    std::printf("Cleaning up dialogue and TextHandler\n");
    // Comes first, because it needs the head's name and project, which freeing wipes.
    StopDlgSound(gDialogue.Head);
    FreeDlgQueue();
    if (TextHandler* window = GetTextHandler()) *window = {};
}

// The line must have its project by now; QueueDialogue leaves that to its caller.
void PlayDlgSound(const Dlg& line) {
    PlayFX(VoiceFile(line), *line.Project, line.Volume, line.Range, SoundFlag::Background);
}

void StopDlgSound(const Dlg* line) {
    if (!line || line->Name.empty() || !line->Project) return;
    std::printf("Stop Sound at path:%s\n", VoiceFile(*line).c_str());
    StopFX(VoiceFile(*line), *line->Project);
}
