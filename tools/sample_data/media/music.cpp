/*
 * Writes a tune for a level by adding notes into one buffer of samples. ComposeTune derives key,
 * tempo and chords from the seed, and a Composer then fills the buffer bar by bar. Pitches are
 * counted in steps of a minor scale, which PitchOf turns into hertz. The melody carries its place
 * and its random numbers from note to note, so bars must be made in order for a seed to give the
 * same tune again.
 */
#include "sample_data/media/music.h"

#include "base/random.h"
#include "base/text.h"
#include "game/flow/level.h"
#include "sample_data/media/media.h"

#include <algorithm>

namespace sample {
namespace {

constexpr int kBeatsPerBar = 4;
constexpr int kOctave = 7; // steps of the scale
constexpr int kMinorScale[kOctave] = {0, 2, 3, 5, 7, 8, 10};
// Steps of the scale, one chord a bar. Step 1 does not occur: it is the one whose chord, stacked
// as in Chord, would be diminished.
constexpr int kChordRoots[][4] = {{0, 5, 2, 6}, {0, 3, 5, 4}, {0, 6, 5, 6}, {0, 2, 3, 4}};

struct Composer {
    Samples& Tune;
    RandomGenerator Random;
    float Tonic; // hertz
    float Beat;  // seconds
    int MelodyStep = 2 * kOctave;

    float PitchOf(int step) const {
        // Step 16 is two octaves and scale step 2, thus 24 + 3 = 27 semitones above the tonic.
        // Steps must not be negative.
        return Tonic * Pow(2, static_cast<float>(step / kOctave * 12 + kMinorScale[step % kOctave]) / 12);
    }

    void Chord(float start, int root) {
        // Stacking every other step keeps to the scale, so the root decides the kind of chord: 0
        // gives a minor one, 5 a major one.
        for (const int third : {0, 2, 4}) {
            AddLayer(Tune, {.Wave = Wave::Buzz,
                            .Pitch = PitchOf(kOctave + root + third),
                            .Level = 0.16f,
                            .Start = start,
                            .Length = kBeatsPerBar * Beat,
                            .Attack = Beat / 2,
                            .Decay = 6 * Beat});
        }
    }

    void BassAndDrum(float start, int root, bool offBeat) {
        AddLayer(Tune, {.Wave = Wave::Buzz,
                        .Pitch = PitchOf(root + (offBeat ? 4 : 0)),
                        .Level = 0.6f,
                        .Start = start,
                        .Length = Beat,
                        .Decay = Beat / 2});
        AddLayer(Tune, {.Wave = Wave::Rumble,
                        .Pitch = offBeat ? 2200.0f : 140.0f,
                        .Level = offBeat ? 0.2f : 0.5f,
                        .Start = start,
                        .Length = Beat / 2,
                        .Decay = 0.05f});
    }

    // On the beat the melody keeps to the chord.
    void MelodyNote(float start, int root, bool onBeat) {
        // A rest leaves the melody where it was and uses up one random number, where a note uses
        // two.
        if (Random.Next() % 4 == 0) return;
        MelodyStep = std::clamp(MelodyStep + Random.Next() % 5 - 2, 2 * kOctave, 3 * kOctave + 2);
        const int aboveRoot = (MelodyStep - root) % kOctave;
        // A step off the chord moves to its neighbour: 1, 3 and 5 go down, 6 goes up to the next
        // root. This comes after the clamp, so the melody can stand one step outside its range
        // until the next note.
        if (onBeat && aboveRoot != 0 && aboveRoot != 2 && aboveRoot != 4) MelodyStep += aboveRoot == 6 ? 1 : -1;
        AddLayer(Tune, {.Wave = Wave::Sine,
                        .Pitch = PitchOf(MelodyStep),
                        .Level = 0.4f,
                        .Start = start,
                        .Length = Beat,
                        .Attack = 0.01f,
                        .Decay = Beat / 2});
    }

    void Bar(float start, int root) {
        Chord(start, root);
        for (int beat = 0; beat < kBeatsPerBar; ++beat) {
            BassAndDrum(start + beat * Beat, root, beat % 2 == 1);
            MelodyNote(start + beat * Beat, root, true);
            MelodyNote(start + (beat + 0.5f) * Beat, root, false);
        }
    }
};

// The CD's first track is the data.
void AddLevelTrack(Tree& tree, int level) {
    constexpr int kBars = 8;
    tree.AddFile(Format("music\\track%02d.wav", level + 1), EncodeWave(ComposeTune(level, kBars)));
}

} // namespace

Samples ComposeTune(int seed, int bars) {
    constexpr float kLowA = 55;
    // As 5 and 12 share no factor, twelve seeds in a row get twelve different keys. Seed 1 is 5
    // semitones above the low A, at about 73 hertz.
    const float tonic = kLowA * Pow(2, static_cast<float>(seed * 5 % 12) / 12);
    // From 100 to 132 beats a minute; seed 1 has 107.
    const float beat = 60.0f / (100 + seed * 7 % 33);
    Samples tune = Silence(bars * kBeatsPerBar * beat);
    Composer composer{tune, {static_cast<uint32_t>(seed)}, tonic, beat};
    const auto& roots = kChordRoots[seed % std::size(kChordRoots)];
    for (int bar = 0; bar < bars; ++bar) composer.Bar(bar * kBeatsPerBar * beat, roots[bar % std::size(roots)]);
    Normalise(tune, 0.5f);
    return tune;
}

void AddMusic(Tree& tree) {
    for (int level = 1; level <= kLastCampaignLevel; ++level) AddLevelTrack(tree, level);
    AddLevelTrack(tree, kFirstNetworkLevel);
}

} // namespace sample
