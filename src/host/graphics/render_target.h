// An OpenGL framebuffer off the screen, and its way into the window. Only for the files of this folder.
#pragma once

#include "host/graphics/display.h"

namespace host {

// Whether this thread may call OpenGL now.
bool CanUseOpenGl();

// Its first row is the picture's top row. Its OpenGL objects live as long as the context.
class RenderTarget {
public:
    explicit constexpr RenderTarget(bool withDepth) : WithDepth(withDepth) {}

    int Width() const { return PixelsAcross; }
    int Height() const { return PixelsDown; }
    bool Exists() const { return Framebuffer != 0; }

    // True when the size has changed, which leaves the content undefined.
    bool Resize(int width, int height);
    void Bind() const;
    void Write(std::span<const Argb> pixels) const;
    CapturedPicture Read() const;
    void Present() const;

private:
    bool WithDepth;
    int PixelsAcross = 0, PixelsDown = 0;
    unsigned Framebuffer = 0, Colour = 0, Depth = 0;
};

} // namespace host
