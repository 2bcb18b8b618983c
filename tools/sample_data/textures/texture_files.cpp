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

// The textures of the faces that pass the test.
template <typename Test>
std::vector<std::string> TexturesOfFaces(const Tree& tree, Test test) {
    std::vector<std::string> names;
    for (const auto& [name, model] : tree.Models()) {
        for (const MeshFace& face : model.Shape.Faces) {
            if (test(face) && std::ranges::find(names, face.Texture) == names.end()) names.push_back(face.Texture);
        }
    }
    return names;
}

bool IsAmong(std::string_view name, const std::vector<std::string>& names) {
    return std::ranges::any_of(names, [&](const std::string& other) { return EqualsNoCase(name, other); });
}

struct TwinNeeds {
    std::vector<std::string> Keyed, Detailed;
};

// The 8-bit renderer neither blends nor adds detail textures. The weather is drawn without the colour key, so the
// clear parts of its twins would show as black. A keyed picture that fades out, such as a shadow, keeps what is at
// least half as opaque as its most opaque part. A picture with a detail texture over it, such as the land's, gets a
// coarse grain of its own, or it would show as even patches of colour.
Picture TwinOf(std::string_view name, Picture picture, const TwinNeeds& needs) {
    if (name == kSnowTexture || name == kRainTexture || name == kBubbleTexture) {
        for (Pixel& pixel : picture.Pixels) pixel.Alpha = 255;
    } else if (picture.HasAlpha() && IsAmong(name, needs.Keyed)) {
        uint8_t most = 0;
        for (const Pixel& pixel : picture.Pixels) most = std::max(most, pixel.Alpha);
        for (Pixel& pixel : picture.Pixels) pixel.Alpha = 2 * pixel.Alpha >= most ? 255 : 0;
    } else if (IsAmong(name, needs.Detailed)) {
        constexpr float kGrain = 0.16f;
        for (int y = 0; y < picture.Height; ++y) {
            for (int x = 0; x < picture.Width; ++x) {
                Rgb& colour = picture.At(x, y).Colour;
                colour = Brighten(colour, 1 + kGrain * (WhiteNoise(x, y, 5) - 0.5f));
            }
        }
    }
    return picture;
}

std::vector<Named<Picture>> Twins(const Tree& tree) {
    const TwinNeeds needs{
        .Keyed = TexturesOfFaces(tree, [](const MeshFace& face) { return face.Flags.Has(FaceFlag::ColourKeyed); }),
        .Detailed = TexturesOfFaces(tree, [](const MeshFace& face) { return DetailSlotOf(face.Flags) != 0; })};
    std::vector<Named<Picture>> twins;
    for (const auto& [name, picture] : tree.Textures()) twins.push_back({name, TwinOf(name, picture, needs)});
    return twins;
}

} // namespace

void AddTextureFiles(Tree& tree) {
    // The palette is made for the twins, so that each of their colours has its entry.
    const std::vector<Named<Picture>> twins = Twins(tree);
    const Palette palette(twins);
    tree.AddFile("PICS\\d3dpal.bmp", palette.BmpFile(Picture(4, 4)));

    ByteWriter directory;
    directory.U32(static_cast<uint32_t>(tree.Textures().size()));
    Bytes cache(kCacheDirectorySize);
    cache.reserve(MostCacheBytes(tree));
    for (size_t i = 0; i < tree.Textures().size(); ++i) {
        const auto& [name, picture] = tree.Textures()[i];
        if (!IsTextureSide(picture.Width) || !IsTextureSide(picture.Height)) {
            FatalError("The texture %s is %d x %d", name.c_str(), picture.Width, picture.Height);
        }
        const ::Picture texels = TrueColour(picture);
        // The game finds every picture in the cache, so the large ones are not written twice.
        if (picture.Width < kLargestSide) tree.AddFile("24bits\\" + name, EncodeTga(texels));
        tree.AddFile("8bits\\" + std::string(BeforeDot(name)) + ".bmp", palette.BmpFile(twins[i].Value));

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
