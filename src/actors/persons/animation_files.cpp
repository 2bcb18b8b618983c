/*
 * Says which frames of each animation file form which animation, and loads them on demand. The
 * range tables are indexed by slot, and each AnimationFile ties one to a file name and a scale.
 * AddAnimations loads a file's ranges the first time a model needs them, keeps the ids in the
 * file's entry and gives them to every later model. The order of a table must therefore match the
 * slot numbers used by the code that plays the clips.
 */
#include "actors/persons/animation_files.h"

#include "world/animation.h"

namespace {

constexpr bool kLoop = true;

// For a file in which all animations are equally long and follow each other. Files that are cut differently need
// their ranges written out, as the guards' are.
template <int Count>
constexpr std::array<AnimRange, Count> EvenRanges(std::initializer_list<int> looping) {
    // Slot 3, for example, covers frames 33 to 43, both ends included.
    constexpr int kFrames = 11;
    std::array<AnimRange, Count> ranges;
    for (int slot = 0; slot < Count; ++slot) ranges[slot] = {slot * kFrames, (slot + 1) * kFrames - 1};
    // The tables are built at compile time, so a looping slot beyond Count fails to compile.
    for (const int slot : looping) ranges[slot].Loops = true;
    return ranges;
}

// clang-format off
constexpr AnimRange kGuardRanges[] = {
    {0, 17, kLoop}, {19, 36, kLoop}, {76, 93, kLoop}, {95, 98, kLoop}, {100, 116},  // 0
    {117, 133}, {134, 146}, {147, 163}, {164, 180}, {181, 201},                     // 5
    {202, 210}, {211, 221}, {222, 236}, {237, 251}, {252, 268},                     // 10
    {269, 283}, {284, 304}, {305, 323}, {324, 340}, {341, 361},                     // 15
    {362, 378}, {379, 393}, {394, 400}, {401, 404, kLoop}, {406, 418},              // 20
    {419, 433}, {434, 447}, {448, 461}, {462, 476}, {477, 497},                     // 25
    {498, 506}, {507, 521}, {522, 536}, {537, 553}, {554, 570},                     // 30
    {571, 587}, {588, 604}, {605, 621}, {622, 652}, {653, 684},                     // 35
    {685, 702, kLoop}, {704, 721, kLoop}, {723, 731}, {732, 740}, {741, 749},       // 40
    {750, 758}, {759, 767}, {768, 784}, {785, 801}, {802, 811},                     // 45
    {812, 833}, {834, 856},                                                         // 50
};
// clang-format on

constexpr auto kRedRanges = EvenRanges<38>({3, 4, 5, 6, 8, 9, 34});
// 36 slots of 11 frames take up frames 0 to 395; the first three loop.
constexpr auto kCivilRanges = EvenRanges<36>({0, 1, 2});
constexpr auto kDrMeyerRanges = EvenRanges<5>({0, 1, 2});
constexpr auto kEliteGuardRanges = EvenRanges<22>({0, 1, 4});
constexpr auto kGasGuardRanges = EvenRanges<29>({0, 2, 4});
constexpr auto kOldFoolRanges = EvenRanges<27>({0, 1, 4, 21});
constexpr auto kPriestRanges = EvenRanges<11>({0, 1, 2});
constexpr auto kPrisonerRanges = EvenRanges<19>({0, 1, 4});
constexpr auto kSailorRanges = EvenRanges<40>({0, 2, 4, 19});
constexpr auto kScientistRanges = EvenRanges<30>({0, 1, 3});
constexpr auto kStrombRanges = EvenRanges<26>({0, 1, 4});
constexpr auto kSvetlanaRanges = EvenRanges<4>({0, 1});
constexpr auto kTraitorRanges = EvenRanges<26>({0, 2, 4, 21});
constexpr auto kTsarRanges = EvenRanges<26>({0, 1, 4});

// In the order of AnimalClip: run, attack, death. Only the run loops, as the other two are played
// once and left or held.
constexpr AnimRange kDogRanges[] = {{0, 5, kLoop}, {6, 15}, {16, 27}};
constexpr AnimRange kWolfRanges[] = {{0, 5, kLoop}, {6, 14}, {15, 31}};
// A single clip, which ControlBird plays as slot 0.
constexpr AnimRange kBirdRanges[] = {{0, kToLastFrame, kLoop}};

} // namespace

// Legs and torso share one table, so a slot number means the same frames in both files, but each
// keeps its own ids. The ranges are held as a span, so the tables must live as long as these
// entries.
const AnimationFile kRedLegsAnimations{"ANM\\redlower.anm", kRedRanges};
const AnimationFile kRedTorsoAnimations{"ANM\\redupper.anm", kRedRanges};
const AnimationFile kGuardAnimations{"ANM\\hwguard.anm", kGuardRanges};
const AnimationFile kCivilAnimations{"ANM\\Civil.anm", kCivilRanges};
const AnimationFile kDrMeyerAnimations{"ANM\\DrMeyer.anm", kDrMeyerRanges};
const AnimationFile kEliteGuardAnimations{"ANM\\eliteg.anm", kEliteGuardRanges};
const AnimationFile kGasGuardAnimations{"ANM\\GasGuard.anm", kGasGuardRanges};
const AnimationFile kOldFoolAnimations{"ANM\\Old_fool.anm", kOldFoolRanges};
const AnimationFile kPriestAnimations{"ANM\\priest.anm", kPriestRanges};
const AnimationFile kPrisonerAnimations{"ANM\\Prisoner.anm", kPrisonerRanges, 1.1f};
const AnimationFile kSailorAnimations{"ANM\\sailor.anm", kSailorRanges, 1.1f};
const AnimationFile kScientistAnimations{"ANM\\Scient.anm", kScientistRanges};
const AnimationFile kStrombAnimations{"ANM\\Stromb.anm", kStrombRanges};
const AnimationFile kSvetlanaAnimations{"ANM\\Svetlan3.anm", kSvetlanaRanges};
const AnimationFile kTraitorAnimations{"ANM\\traitor.anm", kTraitorRanges, 1.2f};
const AnimationFile kTsarAnimations{"ANM\\Tsar.anm", kTsarRanges};

const AnimationFile kDogAnimations{"ANM\\dog.anm", kDogRanges};
// Cut like the dog's file, so it uses the same ranges, at its own scale.
const AnimationFile kHyenaAnimations{"ANM\\hyena.anm", kDogRanges, 0.48f};
const AnimationFile kWolfAnimations{"ANM\\wolf.anm", kWolfRanges};
const AnimationFile kBirdAnimations{"ANM\\bird.anm", kBirdRanges, 2};

void AddAnimations(Project& model, const AnimationFile& file) {
    // Skips what is already loaded: the guard's 52 ranges are all loaded on the first call, and on
    // the second the span is empty. The span is fixed before the loop starts, so adding ids inside
    // it is no problem.
    for (const AnimRange& range : file.Ranges.subspan(file.Ids.size())) {
        file.Ids.push_back(LoadAnimation(range.First, range.Last, file.Name, file.Scale, range.Loops));
    }
    // Added in table order, so that a slot number finds its animation in every model.
    for (const int id : file.Ids) AddAnimation(model, id);
}
