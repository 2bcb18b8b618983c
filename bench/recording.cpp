/*
 * Captures a frame by putting hooks in place of three OpenGL functions while the frame is drawn,
 * and later issues the same draws from its own copies of the data. Each draw becomes a Step with
 * its state and its place in two common arrays of vertices and indices. Clears and flushes have no
 * step of their own: a clear is attached to the draw that follows it, a flush to the one before.
 * Textures, samplers and programs are kept only by name, so those of the recorded frame must still
 * exist at the replay.
 */
#include "recording.h"

#include <algorithm>
#include <epoxy/gl.h>
#include <utility>

namespace {

// OpenGL converts flags and enumerations to integers here, so one function serves for all the
// state that is recorded.
int Query(GLenum name) {
    GLint value = 0;
    glGetIntegerv(name, &value);
    return value;
}

// `count` elements from the `first` one of the bound buffer.
template <typename Element>
void AppendBuffer(GLenum buffer, size_t first, size_t count, std::vector<Element>& elements) {
    const size_t end = elements.size();
    elements.resize(end + count);
    glGetBufferSubData(buffer, static_cast<GLintptr>(first * sizeof(Element)),
                       static_cast<GLsizeiptr>(count * sizeof(Element)), &elements[end]);
}

template <typename Element>
void FillBuffer(GLenum buffer, const std::vector<Element>& elements) {
    glBufferData(buffer, std::span(elements).size_bytes(), elements.data(), GL_STREAM_DRAW);
}

} // namespace

// OpenGL's entry points are pointers that libepoxy fills at their first use, so three of them can be borrowed.
Recording::Recording(const std::function<void()>& drawFrame) {
    // The hooks are plain function pointers and cannot capture anything, so they reach the
    // recording and the real functions through statics. Two recordings must therefore not be made
    // at the same time.
    static Recording* recording;
    static PFNGLDRAWELEMENTSPROC draw;
    static PFNGLCLEARPROC clear;
    static PFNGLFLUSHPROC flush;
    recording = this;
    // Before its first use the pointer leads to libepoxy's resolver, which writes the real address
    // into it. Calling a resolver saved here would overwrite the hook, and later draws would go
    // unnoticed; hence the demand for a frame that has been drawn before.
    draw = std::exchange(glDrawElements, [](GLenum mode, GLsizei count, GLenum type, const void* indices) {
        // With an index buffer bound, the pointer is an offset in bytes: 24 means the sixth index
        // after the first. The note is taken before the draw, while buffers and state are those
        // that it uses.
        recording->NoteDraw(count, reinterpret_cast<uintptr_t>(indices) / sizeof(unsigned));
        draw(mode, count, type, indices);
    });
    clear = std::exchange(glClear, [](GLbitfield buffers) {
        recording->PendingClear |= buffers;
        clear(buffers);
    });
    flush = std::exchange(glFlush, [] {
        if (!recording->Steps.empty()) recording->Steps.back().FlushAfter = true;
        flush();
    });
    drawFrame();
    glFlush = flush;
    glDrawElements = draw;
    glClear = clear;
}

Recording::State Recording::CurrentState() {
    State state{.Program = Query(GL_CURRENT_PROGRAM),
                .Blend = Query(GL_BLEND),
                .SourceBlend = Query(GL_BLEND_SRC_RGB),
                .DestBlend = Query(GL_BLEND_DST_RGB),
                .DepthTest = Query(GL_DEPTH_TEST),
                .DepthFunc = Query(GL_DEPTH_FUNC),
                .DepthWrite = Query(GL_DEPTH_WRITEMASK)};
    // Asking for a unit's bindings means making it the active one, so the frame's own choice is
    // put back for the rest of its drawing.
    const int active = Query(GL_ACTIVE_TEXTURE);
    for (unsigned unit = 0; unit < state.Textures.size(); ++unit) {
        glActiveTexture(GL_TEXTURE0 + unit);
        state.Textures[unit] = Query(GL_TEXTURE_BINDING_2D);
        state.Samplers[unit] = Query(GL_SAMPLER_BINDING);
    }
    glActiveTexture(active);
    return state;
}

// The draw's vertices are those that its indices reach.
void Recording::NoteDraw(int indexCount, size_t firstIndex) {
    Framebuffer = Query(GL_DRAW_FRAMEBUFFER_BINDING);
    // FirstVertex is taken before this draw's vertices are appended. If 300 are stored already,
    // the draw's index 5 will stand for vertex 305 at the replay, and the indices themselves can
    // stay unchanged.
    Steps.push_back({std::exchange(PendingClear, 0), CurrentState(), static_cast<int>(Vertices.size()), Indices.size(),
                     indexCount});
    AppendBuffer(GL_ELEMENT_ARRAY_BUFFER, firstIndex, indexCount, Indices);
    // Looks only at the indices just added, of which there must be at least one.
    const unsigned vertexCount = *std::max_element(Indices.end() - indexCount, Indices.end()) + 1;
    AppendBuffer(GL_ARRAY_BUFFER, 0, vertexCount, Vertices);
}

// A fresh State holds -1 everywhere, which no query yields, so the first step of a replay sets
// everything and does not depend on what was drawn before.
void Recording::ChangeState(const State& from, const State& to) {
    if (to.Program != from.Program) glUseProgram(to.Program);
    for (unsigned unit = 0; unit < to.Textures.size(); ++unit) {
        if (to.Samplers[unit] != from.Samplers[unit]) glBindSampler(unit, to.Samplers[unit]);
        if (to.Textures[unit] == from.Textures[unit]) continue;
        glActiveTexture(GL_TEXTURE0 + unit);
        glBindTexture(GL_TEXTURE_2D, to.Textures[unit]);
    }
    if (to.Blend != from.Blend) (to.Blend ? glEnable : glDisable)(GL_BLEND);
    if (to.SourceBlend != from.SourceBlend || to.DestBlend != from.DestBlend) glBlendFunc(to.SourceBlend, to.DestBlend);
    if (to.DepthTest != from.DepthTest) (to.DepthTest ? glEnable : glDisable)(GL_DEPTH_TEST);
    if (to.DepthFunc != from.DepthFunc) glDepthFunc(to.DepthFunc);
    if (to.DepthWrite != from.DepthWrite) glDepthMask(to.DepthWrite);
}

void Recording::Replay(bool flushed) const {
    glBindFramebuffer(GL_FRAMEBUFFER, Framebuffer);
    FillBuffer(GL_ARRAY_BUFFER, Vertices);
    FillBuffer(GL_ELEMENT_ARRAY_BUFFER, Indices);
    State state;
    for (const Step& step : Steps) {
        if (step.ClearFirst) {
            // OpenGL clears depth only where writing it is enabled. The change is noted in the
            // state too, so that ChangeState switches writing off again if the step wants that.
            glDepthMask(state.DepthWrite = GL_TRUE);
            glClear(step.ClearFirst);
        }
        ChangeState(std::exchange(state, step.State), step.State);
        glDrawElementsBaseVertex(GL_TRIANGLES, step.IndexCount, GL_UNSIGNED_INT,
                                 reinterpret_cast<const void*>(step.FirstIndex * sizeof(unsigned)), step.FirstVertex);
        if (flushed && step.FlushAfter) glFlush();
    }
    host::PresentRaster();
}

// Without this wait a timed frame could end while its drawing is still under way.
void FinishDrawing() { glFinish(); }
