// The menu's pages. They offer only what can work.
#pragma once

#include "menu/menu.h"

namespace menu {

Page MainPage(Menu& menu);
Page HostPage(Menu& menu);
Page JoinPage(Menu& menu);
Page OptionsPage(Menu& menu);

// Whether there is a game to go back to.
bool CanContinue();
bool LevelExists(int level);
// The first line of the level's title file, where the tree has one.
std::string LevelTitle(int level);
// By the numbers of their folders.
Alternatives<uint8_t> NetworkLevels();
std::string AddressText(const PlayInfoRecord& info);

} // namespace menu
