// One run of the menu: its copy of the menu state, the page that is open, and how input moves it.
#pragma once

#include "game/flow/menu_contract.h"
#include "game/flow/menu_state.h"
#include "menu/page.h"

namespace menu {

class Menu;
using PageBuilder = Page (*)(Menu& menu);

class Menu {
public:
    // Reads the menu-state file and the key file.
    Menu();
    // Writes them back if anything has changed.
    void Store() const;

    void Handle(const host::Message& message);

    const Page& CurrentPage() const { return Current; }
    int Selection() const { return Selected; }
    std::optional<MenuResult> Result() const { return Outcome; }

    // For the pages.
    void Open(PageBuilder page);
    void Finish(MenuResult result) { Outcome = result; }
    void Back();

    MenuState State;
    bool InvertMouse;
    // What the network pages edit. It reaches State only when a game starts, since a running game reads that.
    PlayInfoRecord Network;
    std::string Address;
    // The screen mode as the player chose it. A renderer that cannot show it leaves it for the next that can, in this
    // run and the later ones.
    uint16_t ChosenWidth, ChosenBpp;
    // Which of the two tables the page of keys shows.
    bool ShowsGameKeys = false;

private:
    void PressKey(const host::Message& message);
    void Hover(const host::Message& message);
    void Click(const host::Message& message);
    void Use(int direction);
    void Rebuild();

    const MenuState StoredState;
    const bool StoredInvertMouse;
    PageBuilder Builder;
    Page Current;
    int Selected = 0;
    int SelectedOnMainPage = 0;
    int MouseMoves = 0;
    std::optional<MenuResult> Outcome;
};

} // namespace menu
