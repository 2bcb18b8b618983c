/*
 * Builds an animation file range by range, filling the gaps so that later ranges start at the
 * index they name, and stores the frames divided by the file's scale.
 */
#include "sample_data/figures/frames.h"

namespace sample {

static AnimationFrame Scaled(AnimationFrame frame, float factor) {
    for (Vec3& vertex : frame.Vertices) vertex *= factor;
    for (SystemPose& system : frame.Systems) system.Position *= factor;
    return frame;
}

AnimationFrame Moved(AnimationFrame frame, Vec3 offset) {
    for (Vec3& vertex : frame.Vertices) vertex += offset;
    for (SystemPose& system : frame.Systems) system.Position += offset;
    return frame;
}

void AddAnimationFile(Tree& tree, const ::AnimationFile& file,
                      const std::function<AnimationFrame(int slot, float time)>& frameAt) {
    constexpr int kFramesOfOpenRange = 12;
    std::vector<AnimationFrame> frames;
    for (int slot = 0; const AnimRange& range : file.Ranges) {
        const int count = range.Last == kToLastFrame ? kFramesOfOpenRange : range.Last - range.First + 1;
        // A looping range stops one step short of 1, because its first frame comes next: 10 frames
        // run from 0 to 0.9, or to 1 without looping.
        const auto steps = static_cast<float>(range.Loops ? count : count - 1);
        // Ranges have to ascend, since a First below the present count would cut frames off.
        if (!frames.empty()) frames.resize(range.First, AnimationFrame(frames.back())); // the gap that nothing reads
        for (int i = 0; i < count; ++i) frames.push_back(Scaled(frameAt(slot, i / steps), 1 / file.Scale));
        ++slot;
    }
    tree.AddFile(file.Name, AnimationFile(frames));
}

} // namespace sample
