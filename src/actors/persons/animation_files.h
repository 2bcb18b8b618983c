// The animation files of persons and animals, and which frames of them make up each animation.
#pragma once

#include "world/project.h"

struct AnimRange {
    int First = 0, Last = 0;
    bool Loops = false;
};

struct AnimationFile {
    const char* Name;
    std::span<const AnimRange> Ranges; // by slot
    float Scale = 1;
    mutable std::vector<int> Ids; // once loaded
};

// Gives the model all the file's animations, which are loaded on first use.
void AddAnimations(Project& model, const AnimationFile& file);

extern const AnimationFile kRedLegsAnimations;
extern const AnimationFile kRedTorsoAnimations;
extern const AnimationFile kGuardAnimations;
extern const AnimationFile kCivilAnimations;
extern const AnimationFile kDrMeyerAnimations;
extern const AnimationFile kEliteGuardAnimations;
extern const AnimationFile kGasGuardAnimations;
extern const AnimationFile kOldFoolAnimations;
extern const AnimationFile kPriestAnimations;
extern const AnimationFile kPrisonerAnimations;
extern const AnimationFile kSailorAnimations;
extern const AnimationFile kScientistAnimations;
extern const AnimationFile kStrombAnimations;
extern const AnimationFile kSvetlanaAnimations;
extern const AnimationFile kTraitorAnimations;
extern const AnimationFile kTsarAnimations;

extern const AnimationFile kDogAnimations;
extern const AnimationFile kHyenaAnimations;
extern const AnimationFile kWolfAnimations;
extern const AnimationFile kBirdAnimations;
