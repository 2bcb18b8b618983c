/*
 * Turns sets of axes and makes movements out of key poses. The function that Keyed returns owns
 * its keys, finds the first one later than the given time and lets Blend mix it with the one
 * before.
 */
#include "sample_data/figures/pose.h"

#include "sample_data/kit/mesh.h"

namespace sample {

static Axes TurnedAbout(const Axes& axes, Vec3 axis, float angle) {
    return {axes.Origin, Turned(axes.Right, axis, angle), Turned(axes.Down, axis, angle),
            Turned(axes.Ahead, axis, angle)};
}

Axes Axes::TurnedBy(Angles angles) const {
    Axes axes = TurnedAbout(*this, Down, angles.Yaw);
    // Pitch and roll go about the axes as the earlier turns have left them, so the order matters.
    axes = TurnedAbout(axes, axes.Right, -angles.Pitch);
    return TurnedAbout(axes, axes.Ahead, angles.Roll);
}

Pose Blend(const Pose& from, const Pose& to, float share) {
    Pose pose;
    for (const auto point : {&Pose::Hips, &Pose::LeftAnkle, &Pose::RightAnkle, &Pose::LeftWrist, &Pose::RightWrist}) {
        pose.*point = Lerp(from.*point, to.*point, share);
    }
    for (const auto joint : {&Pose::Pelvis, &Pose::Chest, &Pose::Head, &Pose::Item}) {
        for (const auto angle : {&Angles::Pitch, &Angles::Yaw, &Angles::Roll}) {
            pose.*joint.*angle = std::lerp(from.*joint.*angle, to.*joint.*angle, share);
        }
    }
    return pose;
}

Clip Keyed(std::vector<Key> keys) {
    return [keys = std::move(keys)](float time) {
        for (size_t i = 1; i < keys.size(); ++i) {
            if (time >= keys[i].Time) continue;
            // Before the first key fmax holds the share at 0. The keys must be in order of time,
            // and there must be one at least.
            const float share = std::fmax(time - keys[i - 1].Time, 0) / (keys[i].Time - keys[i - 1].Time);
            return Blend(keys[i - 1].Pose, keys[i].Pose, share * share * (3 - 2 * share));
        }
        return keys.back().Pose;
    };
}

} // namespace sample
