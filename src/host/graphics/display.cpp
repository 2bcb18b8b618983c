/*
 * Shows finished pictures in the window through OpenGL and keeps their pace. ShowPicture uploads
 * pixels into gPicture, whose Present scales them into the window, waits if need be, swaps, and
 * notes itself in gLastShown for CaptureDisplay to read back. RenderTarget's methods do not check
 * that OpenGL can be used here, so callers ask CanUseOpenGl first. Resize has to come before the
 * other calls, as it creates the OpenGL objects.
 */
#include "host/graphics/display.h"

#include "host/clock.h"
#include "host/graphics/hardware.h"
#include "host/graphics/render_target.h"
#include "host/messages.h"
#include "host/window.h"

#include <algorithm>
#include <epoxy/gl.h>

namespace host {
namespace {

constexpr double kFrameSecondsWithoutSync = 1.0 / 60;

RenderTarget gPicture(false);
const RenderTarget* gLastShown = nullptr;
int gPresentCount = 0;

void WaitForDisplay() {
    static double nextDue = 0;
    if (!Hardware().PacesPresents || HasVerticalSync()) return;
    const double now = Now();
    if (now < nextDue) Sleep(nextDue - now);
    // Due at 1.000 and called at 0.990, it sleeps 10 ms and the next is due at 1.0167. Called late
    // at 1.5, it counts on from 1.5, so lost time is not made up in a burst.
    nextDue = std::max(now, nextDue) + kFrameSecondsWithoutSync;
}

} // namespace

bool CanUseOpenGl() {
    // A thread's answer cannot change, so it is asked once per thread; the window is looked up
    // each time.
    thread_local const bool onMainThread = OnMainThread();
    return onMainThread && HasWindow();
}

bool RenderTarget::Resize(int width, int height) {
    // An unchanged size keeps the contents. True means new storage, whose contents are undefined
    // until something is drawn or written.
    if (width == PixelsAcross && height == PixelsDown) return false;
    PixelsAcross = width;
    PixelsDown = height;
    if (!Exists()) {
        glGenFramebuffers(1, &Framebuffer);
        glGenTextures(1, &Colour);
        if (WithDepth) glGenRenderbuffers(1, &Depth);
    }
    // The attachments below go to whichever framebuffer is bound.
    Bind();
    glBindTexture(GL_TEXTURE_2D, Colour);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGB8, width, height, 0, GL_BGRA, GL_UNSIGNED_BYTE, nullptr);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, Colour, 0);
    if (WithDepth) {
        glBindRenderbuffer(GL_RENDERBUFFER, Depth);
        glRenderbufferStorage(GL_RENDERBUFFER, GL_DEPTH_COMPONENT24, width, height);
        glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_RENDERBUFFER, Depth);
    }
    return true;
}

void RenderTarget::Bind() const {
    glBindFramebuffer(GL_FRAMEBUFFER, Framebuffer);
    glViewport(0, 0, Width(), Height());
}

// OpenGL reads width times height pixels whatever the span's length, so the caller must supply
// that many.
void RenderTarget::Write(std::span<const Argb> pixels) const {
    glBindTexture(GL_TEXTURE_2D, Colour);
    glTexSubImage2D(GL_TEXTURE_2D, 0, 0, 0, Width(), Height(), GL_BGRA, GL_UNSIGNED_BYTE, pixels.data());
}

CapturedPicture RenderTarget::Read() const {
    CapturedPicture picture{Width(), Height(), std::vector<Argb>(static_cast<size_t>(Width()) * Height())};
    Bind();
    glReadPixels(0, 0, Width(), Height(), GL_BGRA, GL_UNSIGNED_BYTE, picture.Pixels.data());
    return picture;
}

void RenderTarget::Present() const {
    const Rect area = PictureArea(Width(), Height());
    // The window stays bound for drawing afterwards, so a target needs Bind before it is drawn
    // into again.
    glBindFramebuffer(GL_READ_FRAMEBUFFER, Framebuffer);
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, 0);
    glDisable(GL_BLEND);
    glClearColor(0, 0, 0, 1);
    // Blackens the window, which leaves bars where the picture does not reach.
    glClear(GL_COLOR_BUFFER_BIT);
    // The window counts its rows from the bottom, so the picture is turned over on the way.
    glBlitFramebuffer(0, 0, Width(), Height(), area.Left, area.Bottom, area.Right, area.Top, GL_COLOR_BUFFER_BIT,
                      area.Width() == Width() ? GL_NEAREST : GL_LINEAR);
    WaitForDisplay();
    SwapWindow();
    gLastShown = this;
    ++gPresentCount;
}

void ShowPicture(std::span<const Argb> pixels, int width, int height) {
    if (!CanUseOpenGl() || width <= 0 || height <= 0 || pixels.size() < static_cast<size_t>(width) * height) return;
    gPicture.Resize(width, height);
    gPicture.Write(pixels);
    gPicture.Present();
}

// The largest centred area with the picture's proportions. For 640 by 480 in a window of 1920 by
// 1080, the width is min(1920, 1440) and the height min(1080, 1440), so 1440 by 1080 with 240 free
// on the left. Neither side of the picture may be 0.
Rect PictureArea(int width, int height) {
    const Extent window = WindowExtent();
    const int shownWidth = std::min(window.Width, window.Height * width / height);
    const int shownHeight = std::min(window.Height, window.Width * height / width);
    const int left = (window.Width - shownWidth) / 2, top = (window.Height - shownHeight) / 2;
    return {left, top, left + shownWidth, top + shownHeight};
}

CapturedPicture CaptureDisplay() { return gLastShown && CanUseOpenGl() ? gLastShown->Read() : CapturedPicture{}; }

int PresentCount() { return gPresentCount; }

} // namespace host
