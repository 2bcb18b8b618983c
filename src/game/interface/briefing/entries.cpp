/*
 * Builds one list of briefing shots and map markers from two text files of the level, and finds
 * the projects they name. Both readers walk their file line by line in a fixed order of labels and
 * end in AddBriefing, which shortens long strings and drops repeats. Bad rows are fatal, but a
 * missing file just adds nothing. Entries hold names instead of pointers, so FindBriefingTarget
 * looks the project up anew at each call.
 */
#include "game/interface/briefing/entries.h"

#include "base/fatal.h"
#include "base/text.h"
#include "game/flow/level.h"
#include "game/interface/briefing/map_markers.h"
#include "game/session/session.h"
#include "script/ai/ai_list.h"
#include "world/data_files.h"
#include "world/object_database.h"
#include "world/world_objects.h"

#include <algorithm>
#include <cstdio>

namespace {

constexpr size_t kMaxText = 999;
constexpr size_t kMaxName = 99;

std::vector<BriefingEntry> gEntries;

// The stand is not compared: a second shot of the same project with the same first 20 characters
// of text is a repeat, even from another side.
bool IsSameEntry(const BriefingEntry& a, const BriefingEntry& b) {
    constexpr size_t kCompared = 20;
    return a.Kind == b.Kind && EqualsNoCase(a.Name, b.Name) &&
           EqualsNoCase(a.Text.substr(0, kCompared), b.Text.substr(0, kCompared));
}

// What follows the label on the next line; none when there is no such line.
std::optional<std::string_view> NextValue(TextLines& lines, std::string_view label) {
    const std::optional<std::string_view> line = lines.Next();
    if (!line || !line->starts_with(label)) return std::nullopt;
    return line->substr(label.size());
}

// Codes are compared unsigned, so letters above 127 do not pass for control characters.
std::string_view UpToCodeBelow(std::string_view text, uint8_t limit) {
    return {text.begin(), std::ranges::find_if(text, [=](uint8_t code) { return code < limit; })};
}
std::string_view UpToControl(std::string_view text) { return UpToCodeBelow(text, ' '); }
// The raised limit makes a blank end the word too. A value that starts with a blank therefore
// gives an empty word.
std::string_view FirstWord(std::string_view text) { return UpToCodeBelow(text, ' ' + 1); }

[[noreturn]] void BadBriefingRow(int row) { FatalError("Error loading from briefing file Row:%d", row); }

float NextNumber(TextLines& lines, std::string_view label) {
    // Taken before the line is read, so that the error names the row where the number was
    // expected.
    const int row = lines.LineNumber() + 1;
    std::string_view value = NextValue(lines, label).value_or("");
    const std::optional<float> number = TakeFloat(value);
    if (!number) BadBriefingRow(row);
    return *number;
}

// A shot is five lines in this order: Text, Name, Dist, Yaw, Pitch.
void ReadShot(TextLines& lines) {
    const int row = lines.LineNumber() + 1;
    const std::optional<std::string_view> text = NextValue(lines, "Text:");
    // When the text is the last line, the error names the row after it, where the name is absent.
    if (text && lines.AtEnd()) BadBriefingRow(row + 1);
    const std::optional<std::string_view> name = NextValue(lines, "Name:");
    if (!text || !name) BadBriefingRow(row);
    // Braces evaluate from left to right, which keeps the three reads in the order of the file.
    // Plain function arguments would not promise that.
    const CameraStand stand{NextNumber(lines, "Dist:"), NextNumber(lines, "Yaw:"), NextNumber(lines, "Pitch:")};
    AddBriefing(UpToControl(*text), FirstWord(*name), stand, kBriefingShot);
}

std::string NextMapObjectValue(TextLines& lines, const char* label) {
    const std::optional<std::string_view> value = NextValue(lines, Format("%s:", label));
    if (!value) {
        FatalError("AddDefaultMapObjects(): A %s row has not been started with \"%s:\" could possibly be empty rows in "
                   "the end of the file. Check, would you dear?",
                   label, label);
    }
    return std::string(*value);
}

// Only the start of the word has to match, so "enemyplane2" still gives kind 3. The first fitting
// row of the table wins.
std::optional<int> MarkerKindOf(std::string_view word) {
    if (StartsWithNoCase(word, "none")) return kBriefingShot;
    for (const MapMarker& marker : MapMarkerTable) {
        if (StartsWithNoCase(word, marker.Word)) return marker.Kind;
    }
    return std::nullopt;
}

void ReadMapObject(TextLines& lines) {
    const std::string nameValue = NextMapObjectValue(lines, "Name");
    const std::string typeValue = NextMapObjectValue(lines, "Type");
    std::printf("Got one: ***%s*** ***%s***\n", nameValue.c_str(), typeValue.c_str());
    const std::string name(FirstWord(nameValue)), type(Trim(typeValue));
    std::printf("after: ***%s*** ***%s***\n", name.c_str(), type.c_str());

    const std::optional<int> kind = MarkerKindOf(type);
    if (!kind) FatalError("AddDefaultMapObjects: Unknown type in row %d", lines.LineNumber());
    // Without a text, kind and name alone decide whether a map object is a repeat.
    AddBriefing("", name, {}, *kind);
}

// The end of the file is tested only between entries, so one that breaks off halfway is fatal.
void ReadEntries(const char* fileName, void (*readEntry)(TextLines&)) {
    const Bytes file = OpenDataFile(LevelFile(fileName)).value_or(Bytes{});
    for (TextLines lines(AsText(file)); !lines.AtEnd();) readEntry(lines);
}

Project* FindActiveOfType(std::string_view name) {
    // An unknown type gives no index, which equals that of no project, so the search ends with
    // null.
    const std::optional<int> dataindex = FindDataIndex(BeforeDot(name));
    const auto found = std::ranges::find_if(
        Pro, [&](const Project* project) { return project->IsActive() && project->Dataindex == dataindex; });
    return found != Pro.end() ? *found : nullptr;
}

Project* FindComputerPlayer(std::string_view name) {
    for (const AI* ai : GetAIList(name)) {
        // An AI may have no player, or one without projects, and then has no body to return.
        if (ai->Player && ai->Player->nProjects > 0) return &BodyOf(*ai->Player);
    }
    return nullptr;
}

} // namespace

// The offset is as long as the distance. With distance 100, yaw 0 and pitch 0 it is (0, 0, -100);
// a pitch of a quarter turn makes it (0, 100, 0), straight above.
Vec3 OffsetOf(const CameraStand& stand) {
    const float level = Cos(stand.Pitch);
    return Vec3{level * Sin(stand.Yaw), Sin(stand.Pitch), -level * Cos(stand.Yaw)} * stand.Distance;
}

std::span<const BriefingEntry> BriefingEntries() { return gEntries; }

void AddBriefing(std::string_view text, std::string_view name, CameraStand stand, int kind) {
    // The strings are cut before the comparison, so that a repeat is judged by what the list
    // really holds.
    const BriefingEntry entry{std::string(text.substr(0, kMaxText)), std::string(name.substr(0, kMaxName)), stand,
                              kind};
    if (std::ranges::any_of(gEntries, [&](const BriefingEntry& other) { return IsSameEntry(entry, other); })) return;
    std::printf("AddBriefing: %s %s %f %f %f %d\n", entry.Text.c_str(), entry.Name.c_str(), stand.Distance, stand.Yaw,
                stand.Pitch, kind);
    gEntries.push_back(entry);
}

void FreeBriefings() { gEntries.clear(); }

void LoadBriefingFile() {
    // This empties the whole list, map objects included, so AddDefaultMapObjects has to come after
    // it.
    FreeBriefings();
    ReadEntries("brief.dat", ReadShot);
}

void AddDefaultMapObjects() { ReadEntries("mobjs.dat", ReadMapObject); }

// In respawn play things come back without their names, so any project of the type will do.
Project* FindBriefingTarget(std::string_view name) {
    const int index = FindWorldObject(name);
    // A world object that is found but inactive gives null at once; the searches below are only
    // for names without a usable index.
    if (index > 0 && index < PMax()) return Pro[index]->IsActive() ? Pro[index] : nullptr;
    return RespawnMode ? FindActiveOfType(name) : FindComputerPlayer(name);
}
