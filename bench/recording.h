// A frame as OpenGL was given it, to be drawn again without any of the game's own work.
#pragma once

#include "host/graphics/raster.h"

#include <array>
#include <functional>

class Recording {
public:
    // `drawFrame` must be one that has been drawn before.
    explicit Recording(const std::function<void()>& drawFrame);

    // One upload of all vertices, the draws with only those states that change between them, and the present.
    // `flushed` also hands the draws over in the portions that the frame did.
    void Replay(bool flushed) const;

    int Draws() const { return static_cast<int>(Steps.size()); }
    int Triangles() const { return static_cast<int>(Indices.size() / 3); }

private:
    struct State {
        int Program = -1;
        std::array<int, 2> Textures{-1, -1}, Samplers{-1, -1};
        int Blend = -1, SourceBlend = -1, DestBlend = -1;
        int DepthTest = -1, DepthFunc = -1, DepthWrite = -1;
    };

    struct Step {
        unsigned ClearFirst; // the buffers, if any
        Recording::State State;
        int FirstVertex;
        size_t FirstIndex;
        int IndexCount;
        bool FlushAfter = false;
    };

    static State CurrentState();
    static void ChangeState(const State& from, const State& to);
    void NoteDraw(int indexCount, size_t firstIndex);

    int Framebuffer = 0;
    unsigned PendingClear = 0;
    std::vector<Step> Steps;
    std::vector<host::RasterVertex> Vertices;
    std::vector<unsigned> Indices;
};

// Returns when OpenGL has drawn all that it was given.
void FinishDrawing();
