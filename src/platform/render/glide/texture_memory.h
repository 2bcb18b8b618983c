// The board's texture memory. The first unit's is cut once into fixed slots for each texture size, which textures
// take in turn; the second unit holds the detail textures.
#pragma once

#include "platform/render/glide/textures.h"

#include <optional>

struct TmuSlot {
    uint32_t Address = 0;
    host::glide::GrTexInfo Info;
    GlideTexture* Resident = nullptr;
};

// When too many wide textures fight for their slots in one frame, some may go to the board at half size.
enum class Degrading { Allowed, Never };

void AllocateTextureCache();
uint32_t TmuMemoryFree();
void ShowTextureCacheStatus();
// After the window has been closed.
void ForgetTmuResidency();

// Starts the count of slot fights anew.
void BeginTextureFrame();
// Downloads the texture if it is not on the board, and makes it the source of the next draws.
void UseGlideTexture(GlideTexture& texture, Degrading degrading);

// Does nothing while the board holds the current ones.
void DownloadDetailTextures();
// The next draws add this slot's detail texture, or none. Returns it.
const GlideTexture* SetDetailTexture(std::optional<int> slot);
