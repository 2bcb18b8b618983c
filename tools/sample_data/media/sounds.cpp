// Which sound each name gets.
#include "base/text.h"
#include "sample_data/media/media.h"
#include "sample_data/media/recipes.h"

#include <algorithm>

namespace sample {
namespace {

// Of several names, each is a little higher than the one before.
struct Effect {
    // One or more names, split at spaces. Their order sets their pitches, so a name put in the
    // middle raises those after it.
    const char* Names;
    // Recipe is a function type, so this is a plain function pointer and the tables can be
    // constexpr.
    Recipe* Make;
    float Pitch, Seconds;
};

// A start sound lasts until the game starts the engine's loop.
constexpr Effect kVehicleEffects[] = {
    // Cars and the motorcycle
    {"VCASTART", Starting, 72, 2},
    {"VCARENG", Engine, 72, 1},
    {"VCARENGB", Revving, 72, 1},
    {"VCAENGOF", Stopping, 72, 1},
    {"VCANOST VCANOFEU", Sputter, 72, 1.2f},
    {"VCASLIDE", Skid, 900, 0.5f},
    {"VMCSTART", Starting, 96, 0.9f},
    {"VMCENG", Engine, 96, 1},
    {"VMCENGB", Revving, 96, 0.8f},
    {"VMCENGOF", Stopping, 96, 0.8f},
    {"VCMNOST VMCNOFEU", Sputter, 96, 1},
    // Tanks and guns
    {"VTANSTAR", Starting, 48, 2.2f},
    {"VTANENG", Engine, 48, 1},
    {"VTAFENG", Engine, 56, 1},
    {"VTANENGB VTAFENGB", Revving, 48, 1.2f},
    {"VTANSTOP VTAFSTOP", Stopping, 48, 1.4f},
    {"VTANSTNO VTANFUOU VTAFFUOU", Sputter, 48, 1.2f},
    {"VTANBAND", Rattle, 1100, 1},
    {"VTANTUR VTAFTUR VAAMOVE", Whine, 144, 0.5f},
    {"VTANFIRE", Gunshot, 70, 1.3f},
    {"VTAFFIRE", Fire, 380, 1},
    {"VTANFIOU VTAFFIOU VAIRGUOU", Click, 1000, 0.3f},
    // Aircraft
    {"VAIRSTAR", Starting, 104, 3.1f},
    {"VAIRENG", Engine, 104, 1},
    {"VAIRENG2", Engine, 80, 1},
    {"VAIRENGB", Revving, 104, 1.2f},
    {"VAIRSTOP", Stopping, 104, 2},
    {"VAIRNOST VAIRFUEL", Sputter, 104, 1.4f},
    {"VAIRGROU", Rattle, 500, 1},
    {"VAIRWIND", Rush, 700, 1.5f},
    {"VAIRGUN", Gunshot, 150, 0.25f},
    {"VZEPSTAR", Starting, 64, 2},
    {"VZEPENGO", Engine, 64, 1},
    // Boats
    {"VSMSTART", Starting, 40, 2.3f},
    {"VSMENG", Engine, 40, 1},
    {"VSMSTOP", Stopping, 40, 1.2f},
    {"VTORSTAR", Starting, 64, 2},
    {"VTORENG", Engine, 64, 1},
    {"VTORENGB", Revving, 64, 1},
    {"VTORSTOP", Stopping, 64, 1.2f},
    {"VSUBSTAR", Starting, 32, 3},
    {"VSUBENG VCRUENG", Engine, 32, 1},
    {"VSUBWAT VSMWAT VTORWAT", Water, 450, 2},
    // Trains
    {"VLOCSTAR", Sputter, 36, 1.8f},
    {"VLOCENG", Chuff, 800, 1},
    {"VLOCSTEA", Swish, 2400, 1.8f},
    {"VLOCPIPE", Horn, 560, 1.2f},
    {"VWAGRUN", Rattle, 700, 1},
    {"VWAGSTA", Crash, 140, 0.8f},
    // Collisions and ends
    {"VTANCOLB VTORCOLL VAIRCRAS VCACOLLB VMCCOLLB", Crash, 90, 0.9f},
    {"VSMHITGR VTANCOLS VCACOLLS VMCCOLLS", Crash, 170, 0.4f},
    {"VCRUEXP VZEPEXP VLOCEXP VTANEXP", Explosion, 40, 2.4f},
    {"VAIREXP VAAEXP VCAEXP VSMEXP VMCEXP", Explosion, 56, 1.6f},
};

// Pitch and length alone make one recipe serve unlike things: Crash is 480 Hz for 0.2 s in one row
// and 60 Hz for 1 s in another.
constexpr Effect kOtherEffects[] = {
    // Weapons
    {"wsnfire wrifire", Gunshot, 130, 0.7f},
    {"wgufire", Gunshot, 190, 0.4f},
    {"wmafire", Gunshot, 160, 0.28f},
    {"WBaFire", Explosion, 110, 0.9f},
    {"WFiFire", Fire, 450, 1},
    {"WGaCho", Swish, 2200, 0.6f},
    {"WBaRel WRifRel WGunRel wdyfire Pickup", Click, 1500, 0.4f},
    {"wdythrow wgrfire WknUse", Swish, 1300, 0.3f},
    {"IcrCho", Crash, 480, 0.2f},
    {"obomb", Ricochet, 1700, 2},
    {"ObuRich1 ObuRich2 ObuRich3 ObuRich4", Ricochet, 2000, 0.45f},
    // On foot
    {"CrunRoad", Footstep, 900, 0.65f},
    {"CrunConc", Footstep, 1900, 0.65f},
    {"cswim", Water, 700, 2},
    {"cskidown", Rush, 1800, 1},
    {"Crjuwatl", Splash, 1000, 1},
    {"cdiesp1", Splash, 450, 0.5f},
    {"fall", Crash, 60, 1},
    // Dogs, hyenas and wolves
    {"CDOGBar1 CDOGBar3", Bark, 330, 0.55f},
    {"CHYEBar1 CHYEBar2", Bark, 560, 0.4f},
    {"CWOHow1 CWOHow2", Howl, 470, 2},
    {"CWOAtt2 CWOAtt3 CDogAtt1 CDogAtt2 CHYEAtt1 CHYEAtt2", Snarl, 95, 0.6f},
    {"CWOHurt1 CDOHurt1 CHyHurt1", Cry, 700, 0.3f},
    {"CWODie CDODie1 CHYDie", Cry, 620, 0.9f},
    // For level scripts
    {"Alarm", Siren, 420, 2},
    {"Beep", Beep, 880, 0.2f},
    {"Wind", Rush, 400, 2},
};

struct VoiceGroup {
    // A folder and the start of the file names: guard\gg with HIT and 0 becomes
    // SOUNDS\CHARFX\guard\ggHIT0.WAV.
    const char* Prefix;
    float Pitch;
    // The last numbers, not the counts. Hits are numbered from 0 and deaths from 1, so 4 and 3
    // give five hits and three deaths.
    int Hits, Deaths;
};

constexpr VoiceGroup kVoiceGroups[] = {{"guard\\gg", 150, 4, 3}, {"officer\\go", 125, 3, 2}, {"civil\\g3", 190, 2, 2}};
constexpr float kHitTime = 0.3f, kDeathTime = 0.9f;

// Each step adds 8 percent of the base pitch, so four names at 2000 Hz get 2000, 2160, 2320 and
// 2480 Hz. Numbering from 1 skips the base: a guard's first death cry is at 162 Hz, not 150.
float Variant(float pitch, int number) { return pitch * (1 + 0.08f * number); }

// The name may bring its own folders below SOUNDS. The samples are written with EncodeWave's
// default of 16 bits.
void AddSound(Tree& tree, const std::string& name, const Samples& samples) {
    tree.AddFile("SOUNDS\\" + name + ".WAV", EncodeWave(samples));
}

void AddEffectTable(Tree& tree, std::span<const Effect> effects) {
    for (const Effect& effect : effects) {
        std::string_view names = effect.Names;
        // GetToken takes one name off the front, which ends the loop when none is left. The pitch
        // depends on `number` alone, so it does not matter which argument of AddSound is evaluated
        // first.
        for (int number = 0; !names.empty(); ++number) {
            AddSound(tree, "FX\\" + std::string(GetToken(names, " ")),
                     effect.Make(Variant(effect.Pitch, number), effect.Seconds));
        }
    }
}

// Both ends are included. The number goes into the file name and also sets the pitch.
void AddCries(Tree& tree, const std::string& stem, int first, int last, float pitch, float seconds) {
    for (int number = first; number <= last; ++number) {
        AddSound(tree, stem + std::to_string(number), Cry(Variant(pitch, number), seconds));
    }
}

void AddVoices(Tree& tree) {
    for (const VoiceGroup& group : kVoiceGroups) {
        const std::string stem = std::string("CHARFX\\") + group.Prefix;
        AddCries(tree, stem + "HIT", 0, group.Hits, group.Pitch, kHitTime);
        AddCries(tree, stem + "die", 1, group.Deaths, group.Pitch, kDeathTime);
        AddSound(tree, stem + "fire", Cry(group.Pitch * 2, 1.6f));
        AddSound(tree, stem + "gasWe2", Cough(group.Pitch, 1.4f));
    }
    // These names do not fit the pattern of the groups: the hits start at 1 and the deaths end in
    // DIES.
    AddCries(tree, "CHARFX\\RED\\GRHIT", 1, 3, 135, kHitTime);
    AddCries(tree, "CHARFX\\RED\\GRDIES", 1, 3, 135, kDeathTime);
    // This shout goes to FX without a pause for reading, while the next goes to DIALOGUE with one.
    AddSound(tree, "FX\\SGGrenad", Murmur("Grenade!", 200));
    AddSpokenLine(tree, "SGTakeCo", "Take cover!", 190);
}

} // namespace

void AddSounds(Tree& tree) {
    AddEffectTable(tree, kVehicleEffects);
    AddEffectTable(tree, kOtherEffects);
    AddSound(tree, "rakexplo", Explosion(60, 1.5f));
    AddVoices(tree);
}

// The game shows a line for half as many sample times as its voice has bytes, so the samples must have two each.
// The murmur is quicker than a newcomer reads, so the voice ends in silence until the text has had time to be read.
void AddSpokenLine(Tree& tree, std::string_view name, std::string_view text, float pitch) {
    constexpr float kReadingSpeed = 10; // characters a second
    Samples voice = Murmur(text, pitch);
    // The longer of the two lengths wins, so the murmur is never cut, and resize fills up with
    // zeros. "Take cover!" has 11 characters and so lasts at least 1.1 s, or 17600 samples.
    voice.resize(std::max(voice.size(), static_cast<size_t>(text.size() / kReadingSpeed * kSampleRate)));
    // Must stay at 16 bits: 17600 samples make 35200 bytes, and half of that is 17600 sample times
    // again. With 8 bits the line would be gone after half its time.
    tree.AddFile("SOUNDS\\DIALOGUE\\" + std::string(name) + ".WAV", EncodeWave(voice, 16));
}

} // namespace sample
