// The formats of each reader.
#pragma once

#include "fuzz/readers.h"
#include "host/graphics/direct_draw.h"

using Formats = std::span<const InputFormat>;

extern const Formats kMeshFormats, kAnimationFormats, kMediaFormats, kOnceReadFormats, kWeaponFormats,
    kMenuStateFormats;
extern const Formats kWorldFormats, kAIFormats, kScriptFormats, kCallFormats, kTextFormats, kCacheFormats,
    kSavedGameFormats;
extern const Formats kHostMessageFormats, kJoinMessageFormats, kLobbyFormats;
extern const Formats kVideoFormats, kMusicFormats, kSurfaceFormats, kMenuFormats;

// Empty when it is missing.
Bytes FileBytes(std::string_view path);
void PutFile(std::string_view path, ByteSpan bytes);

// Seeds from a file of records of that size: a few dozen pieces, from all over it.
Inputs Pieces(ByteSpan file, size_t size);
// The same for a text whose records begin with "Name:".
Inputs NamedPieces(const Bytes& text);
// A small TGA file, and the same picture run-length encoded.
Inputs TgaSeeds(const Bytes& plain);
// Music in the compressed formats, made by hand.
Inputs OggSeeds(const Bytes&);
Inputs FlacSeeds(const Bytes&);
Inputs Mp3Seeds(const Bytes&);

// The display's objects, made without a window as the game makes them.
host::DirectDraw& Display();
