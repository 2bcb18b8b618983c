// Saving the picture that the board showed last.
#include "base/fatal.h"
#include "platform/render/glide/frame.h"
#include "platform/render/glide/library.h"
#include "platform/render/tga.h"
#include "world/screen.h"

namespace {

constexpr int kThumbnailWidth = 80, kThumbnailHeight = 60;
// These are 255/31 and 255/63, so the highest value of each channel, 31 or 63, comes out at about
// 255.
constexpr double kFiveBitsToEight = 8.225806f, kSixBitsToEight = 4.047619f;

Picture ReadFrontBuffer() {
    Picture screen{ScreenWidth, ScreenHeight, 2}, picture{ScreenWidth, ScreenHeight, 3};
    AllocateOrDie("3DFXScreenDump out of mem", [&] {
        screen.Pixels.resize(screen.ByteCount());
        picture.Pixels.reserve(picture.ByteCount());
    });
    // The row length passed is exactly the width times two bytes, so the rows lie without gaps and
    // can be read below as one run of pixels.
    Glide.grLfbReadRegion(host::glide::GR_BUFFER_FRONTBUFFER, 0, 0, ScreenWidth, ScreenHeight,
                          ScreenWidth * screen.BytesPerPixel, screen.Pixels.data());

    for (ByteReader pixels(screen.Pixels, "the screen"); !pixels.AtEnd();) {
        const int rgb565 = pixels.U16();
        // Blue sits in the low five bits and is stored first, then green and red, the order of TGA
        // files. A pure red 0xF800 becomes 0, 0 and about 255.
        picture.Pixels.push_back(ToInt<uint8_t>((rgb565 & 31) * kFiveBitsToEight));
        picture.Pixels.push_back(ToInt<uint8_t>((rgb565 >> 5 & 63) * kSixBitsToEight));
        picture.Pixels.push_back(ToInt<uint8_t>((rgb565 >> 11) * kFiveBitsToEight));
    }
    return picture;
}

} // namespace

void GlideScreenDump(std::string_view path, Thumbnail thumbnail) {
    Picture picture = ReadFrontBuffer();
    if (thumbnail == Thumbnail::Small) ShrinkPicture(picture, kThumbnailWidth, kThumbnailHeight);
    SaveTGA(path, picture);
}
