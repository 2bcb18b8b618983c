/*
 * Manages the board's texture memory as fixed slots for each texture size. AllocateTextureCache
 * divides the first unit's memory once; after that UseGlideTexture downloads a texture when it has
 * no slot, into an empty one or over the texture unused for longest. Slot and texture point at
 * each other through Resident and Slot, and both ends must change together. The second unit holds
 * the detail textures, which are laid end to end and replaced as a set.
 */
#include "platform/render/glide/texture_memory.h"

#include "base/fatal.h"
#include "game/flow/menu_state.h"
#include "platform/render/detail_textures.h"
#include "platform/render/glide/library.h"

#include <algorithm>
#include <cstdio>

using namespace host::glide;

namespace {

constexpr uint32_t kBankLine = 2 << 20; // no texture may lie across it
constexpr int kWidestKeptWhole = 64;
constexpr int kThrashesBeforeDegrading = 5;
constexpr int kDegradedTicks = SecondsToTicks(2);

// By GrLod.
std::array<std::vector<TmuSlot>, GR_LOD_8 + 1> gSlots;
int gFirstLod = GR_LOD_256;
uint32_t gNextAddress = 0, gEndAddress = 0;

const GlideTexture* gCurrentTexture = nullptr;
int gThrashes = 0; // in this frame: wide textures that pushed out one still in use

struct DetailOnBoard {
    GlideTexture* Texture = nullptr;
    uint32_t Address = 0;
};

std::array<DetailOnBoard, kDetailSlots> gDetails;
const GlideTexture* gCurrentDetail = nullptr;

std::optional<uint32_t> TmuAlloc(const GrTexInfo& info) {
    const uint32_t size = Glide.grTexTextureMemRequired(GR_MIPMAPLEVELMASK_BOTH, info);
    // With 2000000 as the next address, a texture of 131072 bytes would cross the line at 2097152,
    // so it starts on the line and the gap stays unused. Memory that ends at or before the line
    // needs no jump.
    if (gNextAddress < kBankLine && gNextAddress + size > kBankLine && gEndAddress > kBankLine) {
        gNextAddress = kBankLine;
    }
    if (gNextAddress + size > gEndAddress) return std::nullopt;
    gNextAddress += size;
    return gNextAddress - size;
}

// At least one, and then as many as leave `reserve` bytes for the smaller sizes.
void AllocateSlots(GrLod lod, uint32_t reserve) {
    const GrTexInfo info{.LargeLod = lod};
    do {
        const auto address = TmuAlloc(info);
        if (!address) {
            std::printf("Could not allocate 3dfx texturesize %d x %d totalMem=%u\n", SideOf(lod), SideOf(lod),
                        TmuMemoryFree());
            return;
        }
        // Textures keep pointers to these slots, so the vectors must not grow once textures are on
        // the board.
        gSlots[lod].push_back({*address, info});
    } while (TmuMemoryFree() >= reserve);
}

// An empty one, or else the one whose texture has waited longest.
TmuSlot& ChooseSlot(int side) {
    std::vector<TmuSlot>& slots = gSlots[LodOfSize(side)];
    if (slots.empty()) FatalError("DownloadTexture error");
    // An empty slot counts as older than any time of use, so nothing is pushed out while one is
    // free.
    return *std::ranges::min_element(
        slots, {}, [](const TmuSlot& slot) { return slot.Resident ? int64_t{slot.Resident->LastUsed} : INT64_MIN; });
}

bool IsInUse(const TmuSlot& slot) { return slot.Resident && slot.Resident->LastUsed == gPacketCounter; }

void DownloadTexture(GlideTexture& texture, Degrading degrading) {
    if (texture.Data.empty()) FatalError("data NULL in downloadtexture");
    // The time limit is looked at only here, so a halved texture that stays on the board remains
    // halved until it is downloaded again.
    if (gPacketCounter > texture.DegradedUntil) texture.DegradedUntil = 0;
    // Even the best slot holds a texture used at this same count, so the size has run out of room.
    // The first five such cases in a frame are only counted; from the sixth on a texture goes in
    // at half size, 256 as 128 for instance, if the pass allows it.
    if (!texture.DegradedUntil && texture.Side > kWidestKeptWhole && IsInUse(ChooseSlot(texture.Side))) {
        if (degrading == Degrading::Allowed && gThrashes >= kThrashesBeforeDegrading) {
            texture.DegradedUntil = gPacketCounter + kDegradedTicks;
        } else {
            ++gThrashes;
        }
    }

    const int side = texture.DegradedUntil ? texture.Side / 2 : texture.Side;
    TmuSlot& slot = ChooseSlot(side);
    slot.Info = TexInfoOf(texture, side);
    Glide.grTexDownloadMipMap(GR_TMU0, slot.Address, GR_MIPMAPLEVELMASK_BOTH, slot.Info);
    // The former owner must lose its pointer before the slot changes hands, or it would draw with
    // the new texture's picture.
    if (slot.Resident) slot.Resident->Slot = nullptr;
    slot.Resident = &texture;
    texture.Slot = &slot;
    // Forces a new grTexSource, as the slot just overwritten may be the one the board is reading
    // from.
    gCurrentTexture = nullptr;
}

void SetTexSource(const TmuSlot& slot) { Glide.grTexSource(GR_TMU0, slot.Address, GR_MIPMAPLEVELMASK_BOTH, slot.Info); }

GlideTexture* WantedDetail(int slot) { return AsGlideTexture(GetNoiceTexture(slot).Texture); }

} // namespace

// The largest size gets about two thirds, each next one four fifths of what is left, and the smallest the rest.
void AllocateTextureCache() {
    if (gEndAddress) return;
    gNextAddress = Glide.grTexMinAddress(GR_TMU0);
    gEndAddress = Glide.grTexMaxAddress(GR_TMU0);
    if (gEndAddress <= gNextAddress) FatalError("3dfx not mem");
    std::printf("AllocateTextureCache() TotalMem from start: %u bytes\n", TmuMemoryFree());

    gFirstLod = Options.DetailLevel == 0 ? GR_LOD_128 : GR_LOD_256;
    for (int lod = gFirstLod; lod <= GR_LOD_8 && TmuMemoryFree() > 0; ++lod) {
        // Of 3000000 free bytes the largest size leaves about 1000000, and the next leaves about
        // 200000 of those. With a reserve of 0 the smallest size goes on until an allocation
        // fails, so its message is then the normal end.
        const uint32_t reserve = lod == GR_LOD_8 ? 0 : TmuMemoryFree() / (lod == gFirstLod ? 3 : 5);
        AllocateSlots(static_cast<GrLod>(lod), reserve);
    }
    for (int lod = gFirstLod; lod <= GR_LOD_8; ++lod) {
        std::printf("Texturecache[%d]->num of textures=%zu\n", SideOf(static_cast<GrLod>(lod)), gSlots[lod].size());
    }
}

uint32_t TmuMemoryFree() { return gEndAddress - gNextAddress; }

void ShowTextureCacheStatus() {
    std::printf("Show texture cache status!\n");
    for (int lod = gFirstLod; lod <= GR_LOD_8; ++lod) {
        const auto used = std::ranges::count_if(gSlots[lod], [](const TmuSlot& slot) { return slot.Resident; });
        std::printf("TextureWidth=%d nTextures used=%td of %zu\n", SideOf(static_cast<GrLod>(lod)), used,
                    gSlots[lod].size());
    }
}

void ForgetTmuResidency() {
    for (std::vector<TmuSlot>& slots : gSlots) {
        for (TmuSlot& slot : slots) {
            if (slot.Resident) slot.Resident->Slot = nullptr;
            slot.Resident = nullptr;
        }
    }
    // Empty entries differ from the wanted textures, which makes DownloadDetailTextures send them
    // again.
    gDetails = {};
    gCurrentDetail = nullptr;
}

void BeginTextureFrame() { gThrashes = 0; }

void UseGlideTexture(GlideTexture& texture, Degrading degrading) {
    if (!texture.Slot) DownloadTexture(texture, degrading);
    texture.LastUsed = gPacketCounter;
    if (gCurrentTexture != &texture) SetTexSource(*texture.Slot);
    gCurrentTexture = &texture;
}

void DownloadDetailTextures() {
    bool current = true;
    // One changed texture is enough to send them all, since each address depends on the sizes
    // before it.
    for (int slot = 0; slot < kDetailSlots; ++slot) current &= gDetails[slot].Texture == WantedDetail(slot);
    if (current) return;

    uint32_t address = Glide.grTexMinAddress(GR_TMU1);
    for (int slot = 0; slot < kDetailSlots; ++slot) {
        GlideTexture* texture = WantedDetail(slot);
        gDetails[slot] = {texture, address};
        if (!texture) continue;
        const GrTexInfo info = TexInfoOf(*texture, texture->Side);
        Glide.grTexDownloadMipMap(GR_TMU1, address, GR_MIPMAPLEVELMASK_BOTH, info);
        address += Glide.grTexTextureMemRequired(GR_MIPMAPLEVELMASK_BOTH, info);
    }
    // A detail texture may now lie at another address. Turning detail off makes the next use set
    // its source again instead of returning early.
    SetDetailTexture(std::nullopt);
}

const GlideTexture* SetDetailTexture(std::optional<int> slot) {
    const auto [texture, address] = slot ? gDetails[*slot] : DetailOnBoard{};
    if (texture == gCurrentDetail) return texture;
    gCurrentDetail = texture;

    // With detail on, the first unit adds its own texel to what the second unit delivers; with it
    // off, only its own texel counts.
    const GrCombineFunction function = texture ? GR_COMBINE_FUNCTION_SCALE_OTHER_ADD_LOCAL : GR_COMBINE_FUNCTION_LOCAL;
    const GrCombineFactor factor = texture ? GR_COMBINE_FACTOR_ONE : GR_COMBINE_FACTOR_ZERO;
    Glide.grTexCombine(GR_TMU0, function, factor, function, factor);
    if (texture) Glide.grTexSource(GR_TMU1, address, GR_MIPMAPLEVELMASK_BOTH, TexInfoOf(*texture, texture->Side));
    return texture;
}
