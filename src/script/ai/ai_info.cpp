/*
 * Parses per-type health, armour and fire delay into a table that stays for the rest of the run,
 * and copies one entry's values onto a player and its AI. LoadAIInfo hands each name line to
 * ReadEntry, which takes the entry's other lines in a fixed order. ApplyAIInfo loads the table on
 * demand, so its callers need no set-up call. Text that does not parse ends the program.
 */
#include "script/ai/ai_info.h"

#include "base/fatal.h"
#include "base/text.h"
#include "script/ai/ai.h"
#include "script/ai/table_text.h"

#include <algorithm>
#include <cstdio>

namespace {

constexpr size_t kMaxEntries = 256;
constexpr size_t kMaxNameLength = 31;

struct AIInfo {
    std::string Name;
    ArmourClass Armour = ArmourClass::None;
    int16_t Health = 0;
    float FireDelay = 0; // seconds
};

std::vector<AIInfo> Table;
bool Loaded = false;

constexpr std::pair<const char*, ArmourClass> kArmourNames[] = {
    {"HEAVY", ArmourClass::Heavy}, {"LIGHT", ArmourClass::Light}, {"None", ArmourClass::None}};

ArmourClass ArmourOfName(std::string_view name) {
    for (const auto& [armourName, armour] : kArmourNames) {
        if (EqualsNoCase(name, armourName)) return armour;
    }
    FatalError("Unknown Armor:%s in aiinfo.dat", std::string(name).c_str());
}

const std::string& NeededLine(TableText& text, const AIInfo& entry) {
    if (!text.AtEnd()) return text.Next();
    if (text.FromCopy()) FatalError("data3.bin error");
    FatalError("aiinfo.dat error(%s)", entry.Name.c_str());
}

// Lines come as Name, an optional Armor, Health and Firedelay, so an entry is three or four lines
// long.
AIInfo ReadEntry(TableText& text, const std::string& nameLine) {
    AIInfo entry{std::string(WordAfter(nameLine, "Name:"))};
    if (entry.Name.empty() || entry.Name.size() > kMaxNameLength) {
        FatalError("aiinfo.dat name error nNames=%d found:%s", static_cast<int>(Table.size()), nameLine.c_str());
    }

    const std::string* line = &NeededLine(text, entry);
    // Without an Armor line the class stays None, and the line in hand is tried as the Health line
    // instead.
    if (const std::string_view armour = WordAfter(*line, "Armor:"); !armour.empty()) {
        entry.Armour = ArmourOfName(armour);
        line = &NeededLine(text, entry);
    }

    std::string_view value = WordAfter(*line, "Health:");
    const std::optional<int> health = TakeInt(value);
    if (!health) FatalError("2 health aiinfo.dat error(%s) found:%s", entry.Name.c_str(), line->c_str());
    entry.Health = ToInt<int16_t>(*health);

    line = &text.Next();
    value = WordAfter(*line, "Firedelay:");
    const std::optional<float> delay = TakeFloat(value);
    if (!delay) FatalError("FireDelay: aiinfo.dat error(%s) found:%s", entry.Name.c_str(), line->c_str());
    entry.FireDelay = *delay;
    return entry;
}

} // namespace

void LoadAIInfo() {
    if (Loaded) return;
    TableText text({"aiinfo.dat", "data3.bin", "data3.bin not found", "data3.bin create error"});
    Table.clear();
    while (!text.AtEnd()) {
        // Tested before the push: 256 entries load, and a 257th ends the program.
        if (Table.size() == kMaxEntries) FatalError("aiinfo.dat has more than %zu entries", kMaxEntries);
        Table.push_back(ReadEntry(text, text.Next()));
    }
    // Reached only after every entry has parsed.
    text.WriteCopy();
    Loaded = true;
    std::printf("nTempAIs=%d\n", static_cast<int>(Table.size()));
}

void ApplyAIInfo(std::string_view typeName, AI* ai, Player& player) {
    LoadAIInfo();
    // Names match regardless of case, and of two entries with one name the first wins.
    const auto entry =
        std::ranges::find_if(Table, [&](const AIInfo& info) { return EqualsNoCase(info.Name, typeName); });
    if (entry == Table.end()) return;
    player.Health = player.HitPoints = player.MaxHitPoints = entry->Health;
    player.ArmourClass = entry->Armour;
    // Without an AI the player still gets its health and armour.
    if (ai) ai->FireDelay = SecondsToTicks(entry->FireDelay);
}
