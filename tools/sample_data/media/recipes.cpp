/*
 * Builds each kind of sound from a few layers of simple waves. Recipes for sounds that go on use
 * Loop, those for single events use Shot, and Murmur places its layers itself, letter by letter.
 * Most layers take their pitch as a multiple of the caller's and their times as a share of the
 * length, so one recipe serves large and small variants. Numbers that are fixed instead stay put
 * whatever the caller asks for.
 */
#include "sample_data/media/recipes.h"

#include "base/text.h"

#include <algorithm>

namespace sample {

using enum Wave;

Samples Engine(float pitch, float seconds) {
    // Pulses scale with the pitch too: 80 gives buzzes at 80 and 160, a rumble at 640, and pulses
    // of 20 and 40.
    return Loop(seconds, {{.Wave = Buzz, .Pitch = pitch, .Pulse = pitch / 4},
                          {.Wave = Buzz, .Pitch = pitch * 2, .Level = 0.3f},
                          {.Wave = Rumble, .Pitch = pitch * 8, .Level = 0.5f, .Pulse = pitch / 2}});
}

Samples Chuff(float pitch, float seconds) {
    // The pitch moves only the hiss; the rumble and the rate of the chuffs are fixed.
    return Loop(seconds, {{.Wave = Hiss, .Pitch = pitch, .Pulse = 4}, {.Wave = Rumble, .Pitch = 120, .Level = 0.6f}});
}

Samples Rattle(float pitch, float seconds) {
    return Loop(seconds, {{.Wave = Hiss, .Pitch = pitch, .Pulse = 12},
                          {.Wave = Rumble, .Pitch = pitch / 6, .Level = 0.7f, .Pulse = 6}});
}

Samples Whine(float pitch, float seconds) {
    return Loop(seconds,
                {{.Wave = Buzz, .Pitch = pitch, .Pulse = 24}, {.Wave = Hiss, .Pitch = pitch * 5, .Level = 0.3f}});
}

Samples Rush(float pitch, float seconds) {
    return Loop(seconds, {{.Wave = Hiss, .Pitch = pitch}, {.Wave = Rumble, .Pitch = pitch / 3}});
}

Samples Water(float pitch, float seconds) {
    // The two pulses stand at 3 to 7, so they seldom fall together and the lapping sounds uneven.
    return Loop(seconds, {{.Wave = Rumble, .Pitch = pitch, .Pulse = 1.5f},
                          {.Wave = Hiss, .Pitch = pitch * 3, .Level = 0.4f, .Pulse = 3.5f}});
}

Samples Fire(float pitch, float seconds) {
    return Loop(seconds,
                {{.Wave = Rumble, .Pitch = pitch}, {.Wave = Hiss, .Pitch = 2200, .Level = 0.25f, .Pulse = 17}});
}

Samples Siren(float pitch, float seconds) {
    // The second half starts where the first ends: 400 rises to 600, then 600 falls back to 400.
    // All three uses of 1.5 must change together.
    return Shot(seconds, {{.Wave = Buzz, .Pitch = pitch, .Glide = 1.5f, .Length = seconds / 2},
                          {.Wave = Buzz, .Pitch = pitch * 1.5f, .Glide = 1 / 1.5f, .Start = seconds / 2}});
}

Samples Starting(float pitch, float seconds) {
    // The starter's buzz has its own pitch and lasts for half the time. The engine joins in at 0.4
    // of it, so the two overlap, and climbs from half the pitch to the full one, where Engine at
    // the same pitch carries on.
    return Shot(seconds, {{.Wave = Buzz, .Pitch = 180, .Level = 0.5f, .Length = seconds / 2, .Pulse = 7},
                          {.Wave = Buzz, .Pitch = pitch / 2, .Glide = 2, .Start = seconds * 0.4f, .Pulse = pitch / 8},
                          {.Wave = Rumble, .Pitch = pitch * 6, .Level = 0.4f, .Attack = seconds / 2}});
}

Samples Stopping(float pitch, float seconds) {
    // Pitches, pulse and rumble level begin as in Engine, so this can follow that loop without a
    // jump. At 80 the buzz sinks to 24.
    return Shot(seconds, {{.Wave = Buzz, .Pitch = pitch, .Glide = 0.3f, .Decay = seconds / 2, .Pulse = pitch / 4},
                          {.Wave = Rumble, .Pitch = pitch * 8, .Glide = 0.3f, .Level = 0.5f, .Decay = seconds / 3}});
}

Samples Sputter(float pitch, float seconds) {
    // The unequal pulses keep the misfires from sounding regular.
    return Shot(seconds, {{.Wave = Buzz, .Pitch = pitch, .Glide = 0.6f, .Decay = seconds, .Pulse = 6},
                          {.Wave = Rumble, .Pitch = 700, .Glide = 0.6f, .Level = 0.6f, .Pulse = 3.5f}});
}

Samples Revving(float pitch, float seconds) {
    // The buzz starts with the pitch and pulse of Engine's and climbs from there, say from 80 to
    // 136.
    return Shot(
        seconds,
        {{.Wave = Buzz, .Pitch = pitch, .Glide = 1.7f, .Attack = 0.2f, .Decay = seconds / 2, .Pulse = pitch / 4}});
}

Samples Horn(float pitch, float seconds) {
    // A ratio of 1.26 is four semitones, a major third.
    return Shot(seconds, {{.Wave = Sine, .Pitch = pitch, .Attack = 0.1f},
                          {.Wave = Sine, .Pitch = pitch * 1.26f, .Attack = 0.1f},
                          {.Wave = Hiss, .Pitch = pitch * 3, .Level = 0.4f}});
}

Samples Skid(float pitch, float seconds) {
    return Loop(seconds, {{.Wave = Sine, .Pitch = pitch, .Level = 0.5f, .Pulse = 30}, {.Wave = Hiss, .Pitch = pitch}});
}

// The game starts a sound up to a frame into it, so even a bang needs some body.
Samples Gunshot(float pitch, float seconds) {
    // At a pitch of 100 the crack drops from 1400 to 280 while the thump below it drops from 100
    // to 30.
    return Shot(seconds, {{.Wave = Rumble, .Pitch = pitch * 14, .Glide = 0.2f, .Decay = seconds / 4},
                          {.Wave = Sine, .Pitch = pitch, .Glide = 0.3f, .Decay = seconds / 5}});
}

Samples Explosion(float pitch, float seconds) {
    // The layers die away in turn: for 2 seconds the decays are 0.25 for the blast, 0.33 for the
    // deep thump and 0.57 for the rumble that is left.
    return Shot(seconds, {{.Wave = Rumble, .Pitch = pitch * 20, .Glide = 0.1f, .Decay = seconds / 8},
                          {.Wave = Rumble, .Pitch = pitch * 3, .Glide = 0.5f, .Decay = seconds / 3.5f},
                          {.Wave = Sine, .Pitch = pitch, .Glide = 0.4f, .Decay = seconds / 6}});
}

// Overtones that fit no scale make it metal.
Samples Crash(float pitch, float seconds) {
    // The higher an overtone, the weaker it is and the sooner it fades, so the lowest one rings
    // longest.
    return Shot(seconds, {{.Wave = Rumble, .Pitch = pitch * 6, .Glide = 0.4f, .Decay = seconds / 5},
                          {.Wave = Sine, .Pitch = pitch, .Level = 0.6f, .Decay = seconds / 4},
                          {.Wave = Sine, .Pitch = pitch * 2.76f, .Level = 0.4f, .Decay = seconds / 5},
                          {.Wave = Sine, .Pitch = pitch * 5.4f, .Level = 0.2f, .Decay = seconds / 7}});
}

Samples Click(float pitch, float seconds) {
    // The decays are fixed, so a longer sound only moves the two clicks apart: in 0.2 seconds they
    // come at 0.06 and 0.14.
    return Shot(seconds, {{.Wave = Hiss, .Pitch = pitch, .Start = seconds * 0.3f, .Decay = 0.02f},
                          {.Wave = Hiss, .Pitch = pitch * 0.7f, .Start = seconds * 0.7f, .Decay = 0.025f}});
}

Samples Footstep(float pitch, float seconds) {
    return Shot(seconds, {{.Wave = Rumble, .Pitch = pitch, .Start = 0.04f, .Decay = 0.04f},
                          {.Wave = Rumble, .Pitch = pitch * 0.8f, .Start = seconds * 0.6f, .Decay = 0.04f}});
}

Samples Swish(float pitch, float seconds) {
    return Shot(seconds, {{.Wave = Hiss, .Pitch = pitch, .Glide = 0.4f, .Attack = seconds / 3, .Decay = seconds / 3}});
}

Samples Splash(float pitch, float seconds) {
    return Shot(seconds,
                {{.Wave = Rumble, .Pitch = pitch / 3, .Decay = seconds / 6},
                 {.Wave = Hiss, .Pitch = pitch, .Glide = 2, .Attack = 0.08f, .Decay = seconds / 3, .Pulse = 11}});
}

Samples Ricochet(float pitch, float seconds) {
    return Shot(seconds, {{.Wave = Hiss, .Pitch = pitch, .Decay = 0.04f},
                          {.Wave = Sine, .Pitch = pitch, .Glide = 0.35f, .Level = 0.6f, .Decay = seconds / 3}});
}

Samples Beep(float pitch, float seconds) { return Shot(seconds, {{.Wave = Sine, .Pitch = pitch}}); }

Samples Cry(float pitch, float seconds) {
    return Shot(seconds, {{.Wave = Voice, .Pitch = pitch, .Glide = 0.6f, .Attack = 0.03f, .Decay = seconds * 0.6f}});
}

Samples Cough(float pitch, float seconds) {
    // Voice and breath share one pulse, so that they come in the same coughs.
    return Shot(seconds, {{.Wave = Voice, .Pitch = pitch, .Glide = 0.7f, .Decay = seconds, .Pulse = 4, .Vowel = kOh},
                          {.Wave = Hiss, .Pitch = 900, .Glide = 0.7f, .Decay = seconds, .Pulse = 4}});
}

Samples Bark(float pitch, float seconds) {
    const float each = seconds * 0.35f;
    // In 1 second the barks run from 0.03 to 0.38 and from 0.6 to 0.95. The length must exceed
    // 0.12 seconds for a gap to remain between them.
    return Shot(seconds, {{.Wave = Voice, .Pitch = pitch, .Glide = 0.6f, .Start = 0.03f, .Length = each, .Vowel = kOh},
                          {.Wave = Voice, .Pitch = pitch, .Glide = 0.5f, .Start = seconds * 0.6f, .Length = each}});
}

Samples Snarl(float pitch, float seconds) {
    return Shot(seconds, {{.Wave = Voice, .Pitch = pitch, .Glide = 1.3f, .Attack = 0.1f, .Pulse = 27, .Vowel = kEh},
                          {.Wave = Rumble, .Pitch = 600, .Level = 0.5f, .Pulse = 27}});
}

Samples Howl(float pitch, float seconds) {
    const float rise = seconds * 0.3f;
    // The rise ends on the pitch where the fall begins, 350 to 500 and then 500 to 400. It lasts
    // 0.03 seconds into the fall, just as long as that takes to swell, which hides the join.
    return Shot(seconds,
                {{.Wave = Sine, .Pitch = pitch * 0.7f, .Glide = 1 / 0.7f, .Length = rise + 0.03f, .Attack = rise},
                 {.Wave = Sine, .Pitch = pitch, .Glide = 0.8f, .Start = rise, .Attack = 0.03f, .Decay = rise * 2}});
}

Samples Murmur(std::string_view text, float pitch) {
    constexpr float kLetterTime = 0.05f, kMargin = 0.1f;
    constexpr std::string_view kVowelLetters = "aeiou", kHissLetters = "cfstz";
    // In the order of kVowelLetters, as the index found there is used here.
    constexpr Vowel kVowels[] = {kAh, kEh, kEe, kOh, kOo};

    // One margin goes before the text; the other two leave room for a last vowel, which outlasts
    // its letter.
    Samples samples = Silence(text.size() * kLetterTime + 3 * kMargin);
    float tune = 1;
    for (size_t i = 0; i < text.size(); ++i) {
        const char letter = ToLower(text[i]);
        const float start = kMargin + i * kLetterTime;
        // The voice sinks through a sentence and starts high again in the next.
        tune = letter == '.' ? 1 : std::max(tune - 0.005f, 0.8f);
        if (const size_t vowel = kVowelLetters.find(letter); vowel != kVowelLetters.npos) {
            // Pitch steps up over five characters and drops back, from 1 to 1.12 times, so the
            // voice does not drone. At 2.4 letters long, a vowel sounds on over the consonants
            // after it, most of which add no layer.
            AddLayer(samples, {.Wave = Voice,
                               .Pitch = pitch * tune * (1 + i % 5 * 0.03f),
                               .Glide = 0.95f,
                               .Start = start,
                               .Length = 2.4f * kLetterTime,
                               .Attack = 0.02f,
                               .Vowel = kVowels[vowel]});
        } else if (kHissLetters.find(letter) != kHissLetters.npos) {
            AddLayer(
                samples,
                {.Wave = Hiss, .Pitch = 2400, .Level = 0.15f, .Start = start, .Length = kLetterTime, .Attack = 0.02f});
        }
    }
    // Done last, since overlapping vowels add up and the peak is known only when all are in.
    Normalise(samples, 0.9f);
    return samples;
}

} // namespace sample
