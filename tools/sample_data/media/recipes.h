// Kinds of sound. Each makes a family, from a pitch in hertz and a length in seconds.
#pragma once

#include "sample_data/media/synth.h"

namespace sample {

using Recipe = Samples(float pitch, float seconds);

// These loop.
Recipe Engine, Chuff, Rattle, Whine, Rush, Water, Fire, Siren;
// Machines.
Recipe Starting, Stopping, Sputter, Revving, Horn, Skid;
// Blows and blasts.
Recipe Gunshot, Explosion, Crash, Click, Footstep, Swish, Splash, Ricochet, Beep;
// Throats.
Recipe Cry, Cough, Bark, Snarl, Howl;

// Syllables in the rhythm of the text.
Samples Murmur(std::string_view text, float pitch);

} // namespace sample
