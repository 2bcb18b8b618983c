#include "base/fatal.h"
#include "base/text.h"
#include "platform/render/texture_cache.h"
#include "sample_data/textures/palette.h"
#include "sample_data/textures/textures.h"

namespace sample {
namespace {

// What every back end can draw.
bool IsTextureSide(int side) { return side <= 256 && std::has_single_bit(static_cast<unsigned>(side)); }

::Picture TrueColour(const Picture& picture) {
    ::Picture result{picture.Width, picture.Height, picture.HasAlpha() ? 4 : 3};
    result.Pixels.reserve(result.ByteCount());
    for (const auto& [colour, alpha] : picture.Pixels) {
        for (const uint8_t channel : {colour.Blue, colour.Green, colour.Red}) result.Pixels.push_back(channel);
        if (result.HasAlpha()) result.Pixels.push_back(alpha);
    }
    return result;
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

    ByteWriter cache, records;
    cache.U32(static_cast<uint32_t>(tree.Textures().size()));
    for (const auto& [name, picture] : tree.Textures()) {
        if (!IsTextureSide(picture.Width) || !IsTextureSide(picture.Height)) {
            FatalError("The texture %s is %d x %d", name.c_str(), picture.Width, picture.Height);
        }
        const ::Picture texels = TrueColour(picture);
        tree.AddFile("24bits\\" + name, EncodeTga(texels));
        tree.AddFile("8bits\\" + std::string(BeforeDot(name)) + ".bmp", palette.BmpFile(TwinOf(name, picture)));

        cache.Text(name, kTextureNameSize);
        cache.U32(static_cast<uint32_t>(kCacheDirectorySize + records.Size()));
        WriteTgaImageInfo(records, ImageInfoOf(texels));
        records.Append(texels.Pixels);
    }
    cache.Zeros(kCacheDirectorySize - cache.Size());
    cache.Append(records.Data());
    tree.AddFile(kTextureCachePath, cache.Data());
}

} // namespace sample
