// What the menu library reads: the menu state as its pages show and change it, the saved games' first words and their
// pictures.
#include "fuzz/formats.h"

#include "game/flow/menu_state.h"
#include "game/flow/restart.h"
#include "host/files.h"
#include "menu/menu.h"
#include "menu/painter.h"
#include "platform/render/tga.h"

#include <algorithm>
#include <memory>

namespace {

void Press(menu::Menu& menu, host::Key key) { menu.Handle({host::MessageId::KeyDown, 0, key}); }

// Opens each page of the main one in turn and steps every row of it. A page is painted as it opens and wherever a row
// shows a picture. A choice that ends the menu is followed by a new one, as the game would start it.
void WalkMenu() {
    static menu::Painter painter;
    auto menu = std::make_unique<menu::Menu>();
    painter.Paint(menu->CurrentPage(), menu->Selection());
    const size_t items = menu->CurrentPage().Items.size();
    for (size_t item = 0; item < items; ++item) {
        Press(*menu, host::Key::Enter);
        for (size_t row = 0; !menu->Result() && row < menu->CurrentPage().Items.size(); ++row) {
            if (row == 0 || !menu->CurrentPage().Items[menu->Selection()].PictureFile.empty())
                painter.Paint(menu->CurrentPage(), menu->Selection());
            for (const host::Key key : {host::Key::Right, host::Key::Down}) Press(*menu, key);
        }
        menu->Store();
        if (menu->Result()) {
            menu = std::make_unique<menu::Menu>();
            for (size_t i = 0; i < item; ++i) Press(*menu, host::Key::Down);
        } else {
            Press(*menu, host::Key::Escape);
        }
        Press(*menu, host::Key::Down);
    }
    menu->Store();
}

// One page of the main one, each row painted.
void ShowPage(std::string_view label) {
    static menu::Painter painter;
    menu::Menu menu;
    const std::vector<menu::Item>& items = menu.CurrentPage().Items;
    const auto page = std::ranges::find(items, label, &menu::Item::Label);
    if (page == items.end()) return;
    for (auto item = items.begin(); item != page; ++item) Press(menu, host::Key::Down);
    Press(menu, host::Key::Enter);
    for (size_t row = 0; row < menu.CurrentPage().Items.size(); ++row) {
        painter.Paint(menu.CurrentPage(), menu.Selection());
        Press(menu, host::Key::Down);
    }
}

// A picture is shown only beside a slot that holds a game.
void ShowSavedGames() {
    if (!host::FileExists(SaveSlotFile(0))) PutFile(SaveSlotFile(0), Bytes{1, 0, 0, 0});
    ShowPage("Load a game");
}

// Each level's title stands beside it.
void ShowLevels() { ShowPage("Start a level"); }

Inputs MenuInfoSeeds(const Bytes& sample) {
    Inputs seeds{sample};
    for (const auto& edit :
         {+[](MenuState& state) { state.LevelsDone.fill(1); }, +[](MenuState& state) { state.PlayInfo.Level = 130; }}) {
        MenuState state = ReadMenuState(kMenuInfoFile);
        edit(state);
        WriteMenuState(kMenuInfoFile, state);
        seeds.push_back(FileBytes(kMenuInfoFile));
    }
    return seeds;
}

Inputs SlotSeeds(const Bytes&) {
    return {Bytes{1, 0, 0, 0}, Bytes{12, 0, 0, 0, 9, 9, 9, 9}, Bytes{128, 0, 0, 0}, Bytes{0xff, 0xff, 0xff, 0xff}};
}

Inputs ThumbnailSeeds(const Bytes&) {
    Inputs seeds = TgaSeeds(FileBytes("24bits\\Target.tga"));
    Picture alpha{16, 4, 4};
    alpha.Pixels.assign(alpha.ByteCount(), 0x60);
    seeds.push_back(EncodeTga(alpha));
    return seeds;
}

// The tree's own, one too long for its row, lines that end in both ways, bytes beyond ASCII, and none.
Inputs TitleSeeds(const Bytes& sample) {
    Inputs seeds{sample};
    for (const std::string_view title :
         {"A title that runs on past the end of its row and over the picture beside it, and further", "Two\r\nlines\n",
          "\xc3\xa5ngstr\xc3\xb6m \xff\x01\t", "\n"}) {
        seeds.emplace_back(title.begin(), title.end());
    }
    return seeds;
}

constexpr InputFormat kMenu[] = {
    {kMenuInfoFile.data(), WalkMenu, MenuInfoSeeds},
    {"sg0.dat", ShowSavedGames, SlotSeeds},
    {"MENU\\sg_sg0.tga", ShowSavedGames, ThumbnailSeeds},
    {"LEVEL1\\title.txt", ShowLevels, TitleSeeds},
};

} // namespace

constexpr Formats kMenuFormats = kMenu;
