/*
 * Picks a sound file from the person's type and the kind of cry, and plays it at the person's
 * body. VoiceOf chooses the folder, the prefix and the number of variants; SoundFile turns these
 * into a path.
 */
#include "actors/persons/voices.h"

#include "base/random.h"
#include "base/text.h"
#include "platform/media/sound.h"
#include "world/random_table.h"

namespace {

struct Voice {
    const char* Folder;
    const char* Prefix;
    int HitSounds;
    int DieSounds;
};

Voice VoiceOf(ActorType type) {
    using enum ActorType;
    switch (type) {
    case Officer:
    case Stromb:
    case EliteGuard:
    case Tsar: return {"officer", "go", 3, 2};
    case OldFool:
    case Priest:
    case Prisoner:
    case Scientist:
    case Civil:
    case DrMeyer: return {"civil", "g3", 2, 2};
    // Every type not listed above sounds like a guard.
    default: return {"guard", "gg", 4, 3};
    }
}

// Hit sounds are numbered from 0, deaths from 1.
std::string SoundFile(const Voice& voice, Cry cry) {
    const std::string stem = Format("SOUNDS\\CHARFX\\%s\\%s", voice.Folder, voice.Prefix);
    switch (cry) {
    case Cry::Hit: return stem + Format("HIT%d.wav", PickVariant(voice.HitSounds));
    case Cry::Death: return stem + Format("die%d.wav", PickVariant(voice.DieSounds) + 1);
    case Cry::Burning: return stem + "fire.wav";
    case Cry::Choking: break;
    }
    // Choking has a single sound per voice.
    return stem + "gasWe2.wav";
}

} // namespace

void CryOut(const Player& person, Cry cry) { PlayFX(SoundFile(VoiceOf(person.Type), cry), BodyOf(person), 0.6f, 0.2f); }

// Dividing by kRandMax + 1 keeps the result below count: even the highest random number gives
// count - 1.
int PickVariant(int count) { return LocalRandom() * count / (kRandMax + 1); }
