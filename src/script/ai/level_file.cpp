// A level's AI.DAT with its binary copy, and the spawns that it leaves for scripts to call up.
#include "base/fatal.h"
#include "base/text.h"
#include "game/session/session.h"
#include "script/ai/ai_creation.h"
#include "script/ai/ai_list.h"
#include "world/data_files.h"
#include "world/vector_record.h"

#include <cstdio>

namespace {

struct Spawn {
    std::string Name;
    AIModes Mode;
    float Radius = 0;
    ::Route Route;
};
// Entries stay after use, so a script can call up the same name again.
std::vector<Spawn> Spawns;

struct Block {
    std::string Token; // mode letter, type, radius and extension, joined by "_"
    ::Route Route;
};

constexpr std::pair<const char*, AIMode> kModeLetters[] = {
    {"g", AIMode::Guard}, {"p", AIMode::Patrol}, {"f", AIMode::Follow}, {"s", AIMode::Spawn}};

// Reads blocks of a "Name:" line, a "Routes:" line with a count, and that many "Route:" lines.
// Blank lines are skipped, and anything else out of order is fatal, with its line number. Path is
// only a reference, so the string has to outlive the parser.
class BlockParser {
public:
    BlockParser(std::string_view text, const std::string& path) : Lines(Trim(text)), Path(path) {}

    std::vector<Block> ParseAll() {
        std::vector<Block> blocks;
        while (!Lines.AtEnd()) blocks.push_back(ParseBlock());
        return blocks;
    }

private:
    Block ParseBlock() {
        std::string_view name = Field("Name:");
        Block block{std::string(GetToken(name, " \t"))};
        std::string_view countText = Field("Routes:");
        const std::optional<int> count = TakeInt(countText);
        // A count of 0 is accepted and leaves the route empty.
        if (!count || *count < 0) Fail("a number of route points");
        for (int point = 0; point < *count; ++point) block.Route.push_back(ParsePoint());
        return block;
    }

    Vec3 ParsePoint() {
        std::string_view text = Field("Route:");
        // Each TakeFloat takes its number off the front of text, so the order of the three
        // matters.
        const std::optional<float> x = TakeFloat(text), y = TakeFloat(text), z = TakeFloat(text);
        if (!x || !y || !z) Fail("three numbers");
        return {*x, *y, *z};
    }

    // What follows the label on the next line that is not blank.
    std::string_view Field(const char* label) {
        std::string_view line;
        while (line.empty() && !Lines.AtEnd()) line = Trim(*Lines.Next());
        // At the end of the file the line is still empty and fails here too, so a block that is
        // cut short is reported.
        if (!line.starts_with(label)) Fail(label);
        return Trim(line.substr(std::string_view(label).size()));
    }

    [[noreturn]] void Fail(const char* expected) const {
        FatalError("%s line %d: expected %s", Path.c_str(), Lines.LineNumber(), expected);
    }

    TextLines Lines;
    const std::string& Path;
};

// The copy has no header or block count: records follow one another to the end of the file, each
// with a name of fixed size, a point count and the points. WriteCopy must keep the same layout.
std::vector<Block> ReadCopy(const std::string& path) {
    const std::optional<Bytes> file = OpenDataFile(path);
    if (!file) FatalError("file %s not found", path.c_str());
    std::vector<Block> blocks;
    for (ByteReader in(*file, path); !in.AtEnd();) {
        Block& block = blocks.emplace_back(Block{in.Text(kAINameSize)});
        AllocateOrDie("Could not allocate route.", [&] { block.Route.resize(in.Count(kVectorRecordSize)); });
        for (Vec3& point : block.Route) point = ReadVectorRecord(in);
    }
    return blocks;
}

void WriteCopy(const std::string& path, std::span<const Block> blocks) {
    ByteWriter out;
    for (const Block& block : blocks) {
        out.Text(block.Token, kAINameSize);
        out.U32(block.Route.size());
        for (const Vec3 point : block.Route) WriteVectorRecord(out, point);
    }
    if (!WriteDataFile(path, out.Data())) FatalError("can't open %s for writing", path.c_str());
}

// The whole field has to match, in either case: "G" means guard, while "guard" is fatal.
AIMode ModeOfLetter(std::string_view text) {
    for (const auto& [letter, mode] : kModeLetters) {
        if (EqualsNoCase(text, letter)) return mode;
    }
    FatalError("Unknown mode.");
}

// Splits the token in order, each GetToken taking the next field. "p_dog_300_a" creates an AI
// named "dog.a" that patrols with a radius of 300. An "s" in front stores it as a spawn instead,
// or drops it when withSpawns is false.
void AddBlock(const Block& block, bool withSpawns) {
    std::printf("Adding AI:%s\n", block.Token.c_str());
    std::string_view fields = block.Token;
    const AIMode mode = ModeOfLetter(GetToken(fields, "_"));
    const std::string type(GetToken(fields, "_"));
    const float radius = ParseFloat(GetToken(fields, "_"));
    const std::string extension(GetToken(fields, "_"));
    std::printf("Mode:%d\nName:%s\nRadius:%f\nExt:%s\n", static_cast<int>(mode), type.c_str(), radius,
                extension.c_str());
    const int count = static_cast<int>(block.Route.size());
    for (int index = 0; const Vec3& point : block.Route) {
        std::printf("%d(%d) Route:%f %f %f\n", index++, count, point.X, point.Y, point.Z);
    }

    const std::string name = type + '.' + extension;
    if (mode != AIMode::Spawn) {
        CreateAI(name, mode, radius, block.Route);
    } else if (withSpawns) {
        // The stored mode is Patrol, as Spawn only says that the creation waits.
        AddSpawn(name, AIMode::Patrol, radius, block.Route);
    }
}

// Returns copies, since a reference into Spawns would dangle if the list grew while the caller
// creates its AIs. Several entries may share a name, and all of them are returned.
std::vector<Spawn> GetSpawnList(std::string_view name) {
    std::vector<Spawn> found;
    for (const Spawn& spawn : Spawns) {
        if (EqualsNoCase(spawn.Name, name)) found.push_back(spawn);
    }
    return found;
}

} // namespace

// The text has priority, and the copy is read only when the text can't be opened. Does nothing in
// RespawnMode.
void AddAIFromFile(std::string_view path, bool withSpawns) {
    if (RespawnMode) return;
    const std::string textPath(path);
    // "maps\one\ai.dat" gives "maps\one\data2.bin". Without a backslash, rfind gives npos, which
    // wraps to 0 when 1 is added, and the bare file name remains.
    const std::string copyPath = textPath.substr(0, textPath.rfind('\\') + 1) + "data2.bin";
    std::printf("AddAIFromFile(%s)\n", textPath.c_str());

    const std::optional<Bytes> text = OpenDataFile(textPath);
    const std::vector<Block> blocks = text ? BlockParser(AsText(*text), textPath).ParseAll() : ReadCopy(copyPath);
    for (const Block& block : blocks) AddBlock(block, withSpawns);
    // Blocks keep their tokens unsplit, so the copy holds the spawns even when withSpawns is
    // false.
    if (text) WriteCopy(copyPath, blocks);
    std::printf("All AIs loaded!\n");
}

void AddSpawn(std::string_view name, AIModes mode, float radius, const Route& route) {
    CheckAIName(name);
    AllocateOrDie("Could not expand Spawnlist.", [&] { Spawns.push_back({std::string(name), mode, radius, route}); });
}

void SpawnAIs(std::string_view name) {
    if (IsDeletingAllAIs()) return;
    for (const Spawn& spawn : AllocateOrDie("Could not allocate GetSpawnList().", [&] { return GetSpawnList(name); })) {
        CreateAI(spawn.Name, spawn.Mode, spawn.Radius, spawn.Route);
        // The alert goes to whichever AI heads AIList after the call, so this counts on CreateAI
        // putting the new one there.
        AIList->Alert = 1;
    }
}
