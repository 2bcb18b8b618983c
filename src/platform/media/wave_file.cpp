/*
 * Reads a WAV file into its format and raw sample bytes, and refuses whatever could not be played.
 * ReadWaveFile finds the two chunks it needs, then checks the format before it copies the samples;
 * CheckWAVLength builds on it.
 */
#include "platform/media/wave_file.h"

#include "base/fatal.h"
#include "host/audio/riff.h"
#include "host/files.h"
#include "platform/media/sound.h"

std::optional<WaveFile> ReadWaveFile(std::string_view path) {
    const std::optional<Bytes> file = host::ReadFile(path);
    const std::optional<ByteSpan> chunks = file ? host::DescendIntoRiff(*file, "WAVE") : std::nullopt;
    if (!chunks) return std::nullopt;
    const std::optional<ByteSpan> description = host::FindChunk(*chunks, "fmt ");
    const std::optional<ByteSpan> data = host::FindChunk(*chunks, "data");
    if (!description || !data) return std::nullopt;

    ByteReader in(*description, path, OnDamage::Note);
    // Braces evaluate from left to right, so the reads follow the order of the fields in the
    // chunk.
    const host::WaveFormat format{in.U16(), in.U16(), in.U32(), in.U32(), in.U16(), in.U16()};
    if (in.Damaged() || !host::IsPlayable(format)) return std::nullopt;
    // The data must hold at least one sample for every channel: 4 bytes for 16-bit stereo. This
    // also turns away empty data.
    if (data->size() * 8 < size_t{format.Channels} * format.BitsPerSample) return std::nullopt;
    return WaveFile{format, Bytes(data->begin(), data->end())};
}

int CheckWAVLength(std::string_view name) {
    constexpr size_t kLongestName = 99;
    if (name.size() > kLongestName) FatalError("CheckWAVLength() filename too long!");
    const std::optional<WaveFile> wave = ReadWaveFile(name);
    return wave ? ToInt(wave->Samples.size() * kTicksPerSecond / wave->Format.SamplesPerSecond) : 0;
}
