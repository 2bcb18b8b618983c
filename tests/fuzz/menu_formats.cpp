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

// The page of saved games, each row painted. A picture is shown only beside a slot that holds a game.
void ShowSavedGames() {
    static menu::Painter painter;
    if (!host::FileExists(SaveSlotFile(0))) PutFile(SaveSlotFile(0), Bytes{1, 0, 0, 0});
    menu::Menu menu;
    const std::vector<menu::Item>& items = menu.CurrentPage().Items;
    const auto load = std::ranges::find(items, "Load a game", &menu::Item::Label);
    if (load == items.end()) return;
    for (auto item = items.begin(); item != load; ++item) Press(menu, host::Key::Down);
    Press(menu, host::Key::Enter);
    for (size_t row = 0; row < menu.CurrentPage().Items.size(); ++row) {
        painter.Paint(menu.CurrentPage(), menu.Selection());
        Press(menu, host::Key::Down);
    }
}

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

constexpr InputFormat kMenu[] = {
    {kMenuInfoFile.data(), WalkMenu, MenuInfoSeeds},
    {"sg0.dat", ShowSavedGames, SlotSeeds},
    {"MENU\\sg_sg0.tga", ShowSavedGames, ThumbnailSeeds},
};

} // namespace

constexpr Formats kMenuFormats = kMenu;
