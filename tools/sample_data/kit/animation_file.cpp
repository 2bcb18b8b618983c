/*
 * Serialises an animation as the counts of frames, systems and vertices, followed by each frame's
 * vertices, system vectors and anchor.
 */
#include "sample_data/kit/animation_file.h"

#include "base/fatal.h"

namespace sample {

Bytes AnimationFile(const std::vector<AnimationFrame>& frames) {
    // The first frame sets the sizes for all; an empty list makes at() throw.
    const size_t nSystems = frames.at(0).Systems.size(), nVertices = frames[0].Vertices.size();
    ByteWriter out;
    for (const size_t count : {frames.size(), nSystems, nVertices}) out.U32(static_cast<uint32_t>(count));
    for (const AnimationFrame& frame : frames) {
        if (frame.Systems.size() != nSystems || frame.Vertices.size() != nVertices) {
            FatalError("The frames of an animation differ in size");
        }
        for (const Vec3 vertex : frame.Vertices) out.Xyz(vertex);
        for (const auto& [position, dof, up] : frame.Systems) {
            // The fourth vector is derived: up (0, 1, 0) and dof (0, 0, 1) give (1, 0, 0).
            for (const Vec3 vector : {position, dof, up, Cross(up, dof)}) out.Xyz(vector);
        }
        out.Xyz(frame.Anchor);
    }
    return out.Data();
}

} // namespace sample
