// The files that are read without a level, or only once in a process.
#include "fuzz/formats.h"

#include "actors/weapons/weapon_table.h"
#include "base/text.h"
#include "fuzz/stages.h"
#include "game/flow/menu_state.h"
#include "game/session/world_step.h"
#include "host/clock.h"
#include "host/files.h"
#include "host/graphics/bitmap.h"
#include "platform/media/sound.h"
#include "platform/render/direct3d/device.h"
#include "platform/render/direct3d/textures.h"
#include "platform/render/texture_cache.h"
#include "sample_data/kit/objects_file.h"
#include "sample_data/kit/shapes.h"
#include "sample_data/levels/terrain.h"
#include "script/ai/ai_info.h"
#include "script/ai/ai_map.h"
#include "script/machine/script_files.h"
#include "support/scratch_tree.h"
#include "world/animation.h"
#include "world/hierarchy.h"
#include "world/info_stream.h"
#include "world/land_queries.h"
#include "world/land_view.h"
#include "world/landscape.h"
#include "world/object_database.h"
#include "world/object_file.h"
#include "world/projects.h"
#include "world/world_frame.h"

#include <fstream>
#include <tuple>

namespace {

// For the files that the game remembers by their names.
std::string UnderNewName(const char* file) {
    static int count = 0;
    const std::string name = Format("%s%d", file, ++count);
    PutFile(name, FileBytes(file));
    return name;
}

// --- Meshes

// Two of each type fall into each other in front of the camera, on the type "land" if there is one.
void ReadMeshes() {
    constexpr int kMostTypes = 4;
    host::RemoveFile("LEVEL1\\wcache.bin");
    const std::optional<int> land = FindDataIndex("land");
    if (land) InitLandScape("land", "", 1000, 0);
    for (int type = 0; type < std::min(OpenObjectsDat(), kMostTypes); ++type) {
        if (type == land) continue;
        for (const float x : {0, 5}) SetProjectPosition(GetProject(GetDataIndexName(type)), {x, -45, 100});
    }
    for (int tick = 0; tick < 4; ++tick) StepWorld();
    if (land) {
        GetLandFace(Camera(), Camera().Position.R);
        AddAllLandFaces();
    }
    UpdateWorldFrame();
}

// The sample's small types, each in a file of its own.
Inputs SampleTypes() {
    constexpr size_t kLargest = 2500;
    std::ifstream stream(BuildFolder() + "/sample/objects.dat", std::ios::binary);
    const Bytes file(std::istreambuf_iterator<char>(stream), {});
    ByteReader in(file, "objects.dat");
    std::vector<size_t> offsets(in.Count(kObjectNameSize));
    for (size_t& offset : offsets) {
        in.Skip(kObjectNameSize);
        offset = in.U32();
    }
    const int textures = in.Count(kObjectNameSize);

    Inputs seeds;
    for (size_t type = 0; type + 1 < offsets.size(); ++type) {
        const size_t size = offsets[type + 1] - offsets[type];
        if (size > kLargest) continue;
        // The record lies where the textures' names would, so that most of the file matters.
        ByteWriter out;
        out.I32(1);
        out.Text("thing", kObjectNameSize);
        out.U32(static_cast<uint32_t>(out.Size() + 2 * sizeof(int32_t)));
        out.I32(textures);
        out.Append(ByteSpan(file).subspan(offsets[type], size));
        out.Zeros(std::max(size, textures * kObjectNameSize) - size);
        seeds.push_back(out.Data());
    }
    return seeds;
}

Inputs MeshSeeds(const Bytes&) {
    using namespace sample;
    Inputs seeds = SampleTypes();
    const Mesh cube = Block({-10, -10, -10}, {10, 10, 10});
    for (const int cells : {2, 4, 6}) {
        const Terrain pond({.Cells = cells, .Hills = {{{{0, 0}, 50.0f * cells}, -200}}});
        seeds.push_back(ObjectsFile(
            {{"land", {.Shape = pond.Faces(), .Middle = Mesh{}, .WithEdges = true}}, {"cube", {cube, cube}}}));
    }
    return seeds;
}

constexpr InputFormat kMeshes[] = {{"objects.dat", ReadMeshes, MeshSeeds}};

// --- Animations

constexpr const char* kAnimationFile = "ANM\\tried.anm";

Bytes CubeFile() {
    const sample::Mesh cube = sample::Block({-10, -10, -10}, {10, 10, 10});
    return sample::ObjectsFile({{"model", {cube, cube}}});
}

void ReadAnimation() {
    [[maybe_unused]] static const bool written = host::WriteFile("objects.dat", CubeFile());
    const std::string name = UnderNewName(kAnimationFile);
    for (const int loop : {0, 1}) {
        ForEachActiveProject([](Project& project) {
            if (&project != &Camera()) FreeProject(project);
        });
        const int id = LoadAnimation(0, kToLastFrame, name, 1, loop);
        const Animation& animation = GetAnimation(id);
        Project& model = GetProject("model");
        for (int i = 0; i < std::min(animation.nSystems, 4); ++i) BindChildToProject(model, GetProject("model"));
        model.Animations.clear();
        AddAnimation(model, id);
        for (const float time : {0.0f, 0.4f, 1.0f}) Morph(model, 0, time, time == 1 ? 0.5f : 1);
        StepWorld();
        UpdateWorldFrame();
    }
}

// The sample's small files, and frames for the cube.
Inputs AnimationSeeds(const Bytes&) {
    constexpr size_t kLargest = 2000;
    Inputs seeds;
    for (const std::string& name : host::ListFiles("ANM")) {
        if (Bytes file = FileBytes("ANM\\" + name); file.size() < kLargest) seeds.push_back(std::move(file));
    }
    const int vertices = static_cast<int>(sample::Block({-1, -1, -1}, {1, 1, 1}).Vertices.size());
    for (const int frames : {1, 3}) {
        ByteWriter out;
        for (const int count : {frames, 1, vertices}) out.I32(count);
        for (int i = 0; i < frames * (vertices + 5); ++i) out.Xyz({1.0f + i, 2.0f * (i % 3), 30.0f * (i % 2)});
        seeds.push_back(out.Data());
    }
    return seeds;
}

constexpr InputFormat kAnimations[] = {{kAnimationFile, ReadAnimation, AnimationSeeds}};

// --- Pictures and sounds

constexpr const char* kSmallPicture = "Target.tga";

void ReadTga() {
    const Bytes file = FileBytes("24bits\\Target.tga");
    ByteReader in(file, kSmallPicture);
    const std::optional<TgaHeader> header = ReadTgaHeader(in);
    if (!header || !CheckPictureSize(kSmallPicture, header->Info)) return;
    Picture picture = DecodeTgaPixels(in, *header);
    ShrinkPicture(picture, 2, 2);
}

// The directory is mostly empty, so the input gives only its start, and then the pictures.
constexpr size_t kGivenDirectory = sizeof(int32_t) + 2 * kCacheEntrySize;

void ReadTextureCache() {
    Bytes file = FileBytes(kTextureCachePath);
    if (file.size() > kGivenDirectory)
        file.insert(file.begin() + kGivenDirectory, kCacheDirectorySize - kGivenDirectory, 0);
    PutFile(kTextureCachePath, file);
    if (std::optional<Picture> picture = ReadCachedPicture(kSmallPicture)) ShrinkPicture(*picture, 2, 2);
    AddTGAToCache(kSmallPicture);
}

Inputs TextureCacheSeeds(const Bytes&) {
    PutFile(kTextureCachePath, Bytes(kCacheDirectorySize));
    AddTGAToCache(kSmallPicture);
    Bytes file = FileBytes(kTextureCachePath);
    file.erase(file.begin() + kGivenDirectory, file.begin() + kCacheDirectorySize);
    return {file};
}

constexpr const char* kSoundFile = "SOUNDS\\tried.wav";

void ReadSound() {
    constexpr double kSecondsToMix = 0.03;
    const std::string name = UnderNewName(kSoundFile);
    StartSound();
    CheckWAVLength(name);
    if (LoadFX(name, SoundFlag::Looping) == kNoSound) return;
    PlayFX(name, Camera(), 1, 1, SoundFlag::Looping);
    UpdateSoundChannels();
    host::Sleep(kSecondsToMix);
    StopFX(name, Camera());
}

Inputs SoundSeeds(const Bytes&) {
    constexpr size_t kHeaderSize = 44, kSamplesSize = 64;
    ByteWriter out;
    out.Append(ByteSpan(FileBytes("SOUNDS\\FX\\CrunRoad.WAV")).first(kHeaderSize + kSamplesSize));
    out.PatchU32(4, kHeaderSize + kSamplesSize - 8);
    out.PatchU32(kHeaderSize - 4, kSamplesSize);
    return {out.Data()};
}

constexpr InputFormat kMedia[] = {
    {"24bits\\Target.tga", ReadTga, TgaSeeds},
    {"8bits\\Target.bmp", [] { host::LoadImage("8bits\\Target.bmp"); }},
    {kSoundFile, ReadSound, SoundSeeds},
};

// --- The tables, the AI map and the list of scripts

void ReadWeapons() {
    static Project &weapon = GetProject(), &shot = GetProject();
    LoadWeaponTable();
    for (weapon.AmmoType = 0; weapon.AmmoType < kWeaponTypes; ++weapon.AmmoType) {
        GetWeaponLaunch(&weapon, weapon, &shot);
        GetArmourFactor(shot.AmmoType, ArmourClass::Heavy);
    }
}

void ReadAIInfo() {
    Player player;
    AI ai;
    ApplyAIInfo("vakt1", &ai, player);
}

constexpr int kSmallMap = 16;

void ReadAIMap() {
    SetupAIMap("small", kSmallMap, kSmallMap);
    for (const float at : {-1e4f, 0.0f, 70.0f}) AIMapToWorld(WorldToAIMap({at, 0, at}));
    for (const float at : {-1e4f, 0.0f, 70.0f}) GetAIMapCell(WorldToAIMap({at, 0, at}));
}

Inputs AIMapSeeds(const Bytes&) {
    ByteWriter out;
    for (const int side : {kSmallMap, kSmallMap}) out.I32(side);
    for (const float value : {0.1f, 0.1f, -80.0f, -80.0f}) out.F32(value);
    out.Zeros(kSmallMap * kSmallMap / 8);
    return {out.Data()};
}

// The map of a byte for each cell is read over the map of bits, which must be there.
void ReadAIMapBytes() {
    PutFile("small.raw", AIMapSeeds({}).front());
    ReadAIMap();
}

// All free, a chequer, and a wall across the middle.
Inputs AIMapBytesSeeds(const Bytes&) {
    Inputs seeds(3, Bytes(kSmallMap * kSmallMap, 0xff));
    for (int cell = 0; cell < kSmallMap * kSmallMap; ++cell) {
        if ((cell + cell / kSmallMap) % 2 == 0) seeds[1][cell] = 0;
        if (cell / kSmallMap == kSmallMap / 2) seeds[2][cell] = 0;
    }
    return seeds;
}

// --- A texture picture, converted for the device and mip-mapped

constexpr const char* kTexturePicture = "tried.tga";
constexpr size_t kOriginOffset = 8; // in a TGA file

// The devices' texel formats, without alpha and with it.
constexpr std::pair<host::PixelFormat, host::PixelFormat> kTexelFormats[] = {
    {host::kRgb565, host::kArgb4444},
    {host::kRgb555, host::kArgb1555},
    {host::kXrgb8888, host::kArgb8888},
};

// As the Direct3D back end loads a texture, from a cache of its own. The game does not use the picture's origin, so
// that chooses the device's texel formats and the level of detail, and the levels asked for.
void ReadTexturePicture() {
    constexpr int kMostLevels = 10;
    PutFile(kTextureCachePath, Bytes(kCacheDirectorySize));
    const Bytes file = FileBytes("24bits\\tried.tga");
    ByteReader in(file, kTexturePicture, OnDamage::Note);
    in.Skip(kOriginOffset);
    const uint16_t device = in.U16(), choices = in.U16();
    std::tie(D3D.TexelFormat, D3D.AlphaTexelFormat) = kTexelFormats[device % std::size(kTexelFormats)];
    D3D.DirectDraw4 = &Display();
    Options.DetailLevel = choices % 2 ? 0 : 128;
    const TextureHints hints{.MipMapLevels = choices / 2 % kMostLevels};

    host::Surface* texture = LoadTextureFromCache(kTexturePicture, hints);
    if (!texture && AddTGAToCache(kTexturePicture)) texture = LoadTextureFromCache(kTexturePicture, hints);
    if (texture) texture->Release();
}

// Both kinds of device, and both levels of detail; pictures in 32 bits with alpha on both sides of the 1-bit rule, too
// wide or too tall for all their levels, and too wide for low detail.
Inputs TexturePictureSeeds(const Bytes&) {
    Inputs seeds;
    const auto chosen = [&](Bytes file, uint8_t device, uint8_t choices) {
        file[kOriginOffset] = device;
        file[kOriginOffset + 2] = choices;
        seeds.push_back(std::move(file));
    };
    const Inputs target = TgaSeeds(FileBytes("24bits\\Target.tga"));
    for (uint8_t device = 0; device < std::size(kTexelFormats); ++device) chosen(target[device % 2], device, 16);
    for (const auto& [width, height, depth, device, choices] :
         {std::tuple{8, 2, 4, 1, 17}, {2, 16, 4, 0, 16}, {256, 4, 3, 2, 5}, {16, 16, 4, 2, 9}}) {
        Picture picture{width, height, depth};
        picture.Pixels.resize(picture.ByteCount());
        for (size_t i = 0; i < picture.ByteCount(); ++i) {
            const bool alpha = picture.HasAlpha() && i % 4 == 3;
            picture.Pixels[i] = static_cast<uint8_t>(alpha ? 64 + i / 4 % 2 : 60 + i % 9 * 37);
        }
        chosen(EncodeTga(picture), static_cast<uint8_t>(device), static_cast<uint8_t>(choices));
    }
    return seeds;
}

void ReadScriptCache() {
    SetScriptPath("LEVEL1");
    LoadScriptList("LEVEL1\\scrcache.bin");
}

Inputs ScriptCacheSeeds(const Bytes&) {
    for (const char* name : {"gun.scr", "barrel.scr"}) LoadScript(name);
    SaveScriptList("LEVEL1\\scrcache.bin");
    return {FileBytes("LEVEL1\\scrcache.bin")};
}

// Reading a text writes its copy.
Inputs CopyOf(void (*read)(), const char* copy) {
    read();
    return {FileBytes(copy)};
}

constexpr InputFormat kWeapons[] = {
    {"WpnInfo.dat", ReadWeapons},
    {"data4.bin", ReadWeapons, [](const Bytes&) { return CopyOf(ReadWeapons, "data4.bin"); }, "WpnInfo.dat"},
};

constexpr InputFormat kOnceRead[] = {
    {"aiinfo.dat", ReadAIInfo},
    {"data3.bin", ReadAIInfo, [](const Bytes&) { return CopyOf(ReadAIInfo, "data3.bin"); }, "aiinfo.dat"},
    {kTextureCachePath.data(), ReadTextureCache, TextureCacheSeeds},
    {"small.raw", ReadAIMap, AIMapSeeds},
    {"LEVEL1\\scrcache.bin", ReadScriptCache, ScriptCacheSeeds},
    {"small_8bit.raw", ReadAIMapBytes, AIMapBytesSeeds},
    {"24bits\\tried.tga", ReadTexturePicture, TexturePictureSeeds},
};

// --- The menu's state

void ReadMenuInfo() {
    LoadMenuInfo();
    CurrentLevel = PlayInfo.Level;
    MarkLevelDone();
}

// No mutation gets past the packing's checksum, so this format has the chunks' data as it is before that.
void PackAndReadMenuInfo() {
    const Bytes file = FileBytes("chunks.bin");
    ByteReader in(file, "chunks.bin");
    for (const char* name : {"PlayInfo", "OptionsMenu"}) {
        InfoStreamChunk chunk(name);
        std::ranges::copy(in.Take(std::min<size_t>(in.Remaining(), 96)), chunk.Data.begin());
        setInfoStreamChunk(&chunk);
    }
    saveAndCloseInfoStream(kMenuInfoFile);
    ReadMenuInfo();
}

constexpr InputFormat kMenuState[] = {
    {kMenuInfoFile.data(), ReadMenuInfo, [](const Bytes&) { return CopyOf([] { SaveMenuInfo(); }, "menuinfo.dat"); }},
    {"chunks.bin", PackAndReadMenuInfo, [](const Bytes&) { return Inputs{Bytes(192, 1)}; }},
    {"keyconf.dat", [] { WriteInvertMouseSetting(!ReadInvertMouseSetting().value()); },
     [](const Bytes&) { return CopyOf([] { WriteInvertMouseSetting(true); }, "keyconf.dat"); }},
};

} // namespace

Inputs TgaSeeds(const Bytes& plain) {
    constexpr size_t kHeaderSize = 18, kKindOffset = 2;
    constexpr uint8_t kRunLength = 10, kRunOfEight = 0x87;
    Bytes packed(plain.begin(), plain.begin() + kHeaderSize);
    packed[kKindOffset] = kRunLength;
    packed.resize(plain.size(), kRunOfEight);
    return {plain, packed};
}

constexpr Formats kMeshFormats = kMeshes, kAnimationFormats = kAnimations, kMediaFormats = kMedia,
                  kOnceReadFormats = kOnceRead, kWeaponFormats = kWeapons, kMenuStateFormats = kMenuState;
