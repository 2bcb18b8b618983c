// Faces on their way to the board. Opaque ones wait in a bucket for each texture, so that the source changes seldom;
// see-through ones wait in a list that is drawn from far to near.
#pragma once

#include "platform/render/glide/texture_memory.h"
#include "world/project.h"

struct FacePass {
    float FadeDistance = 0; // faces are gone a little before this depth; 0 for no fading
    bool WithDetail = false;
    ::Degrading Degrading = ::Degrading::Allowed;
    bool NewestTextureFirst = true;
};

// Both skip a face without a texture.
void AddFaceToBucket(const Face& face, const Project& project);
void AddFaceSorted(const Face& face, const Project& project);

void FlushBuckets(const FacePass& pass);
void FlushSorted(const FacePass& pass);

void SetGlideBlend(bool additive);
