// Hosting and joining. Those who join must choose the host's level and mode.
#include "base/text.h"
#include "game/interface/panels/score_tables.h"
#include "game/session/protocol.h"
#include "game/session/teams.h"
#include "menu/pages.h"

namespace menu {
namespace {

constexpr size_t kLongestGameName = 16, kLongestPlayerName = 10, kLongestAddress = 15;

using Address = decltype(PlayInfoRecord::AddressA);

std::optional<Address> ParseAddress(std::string_view text) {
    // With nothing but digits and dots let through, no sign or blank reaches TakeInt.
    if (text.find_first_not_of("0123456789.") != text.npos || text.ends_with('.')) return std::nullopt;
    Address address;
    for (uint8_t& part : address) {
        std::string_view digits = GetToken(text, ".");
        const std::optional<int> number = TakeInt(digits);
        if (!number || *number > UINT8_MAX) return std::nullopt;
        part = static_cast<uint8_t>(*number);
    }
    // Text left over after four parts, as in 1.2.3.4.5, makes the address invalid.
    return text.empty() ? std::optional(address) : std::nullopt;
}

void AddRules(Page& page, PlayInfoRecord& info) {
    const Alternatives<uint8_t> levels = NetworkLevels();
    page.Items.push_back(TextField("Your name", info.PlayerName, kLongestPlayerName));
    if (!levels.empty()) {
        // Choice shows its first alternative for an unknown value but does not write it to the
        // field. Setting the field here keeps the level that StartGame copies the same as the one
        // on show.
        if (info.NetworkLevel < kFirstNetworkLevel || !LevelExists(info.NetworkLevel)) {
            info.NetworkLevel = levels[0].first;
        }
        page.Items.push_back(Choice("Level", info.NetworkLevel, levels));
    }
    page.Items.push_back(Choice("Mode", info.Mode,
                                {{GameMode::FreeForAll, kDeathmatchTitle},
                                 {GameMode::Teams, "Teams"},
                                 {GameMode::CaptureTheFlag, "Capture the flag"}}));
    // Without teams the row is left out, but the team picked earlier stays in the record.
    if (info.Mode == GameMode::FreeForAll) return;
    page.Items.push_back(
        Choice<uint8_t>("Team", info.Team, {{kAutomaticTeam, "The smaller one"}, {kTeamA, "Blue"}, {kTeamB, "Red"}}));
}

void StartGame(Menu& menu, MenuResult result) {
    // The reference is to the copy in State, so the changes below leave menu.Network as it was.
    PlayInfoRecord& info = menu.State.PlayInfo = menu.Network;
    info.Level = info.NetworkLevel;
    info.AddressFormA = true;
    // The host page does not check the address, so a text that does not parse leaves the one in
    // the record.
    info.AddressA = ParseAddress(menu.Address).value_or(info.AddressA);
    menu.Finish(result);
}

} // namespace

Alternatives<uint8_t> NetworkLevels() {
    Alternatives<uint8_t> levels;
    // The counter is an int because a uint8_t would wrap from 255 to 0 and the loop would not end.
    for (int level = kFirstNetworkLevel; level <= UINT8_MAX; ++level) {
        if (!LevelExists(level)) continue;
        const std::string title = LevelTitle(level);
        levels.emplace_back(level, title.empty() ? std::to_string(level) : title);
    }
    return levels;
}

std::string AddressText(const PlayInfoRecord& info) {
    const Address& parts = info.AddressA;
    // Four zeros stand for no address yet, and the field then starts with this machine's own.
    return parts == Address{} ? "127.0.0.1" : Format("%d.%d.%d.%d", parts[0], parts[1], parts[2], parts[3]);
}

Page HostPage(Menu& menu) {
    Page page{"Host a network game", {TextField("Name of the game", menu.Network.GameName, kLongestGameName)}};
    AddRules(page, menu.Network);
    page.Items.push_back(Action("Start", [&menu] { StartGame(menu, MenuResult::HostGame); }));
    return page;
}

Page JoinPage(Menu& menu) {
    Page page{"Join a network game", {TextField("The host's address", menu.Address, kLongestAddress)}};
    AddRules(page, menu.Network);
    if (ParseAddress(menu.Address)) {
        page.Items.push_back(Action("Join", [&menu] { StartGame(menu, MenuResult::JoinGame); }));
    }
    return page;
}

} // namespace menu
