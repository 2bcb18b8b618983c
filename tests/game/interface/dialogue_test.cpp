/*
 * Tests the reading of dialogue.dat with its cache of voice lengths, and the box that plays queued
 * lines. The box tests queue lines with Say and then drive frames by hand: RunTo stops at a given
 * state, where a test can step in with a death or a closing, and PlayOut runs the queue empty and
 * returns what was seen. Options and the list of players are shared state that decides whether a
 * line shows.
 */
#include "game/interface/dialogue/dialogue_file.h"
#include "game/interface/interface.h"
#include "game/interface/panels/dialogue_boxes.h"
#include "game/session/players.h"
#include "interface_fixture.h"
#include "platform/media/sound.h"

namespace {

using namespace std::string_literals;
using testing::ElementsAre;
using testing::HasSubstr;

using DialogueFile = InterfaceTest;

// Quotes turn into spaces, a backslash joins the next line on with a space, a file name ends at
// its first space, and the last line needs no line end.
constexpr char kTwoLanguages[] = "Languages:2\r\n"
                                 "Filename: ab rest is ignored\r\n"
                                 "ENG: Say \"hi\"\\\r\nagain\r\n"
                                 "ITA:   Ciao\r\n"
                                 "Filename: c\r\n"
                                 "ENG: Second\r\n"
                                 "ITA: Secondo";

TEST_F(DialogueFile, GivesTheColumnOfTheChosenLanguage) {
    Put("dialogue.dat", kTwoLanguages);
    EXPECT_STREQ(GetDialogueText("AB.wav"), "Say  hi  again");
    EXPECT_EQ(GetDialogueText("missing"), nullptr);

    Options.LangInx = 4;
    InitDialogue();
    EXPECT_STREQ(GetDialogueText("ab"), "Ciao");
    EXPECT_STREQ(GetDialogueText("c"), "Secondo");

    // The file has columns for two languages, and 3 stands for neither.
    Options.LangInx = 3;
    EXPECT_EQ(FatalText(InitDialogue), "GetDialogueDat()");
}

TEST_F(DialogueFile, RefusesWhatItCannotRead) {
    EXPECT_EQ(FatalText(InitDialogue), "Can't find Dialogue.dat");
    const std::pair<std::string, const char*> cases[] = {
        {"Filename: a\nENG: x\n", "GetDialogueDat()"},
        {"Languages:1\nFilename: a\nENG: x\n\nFilename: b\nENG: y\n", "Illegal order"},
        {"Languages:1\n      a\nENG: x\n", "Illegal order"},
        {"Languages:1\nFilename: " + std::string(32, 'n') + "\nENG: x\n", "too long"},
        {"Languages:1\nFilename: a\nENG: " + std::string(9000, 'x'), "too long"},
    };
    for (const auto& [file, message] : cases) {
        Put("dialogue.dat", file);
        EXPECT_THAT(FatalText(InitDialogue), HasSubstr(message)) << file.substr(0, 60);
    }
}

TEST_F(DialogueFile, TrustsItsCacheOnlyWhenThatFits) {
    // 'a' + 'b' + 'c' is 0x126, and the lengths run from the last line to the first.
    const std::string fresh = "\x26\1\0\0\0\0\0\0\0\0\0\0"s, filled = "\x26\1\0\0\7\0\0\0\11\0\0\0"s;
    Put("dialogue.dat", kTwoLanguages);
    Put("diacache.dat", filled);
    EXPECT_EQ(GetDialogueDat().front().VoiceLength, 7);
    EXPECT_EQ(GetDialogueDat().back().VoiceLength, 9);

    // A wrong sum, a file two bytes short and an empty one are each replaced by a fresh cache with
    // zero lengths.
    for (const std::string& stale : {"\x27"s + filled.substr(1), filled.substr(0, 10), ""s}) {
        Put("diacache.dat", stale);
        EXPECT_EQ(GetDialogueDat().front().VoiceLength, 0);
        EXPECT_EQ(Get("diacache.dat"), fresh);
    }
}

// There is no sound device, and a voice has no length unless a test gives it one.
class DialogueBox : public InterfaceTest {
protected:
    DialogueBox() {
        // Four rows of 47 fill a page, so Overleaf has to open the next one.
        const std::string row(47, 'x');
        Put("dialogue.dat", "Languages:1\nFilename: one\nENG: First\nFilename: two\nENG: Second\n"
                            "Filename: three\nENG: Third\nFilename: long\nENG: " +
                                row + " " + row + " " + row + " " + row + " Overleaf\n");
        Options.TextDisplay = true;
        SoundUpdateHold = false;
        GetProject();
        for (Player* speaker : {&Guard, &Farmer}) {
            // These records do not come from NewPlayerRecord, so Next is pointed at the record
            // itself by hand before it is listed.
            speaker->Next = speaker;
            AddOrderPlayer(speaker);
        }
        InitInterface();
        StartIngameInterface();
    }

    // QueueDialogue gives null for an unknown name and for a line that is already queued, so a
    // name passed here must be known and not waiting.
    static Dlg& Say(const char* name, Player& speaker) {
        Dlg& line = *QueueDialogue(name, &speaker);
        line.Project = &Camera();
        return line;
    }

    static std::string Frame() {
        ClearDrawn();
        WatchSubtitlesOption();
        DrawPanel(PanelId::DialogueBox);
        UpdateSoundChannels();
        return DrawnText();
    }

    // The last row of each text that shows before the queue is empty.
    static std::vector<std::string> PlayOut() {
        std::vector<std::string> shown;
        // The bound turns a stuck queue into a failure instead of an endless loop.
        for (int frame = 0; frame < 200 && GetCurrentDlg(); ++frame) {
            // Without a line feed rfind gives npos, and npos + 1 is 0, so a single row is taken
            // whole.
            const std::string text = Frame(), row = text.substr(text.rfind('\n') + 1);
            if (!row.empty() && (shown.empty() || shown.back() != row)) shown.push_back(row);
        }
        EXPECT_EQ(GetCurrentDlg(), nullptr);
        EXPECT_EQ(Frame(), "");
        return shown;
    }

    static void RunTo(BoxState state) {
        for (int frame = 0; frame < 20 && GetPanelState(PanelId::DialogueBox) != state; ++frame) Frame();
        ASSERT_EQ(GetPanelState(PanelId::DialogueBox), state);
    }

    // A voice so long that its line does not end by itself within the frames PlayOut allows.
    static constexpr int kEndless = 1000000;
    Player Guard, Farmer;
};

TEST_F(DialogueBox, PlaysEachLineOnceAndPageByPage) {
    Say("one", Guard);
    Say("long.wav", Farmer);
    EXPECT_EQ(QueueDialogue("ONE", &Farmer), nullptr);
    EXPECT_EQ(QueueDialogue("missing", &Farmer), nullptr);
    EXPECT_THAT(PlayOut(), ElementsAre("First", std::string(47, 'x'), "Overleaf"));
}

TEST_F(DialogueBox, StaysInvisibleWithoutSubtitles) {
    Options.TextDisplay = false;
    Say("long", Guard);
    EXPECT_THAT(PlayOut(), ElementsAre());
}

TEST_F(DialogueBox, SkipsALineWhoseVoiceFails) {
    // The hold keeps the box waiting for its voice until the test itself reports that there is
    // none.
    SoundUpdateHold = true;
    Say("one", Guard);
    RunTo(BoxState::AwaitVoice);
    DLGSoundReady(nullptr, "one");
    EXPECT_THAT(PlayOut(), ElementsAre());
}

TEST_F(DialogueBox, ASpeakersDeathCutsTheConversationShort) {
    Say("one", Guard).VoiceLength = kEndless;
    Say("two", Farmer);
    RunTo(BoxState::ShowPage);
    // Farmer lives, yet his line goes as well, because the line on show was Guard's.
    Guard.Health = 0;
    EXPECT_THAT(PlayOut(), ElementsAre("First"));
}

TEST_F(DialogueBox, DropsTheWaitingLinesOfTheDeadAndTheDeleted) {
    auto gone = std::make_unique<Player>();
    Say("one", Farmer);
    Say("two", Guard);
    Say("long", *gone);
    Say("three", Farmer);
    Guard.Health = 0;
    // This speaker was put in no player list, and is deleted while its line still waits.
    gone.reset();
    EXPECT_THAT(PlayOut(), ElementsAre("First", "Third"));
}

TEST_F(DialogueBox, IsClosedByAScriptOrBySwitchingSubtitlesOff) {
    // The plus makes both plain function pointers of one type. Nothing turns the option on again,
    // so the closer that clears it comes last.
    for (void (*close)() : {+CloseSpeechBox, +[] { Options.TextDisplay = false; }}) {
        Say("one", Guard).VoiceLength = kEndless;
        Say("two", Guard);
        RunTo(BoxState::ShowPage);
        close();
        EXPECT_THAT(PlayOut(), testing::Not(testing::Contains("Second")));
    }
}

} // namespace
