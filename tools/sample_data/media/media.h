// The sample's sounds, music and videos, all synthesised.
#pragma once

#include "sample_data/kit/tree.h"

namespace sample {

// Every sound that the game and the weapon table name. For level scripts there are also "Beep" and the loops "Alarm"
// and "Wind".
void AddSounds(Tree& tree);
// One track for each level.
void AddMusic(Tree& tree);
// Every video that the game names, and the subtitles' font.
void AddVideos(Tree& tree);

// SOUNDS\DIALOGUE\<name>.WAV: a wordless murmur with the rhythm of the text, at about 20 characters a second.
// The pitch is in hertz: 100 is a low voice, 220 a high one.
void AddSpokenLine(Tree& tree, std::string_view name, std::string_view text, float pitch = 120);

} // namespace sample
