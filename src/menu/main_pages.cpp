// The main page, the campaign's levels and the saved games.
#include "actors/player.h"
#include "base/text.h"
#include "game/flow/restart.h"
#include "game/interface/key_guide.h"
#include "host/files.h"
#include "menu/pages.h"
#include "world/upcalls.h"

#include <span>

namespace menu {
namespace {

// Slots count from 0 in the code and from 1 on the page, so the labels run from "Slot 1" to "Slot
// 8".
constexpr int kSlots = 8;

// The campaign's levels that have been won, and the next.
std::vector<int> OpenLevels(const MenuState& state) {
    std::vector<int> levels;
    for (int level = 1; level <= kLastCampaignLevel; ++level) {
        // LevelsDone starts at index 0: level - 1 is the level itself, level - 2 the one before
        // it. With just level 1 won, levels 1 and 2 are open. The test for level 1 has to come
        // first, since it keeps the index from reaching -1.
        const bool open = level == 1 || state.LevelsDone[level - 1] || state.LevelsDone[level - 2];
        // A level without a folder is left out even when it is won, so the list can have gaps, but
        // it always ascends.
        if (open && LevelExists(level)) levels.push_back(level);
    }
    return levels;
}

// The first level of the tree that is not open yet.
std::optional<int> NextClosedLevel(const std::vector<int>& open) {
    // The list ascends, so its last entry is the highest open level. With 1, 2 and 5 open the
    // search starts at 6, and with none open it starts at 1.
    for (int level = open.empty() ? 1 : open.back() + 1; level <= kLastCampaignLevel; ++level) {
        if (LevelExists(level)) return level;
    }
    return std::nullopt;
}

Page LevelsPage(Menu& menu) {
    Page page{"Start a level"};
    const std::vector<int> open = OpenLevels(menu.State);
    for (const int level : open) {
        // The action runs long after this loop has ended, so it keeps its own copy of the level.
        Item& item = page.Items.emplace_back(Action(Format("Level %d", level), [&menu, level] {
            menu.State.PlayInfo.Level = static_cast<uint8_t>(level);
            menu.Finish(MenuResult::StartLevel);
        }));
        item.Value = LevelTitle(level);
        // A level without a title shows "won" alone, without the comma.
        if (menu.State.LevelsDone[level - 1]) item.Value += item.Value.empty() ? "won" : ", won";
    }
    if (const std::optional<int> closed = NextClosedLevel(open)) {
        page.Items.push_back(Note(Format("Level %d", *closed),
                                  Format("opens when level %d is won, and each level after it when the one before "
                                         "it is won",
                                         *closed - 1)));
    }
    return page;
}

// A saved game starts with its level's number.
std::optional<int> LevelInSlot(int slot) {
    const std::optional<Bytes> file = host::ReadFile(SaveSlotFile(slot));
    if (!file) return std::nullopt;
    const int level = ByteReader(*file, "", OnDamage::Note).I32();
    // A number outside the campaign, or one whose level has no folder, makes the slot count as
    // empty: the load page then leaves it out and the save page offers it as "empty".
    return level > 0 && level < kFirstNetworkLevel && LevelExists(level) ? std::optional(level) : std::nullopt;
}

Page SlotsPage(Menu& menu, const char* title, MenuResult result) {
    Page page{title};
    for (int slot = 0; slot < kSlots; ++slot) {
        const std::optional<int> level = LevelInSlot(slot);
        // Labels come from the slot and not from the row, so the first row of the load page may
        // well be "Slot 3".
        if (!level && result == MenuResult::LoadSlot) continue;
        Item& item = page.Items.emplace_back(Action(Format("Slot %d", slot + 1), [&menu, slot, result] {
            menu.State.PlayInfo.SaveSlot = static_cast<uint16_t>(slot);
            menu.Finish(result);
        }));
        item.Value = level ? Format("Level %d", *level) : "empty";
        if (level) item.PictureFile = SaveSlotPicture(slot);
    }
    return page;
}

// A PageBuilder is a plain function pointer that takes just the menu, so the title and the result
// are bound here and in LoadPage.
Page SavePage(Menu& menu) { return SlotsPage(menu, "Save the game", MenuResult::SaveSlot); }

Page LoadPage(Menu& menu) { return SlotsPage(menu, "Load a game", MenuResult::LoadSlot); }

Page KeysPage(Menu& menu) {
    Page page{"Keys", {Choice("Show", menu.ShowsGameKeys, {{false, "In play"}, {true, "At any time"}})}};
    const std::span<const KeyUse> keys = menu.ShowsGameKeys ? std::span<const KeyUse>(kGameKeys) : kControlKeys;
    for (const KeyUse& key : keys) {
        // This tests the first character of a C string: an empty one adds no second line, and the
        // pointer must not be null.
        const std::string inVehicle = *key.InVehicle ? Format("\nin a vehicle: %s", key.InVehicle) : "";
        page.Items.push_back(Note(key.Keys, key.Use + inVehicle));
    }
    return page;
}

bool CanSave() {
    // Only a campaign level that is still being played can be saved, not one that has reached its
    // end screens. The player must also exist and be alive.
    if (!CanContinue() || CurrentLevel >= kFirstNetworkLevel || EndScreensFlag) return false;
    return LocalPlayer() && LocalPlayer()->Health > 0;
}

} // namespace

bool CanContinue() {
    // An odd EndGameStatus counts as a win. After the last level is won there is nothing to
    // continue, while any other level can still be gone back to from its end screens.
    const bool campaignWon = CurrentLevel == kLastCampaignLevel && EndScreensFlag && EndGameStatus % 2 != 0;
    return CurrentLevel != -1 && !campaignWon;
}

bool LevelExists(int level) { return host::FolderExists(Format("LEVEL%d", level)); }

std::string LevelTitle(int level) {
    // Callers take an empty title to mean that there is none, and show their own text instead.
    const std::optional<Bytes> file = host::ReadFile(Format("LEVEL%d\\title.txt", level));
    if (!file) return "";
    std::string_view text = AsText(*file);
    return std::string(GetToken(text, "\r\n"));
}

Page MainPage(Menu& menu) {
    Page page{"Varnok"};
    const auto finish = [&](const char* label, MenuResult result) {
        page.Items.push_back(Action(label, [&menu, result] { menu.Finish(result); }));
    };
    const auto open = [&](const char* label, PageBuilder builder) {
        // Open just notes the builder. The page that holds this action is replaced later, in
        // Menu::Rebuild, once the action has returned.
        page.Items.push_back(Action(label, [&menu, builder] { menu.Open(builder); }));
    };

    if (CanContinue()) finish(EndScreensFlag ? "Play the level again" : "Continue", MenuResult::Continue);
    if (!OpenLevels(menu.State).empty()) open("Start a level", LevelsPage);
    if (CanSave()) open("Save the game", SavePage);
    // The load page is built here just to see whether it has items, which reads the file of each
    // slot.
    if (!LoadPage(menu).Items.empty()) open("Load a game", LoadPage);
    if (!NetworkLevels().empty()) {
        open("Host a network game", HostPage);
        open("Join a network game", JoinPage);
    }
    open("Keys", KeysPage);
    open("Options", OptionsPage);
    finish("Intro", MenuResult::Intro);
    finish("Credits", MenuResult::Credits);
    finish("Quit", MenuResult::Quit);
    return page;
}

} // namespace menu
