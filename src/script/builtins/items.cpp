// Built-ins that hand out items, take them away and drop them.
#include "game/interface/items.h"
#include "base/fatal.h"
#include "base/text.h"
#include "game/session/players.h"
#include "script/builtins/handlers.h"
#include "script/machine/instances.h"
#include "world/random_table.h"
#include "world/world_objects.h"

namespace {

// What a container holds is told by how the extension of its name begins.
constexpr std::pair<Text, Text> kContents[] = {
    {"gra", "grenade"}, {"bua", "amopack"}, {"bap", "hpacksml"}, {"mep", "hpacklg"},
    {"gaa", "tube"},    {"bpv", "jacket1"}, {"vod", "bottle"},
};

int HolderNumber(Caller caller, int player) { return player == kOwn ? GetplayerNr(OwnProjectOf(caller)) : player; }

// The project index of the held item, or 0.
int FindHeldItem(Caller caller, int player, Text name) {
    if (player != kOwn) return PlayerRecordHasItem(HumanAt(player), name);
    const Player* own = OwnPlayerOf(caller);
    const int number = own ? HumanIndexOf(*own) : -1;
    return number < 0 ? 0 : PlayerHasItem(number, name);
}

} // namespace

void ZOLAddItem(Caller caller, int player, ProjectOrOwn item) {
    const int number = HolderNumber(caller, player);
    if (number < 0 || number >= nPlayers()) FatalError("ZOLAddItem(%d)", number);
    RequireInUse(item);
    AddPlayerItemByIndex(number, item);
}

void ZOLRemoveItem(Caller caller, int player, int flag, Result item) {
    item.Set(RemoveItem(HumanIndexOf(HumanAt(HolderNumber(caller, player))), flag));
}

void ZOLPlayerHasItem(Caller caller, int player, Text name, Result has) {
    has.Set(FindHeldItem(caller, player, name) != 0);
}

void ZOLPlayerItem(Caller caller, int player, Text name, Result item) { item.Set(FindHeldItem(caller, player, name)); }

void ZOLDropNamedItem(Caller caller, Text name) {
    if (!caller.Project) FatalError("Project NULL in ZOLDropNamedItem");
    DropNamedItem(name, caller.Project);
}

void ZOLDropItem(OwnProject own) {
    const std::string_view extension = GetWorldObjectExtension(own->ProInx).value_or("");
    for (const auto& [prefix, item] : kContents) {
        if (StartsWithNoCase(extension, prefix)) return DropNamedItem(item, &own.Referred);
    }
}

// One time in ten nothing; else four times in ten ammunition, and six times first aid.
void ZOLRandomItem(OwnProject own) {
    if (SyncRandom() % 10 == 9) return;
    const bool ammunition = SyncRandom() % 10 > 5;
    const bool first = SyncRandom() & 1;
    DropNamedItem(ammunition ? (first ? "amopack" : "grenade") : (first ? "hpacklg" : "hpacksml"), &own.Referred);
}

void ZOLSetItemTextureNr(ProjectOrOwn item, int icon) { SetItemTextureNr(item->Dataindex, icon); }
