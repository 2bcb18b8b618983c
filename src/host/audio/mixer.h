// The sound device and the mixer that feeds it. The device stays open while anyone holds the mixer.
#pragma once

#include <cstdint>
#include <memory>
#include <mutex>
#include <span>
#include <vector>

namespace host {

// Full scale is -1 to 1.
struct StereoSample {
    float Left = 0, Right = 0;
};

constexpr int kMixRate = 44100;

// Every voice plays through one of these, each with a volume of its own.
enum class Line { WaveOut, CompactDisc };
constexpr uint32_t kFullLineVolume = 65535;
uint32_t LineVolume(Line line);
void SetLineVolume(Line line, uint32_t volume);

class Voice {
public:
    // Adds its next samples to the block. Runs on the device's thread, with the mixer locked.
    virtual void MixInto(std::span<StereoSample> block) = 0;

protected:
    ~Voice() = default;
};

class Mixer {
public:
    // None without a sound device.
    static std::shared_ptr<Mixer> Open();
    ~Mixer();

    void Add(Voice& voice);
    void Remove(Voice& voice);
    // Guards whatever a voice's MixInto touches.
    [[nodiscard]] std::unique_lock<std::mutex> Lock() { return std::unique_lock(Mutex); }

private:
    void Fill(std::span<int16_t> output);

    uint32_t Device = 0;
    std::mutex Mutex;
    std::vector<Voice*> Voices;
    std::vector<StereoSample> Block;
};

// The factor for a voice's samples on that line.
inline float LineGain(Line line) { return static_cast<float>(LineVolume(line)) / kFullLineVolume; }

} // namespace host
