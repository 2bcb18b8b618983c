// The file that keeps every texture picture decoded: a directory of fixed size, then the pictures in the order in
// which they were added. It only ever grows.
#pragma once

#include "platform/render/tga.h"

constexpr std::string_view kTextureCachePath = "24bits\\textures.dat";
constexpr int kCacheDirectoryEntries = 2048;
constexpr size_t kTextureNameSize = 13; // with its terminator
constexpr size_t kCacheEntrySize = kTextureNameSize + sizeof(int32_t);
constexpr size_t kCacheDirectorySize = sizeof(int32_t) + kCacheDirectoryEntries * kCacheEntrySize;

// Names come with their extension. None, with a printed line, when the cache does not hold the picture.
std::optional<Picture> ReadCachedPicture(std::string_view name);
// Adds a picture of the folder "24bits". False when it cannot be read.
bool AddTGAToCache(std::string_view name);
