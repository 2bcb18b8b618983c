// Once a frame: how each channel sounds from where the camera is, and which of them are heard.
#include "base/fatal.h"
#include "platform/media/sound_channels.h"
#include "platform/media/sound_loader.h"
#include "platform/shell/timer.h"
#include "world/projects.h"

#include <algorithm>
#include <utility>

bool SoundUpdateHold = true;

namespace {

constexpr float kUnitsPerRange = 8000;
constexpr float kSpeedOfSound = 6000 / kTicksPerSecond; // units a tick
constexpr int kLowestFrequency = 2000, kHighestFrequency = 100000;

int MaxPlayingChannels;

// Like std::clamp, but NaN gives the lower bound.
float Limit(float value, float lowest, float highest) { return value > lowest ? std::min(value, highest) : lowest; }

void UpdateVolume(VCha& channel) {
    const float radius = channel.Range * kUnitsPerRange;
    const float distance = Length(channel.Project->Position.P);
    channel.Volume = distance < radius ? Limit(Square((radius - distance) / radius) * channel.BaseVolume, 0, 1) : 0;
}

void UpdateSamplesPlayed(VCha& channel) {
    if (channel.Sound->Loops()) {
        channel.Position = 1;
        return;
    }
    const auto now = static_cast<float>(GetTime());
    const double seconds = now - std::exchange(channel.LastTime, now);
    channel.Position = ToInt<uint32_t>(seconds * channel.Sound->BytesPerSample * channel.Frequency + channel.Position);
}

Vec3 DirectionFromCamera(const Project& project) { return UnitOr(project.Position.R - Camera().Position.R); }

float EngineFactor(const Project& project) {
    constexpr float kPitchPerLoad = 0.75f;
    const float speed = Limit(Length(project.Velocity) / project.Traction * project.DragAlong, 0, 1);
    return std::fabs(speed + project.Drive) * kPitchPerLoad + 1;
}

// This and UpdatePanning tell whether the value changed.
bool UpdateDoppler(VCha& channel) {
    const Project& project = *channel.Project;
    const float approach = Dot(Camera().Velocity - project.Velocity, DirectionFromCamera(project));
    const float shift = Limit(approach / kSpeedOfSound, -1, 1);
    const float factor = channel.Sound->Flags.Has(SoundFlag::EnginePitch) ? EngineFactor(project) : 1;
    const int wanted = ToInt((shift + 1.0) * channel.Sound->Buffer->GetFrequency() * factor);
    const uint32_t frequency = std::clamp(wanted, kLowestFrequency, kHighestFrequency);
    return std::exchange(channel.Frequency, frequency) != frequency;
}

bool UpdatePanning(VCha& channel) {
    const float pan = (Limit(Dot(DirectionFromCamera(*channel.Project), Camera().Right.R), -1, 1) + 1) / 2;
    return std::exchange(channel.Pan, pan) != pan;
}

// In hundredths of a decibel: ten decibels less for each halving.
int Attenuation(float share) { return share > 0.001f ? ToInt(1000 * std::log2(double{share})) : host::kSilence; }

int PanAttenuation(float pan) {
    constexpr float kWidest = 0.499f;
    const float side = std::clamp(pan - 0.5f, -kWidest, kWidest);
    return side < 0 ? Attenuation(1 + side) : -Attenuation(1 - side);
}

// Brings the channel up to date and tells whether it is over.
bool Expire(VCha& channel) {
    const Sound& sound = *channel.Sound;
    if (!sound.Buffer) FatalError("Channel->Sound has no Buffer in UpdateFX().");
    UpdateVolume(channel);
    UpdateSamplesPlayed(channel);
    const bool spent = channel.Volume <= 0 || channel.Position >= sound.DataLength;
    return (spent && !sound.Loops()) || !channel.Project->IsActive();
}

bool IsLouder(const VCha& a, const VCha& b) {
    if (a.Volume != b.Volume) return a.Volume > b.Volume;
    return a.Position < b.Position && !a.Sound->Loops() && !b.Sound->Loops();
}

// By insertion: the list is nearly in order already, and IsLouder is too loose an order for std::sort.
void SortVCha() {
    for (size_t next = 1; next < VChaList.size(); ++next) {
        for (size_t i = next; i > 0 && IsLouder(VChaList[i], VChaList[i - 1]); --i) {
            std::swap(VChaList[i], VChaList[i - 1]);
        }
    }
}

// The loudest channel of every sound comes before the second loudest of any.
void SelectChannels() {
    for (VCha& channel : VChaList) {
        channel.Selected = false;
        channel.Sound->SelectedCount = 0;
    }
    int chosen = 0;
    for (int rank = 0, chosenBefore = -1; chosen > chosenBefore; ++rank) {
        chosenBefore = chosen;
        for (VCha& channel : VChaList) {
            if (chosen >= MaxPlayingChannels) return;
            if (channel.Selected || channel.Volume <= 0 || channel.Sound->SelectedCount != rank) continue;
            channel.Selected = true;
            ++channel.Sound->SelectedCount;
            ++chosen;
        }
    }
}

void Require(host::SoundResult result, const char* complaint) {
    if (result != host::SoundResult::Ok) FatalError("%s", complaint);
}

// A channel is tuned before it starts, or the device could catch its first samples at full volume.
void DriveBuffer(VCha& channel) {
    host::SoundBuffer& buffer = *channel.Buffer;
    const bool wasPlaying = std::exchange(channel.Playing, channel.Selected);
    if (!channel.Playing) {
        if (wasPlaying) Require(buffer.Stop(), "Could not stop channel.");
        return;
    }
    Require(buffer.SetVolume(Attenuation(channel.Volume)), "Volume in UpdateSoundChannels().");
    if (UpdateDoppler(channel)) Require(buffer.SetFrequency(channel.Frequency), "Frequency in UpdateSoundChannels().");
    if (UpdatePanning(channel)) Require(buffer.SetPan(PanAttenuation(channel.Pan)), "Pan in UpdateSoundChannels().");
    if (wasPlaying) return;
    Require(buffer.SetCurrentPosition(channel.Position), "Could not play channel.");
    Require(buffer.Play(channel.Sound->Loops()), "Could not play channel.");
}

} // namespace

void SetMaxSoundChannels(int count) { MaxPlayingChannels = count; }

void UpdateSoundChannels() {
    if (SoundUpdateHold) return;
    HandOverLoadedSounds();
    const LoadFXLock lock;
    FreeChannels(Expire);
    SortVCha();
    SelectChannels();
    for (VCha& channel : VChaList) DriveBuffer(channel);
}
