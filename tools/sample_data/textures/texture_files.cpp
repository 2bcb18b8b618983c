#include "base/fatal.h"
#include "base/text.h"
#include "platform/render/texture_cache.h"
#include "sample_data/textures/palette.h"
#include "sample_data/textures/textures.h"

#include <algorithm>

namespace sample {
namespace {

// What every back end can draw.
constexpr int kLargestSide = 256;
bool IsTextureSide(int side) { return side <= kLargestSide && std::has_single_bit(static_cast<unsigned>(side)); }

::Picture TrueColour(const Picture& picture) {
    ::Picture result{picture.Width, picture.Height, picture.HasAlpha() ? 4 : 3};
    result.Pixels.reserve(result.ByteCount());
    for (const auto& [colour, alpha] : picture.Pixels) {
        for (const uint8_t channel : {colour.Blue, colour.Green, colour.Red}) result.Pixels.push_back(channel);
        if (result.HasAlpha()) result.Pixels.push_back(alpha);
    }
    return result;
}

size_t MostCacheBytes(const Tree& tree) {
    size_t bytes = kCacheDirectorySize;
    for (const auto& [name, picture] : tree.Textures()) bytes += picture.Pixels.size() * sizeof(Pixel);
    return bytes;
}

// The weather is drawn without the colour key, so the clear parts of its twins would show as black.
Picture TwinOf(std::string_view name, Picture picture) {
    if (name != kSnowTexture && name != kRainTexture && name != kBubbleTexture) return picture;
    for (Pixel& pixel : picture.Pixels) pixel.Alpha = 255;
    return picture;
}

} // namespace

void AddTextureFiles(Tree& tree) {
    const Palette palette(tree.Textures());
    tree.AddFile("PICS\\d3dpal.bmp", palette.BmpFile(Picture(4, 4)));

    ByteWriter directory;
    directory.U32(static_cast<uint32_t>(tree.Textures().size()));
    Bytes cache(kCacheDirectorySize);
    cache.reserve(MostCacheBytes(tree));
    for (const auto& [name, picture] : tree.Textures()) {
        if (!IsTextureSide(picture.Width) || !IsTextureSide(picture.Height)) {
            FatalError("The texture %s is %d x %d", name.c_str(), picture.Width, picture.Height);
        }
        const ::Picture texels = TrueColour(picture);
        // The game finds every picture in the cache, so the large ones are not written twice.
        if (picture.Width < kLargestSide) tree.AddFile("24bits\\" + name, EncodeTga(texels));
        tree.AddFile("8bits\\" + std::string(BeforeDot(name)) + ".bmp", palette.BmpFile(TwinOf(name, picture)));

        directory.Text(name, kTextureNameSize);
        directory.U32(static_cast<uint32_t>(cache.size()));
        ByteWriter record;
        WriteTgaImageInfo(record, ImageInfoOf(texels));
        record.Append(texels.Pixels);
        cache.insert(cache.end(), record.Data().begin(), record.Data().end());
    }
    if (directory.Size() > kCacheDirectorySize) FatalError("The sample has too many textures");
    std::ranges::copy(directory.Data(), cache.begin());
    tree.AddFile(kTextureCachePath, std::move(cache));
}

} // namespace sample
