/*
 * Turns paletted frames and mono sound into one Smacker file in two passes. The first cuts the
 * frames into 4 x 4 blocks, joins these into runs, and collects the run codes and pixel pairs of
 * the whole movie. Two code trees are built from them, since the file holds its trees once, ahead
 * of the frames. The second pass packs palette, sound and coded runs frame by frame, and
 * EncodeSmacker puts the header in front. Both passes must use the same runs, as a tree can code
 * only the values it was built from.
 */
#include "sample_data/media/smacker_writer.h"

#include <algorithm>

namespace sample {
namespace {

using host::IndexedPicture;

constexpr int kBlockSide = 4;
constexpr int kSoundTracks = 7;
constexpr int kEscapes = 3;
constexpr int kLongestRun = 59;
constexpr uint32_t kSoundPresent = 0x40000000, kSound16Bits = 0x20000000;
constexpr uint8_t kHasPalette = 0x1, kHasSound = 0x2;

enum class BlockType { Full = 1, Keep, Fill };

// Bits go into their bytes from the least significant up.
class BitWriter {
public:
    void Bit(bool set) {
        if (Count % 8 == 0) Buffer.push_back(0);
        // % binds tighter than <<, so the ninth bit, written with Count at 8, lands in bit 0 of a
        // fresh byte.
        Buffer.back() |= set << Count++ % 8;
    }
    void Number(uint32_t value, int bits) {
        for (int i = 0; i < bits; ++i) Bit(value >> i & 1);
    }
    const Bytes& Data() const { return Buffer; }

private:
    Bytes Buffer;
    size_t Count = 0;
};

// A balanced tree over the sorted values. A value's code is the way to it, so the tree itself need not be built.
class CodeTree {
public:
    // Sorting lets WriteCode search by halves, and dropping repeats gives each value one leaf. At
    // least one value is needed, as WriteBranch stops only at a single one.
    explicit CodeTree(std::vector<uint16_t> values) : Values(std::move(values)) {
        std::ranges::sort(Values);
        Values.erase(std::unique(Values.begin(), Values.end()), Values.end());
    }

    // Halves the sorted values until one is left, and writes 1 for a turn to the right. Of 3, 5
    // and 9, the 3 gets 0, the 5 gets 1 0 and the 9 gets 1 1; a lone value takes no bits. The
    // value must be in the tree, or the search ends at another leaf unnoticed.
    void WriteCode(BitWriter& out, uint16_t value) const {
        for (std::span<const uint16_t> rest = Values; rest.size() > 1;) {
            const size_t half = rest.size() / 2;
            const bool right = value >= rest[half];
            out.Bit(right);
            rest = right ? rest.subspan(half) : rest.first(half);
        }
    }

    template <typename Leaf>
    void WriteShape(BitWriter& out, Leaf leaf) const {
        WriteBranch(out, Values, leaf);
        out.Bit(false);
    }

    bool Contains(uint16_t value) const { return std::ranges::binary_search(Values, value); }
    // What a decoder must set aside, at four bytes a node.
    uint32_t TableSize() const { return 4 * (2 * Values.size() + kEscapes); }

private:
    template <typename Leaf>
    static void WriteBranch(BitWriter& out, std::span<const uint16_t> values, Leaf leaf) {
        // 1 opens a branch and 0 marks a leaf. The split below has to match the one in WriteCode,
        // or the codes would lead to other values.
        out.Bit(values.size() > 1);
        if (values.size() == 1) return leaf(values[0]);
        WriteBranch(out, values.first(values.size() / 2), leaf);
        WriteBranch(out, values.subspan(values.size() / 2), leaf);
    }

    std::vector<uint16_t> Values;
};

// The leaves of a tree of 16-bit values are coded by two trees of bytes, which come first.
void WriteTree(BitWriter& out, const CodeTree& tree) {
    std::vector<uint16_t> allBytes;
    for (uint16_t value = 0; value < 256; ++value) allBytes.push_back(value);
    const CodeTree bytes(allBytes);

    out.Bit(true);
    for (int half = 0; half < 2; ++half) {
        out.Bit(true);
        bytes.WriteShape(out, [&](uint16_t value) { out.Number(value, 8); });
    }
    // The escapes stand for recent values. This writer has no use for them, so they must not occur.
    for (int written = 0, escape = 0; written < kEscapes; ++escape) {
        // Takes the lowest free values: a tree of 0, 1 and 3 gets the escapes 2, 4 and 5.
        if (tree.Contains(escape)) continue;
        out.Number(escape, 16);
        ++written;
    }
    tree.WriteShape(out, [&](uint16_t value) {
        bytes.WriteCode(out, value % 256);
        bytes.WriteCode(out, value / 256);
    });
}

// Blocks in a row that are treated alike.
struct Run {
    BlockType Type;
    uint8_t Colour = 0; // of a fill
    int Blocks = 0;
    std::vector<uint16_t> PixelPairs;

    // The type is in bits 0 and 1, the length less one in bits 2 to 7, where kLongestRun keeps it
    // in range, and the colour in the high byte. Five blocks filled with colour 16 give 3 | 4 << 2
    // | 16 << 8, or 4115. The code is final only once the run has all its blocks.
    uint16_t Code() const { return static_cast<int>(Type) | (Blocks - 1) << 2 | Colour << 8; }
};

using Block = std::array<uint8_t, kBlockSide * kBlockSide>;

Block BlockAt(const IndexedPicture& picture, int left, int top) {
    Block block;
    for (int y = 0; y < kBlockSide; ++y) {
        std::copy_n(&picture.Pixels[(top + y) * picture.Width + left], kBlockSide, &block[y * kBlockSide]);
    }
    return block;
}

void AddBlock(std::vector<Run>& runs, const Block& block, bool unchanged) {
    const bool plain = std::ranges::count(block, block[0]) == std::ssize(block);
    // Keep wins over Fill, so an unchanged plain block is not painted again. Outside fills the
    // colour stays 0, which lets neighbouring blocks of one type join.
    const BlockType type = unchanged ? BlockType::Keep : plain ? BlockType::Fill : BlockType::Full;
    const uint8_t colour = type == BlockType::Fill ? block[0] : 0;
    if (runs.empty() || runs.back().Type != type || runs.back().Colour != colour || runs.back().Blocks == kLongestRun) {
        runs.push_back({type, colour});
    }
    ++runs.back().Blocks;
    if (type != BlockType::Full) return;
    // Each row stores its right pair first.
    for (size_t row = 0; row < block.size(); row += kBlockSide) {
        // The left pixel is the low byte: a row of 1 2 3 4 gives 1027 and then 513.
        for (const size_t x : {row + 2, row}) runs.back().PixelPairs.push_back(block[x] | block[x + 1] << 8);
    }
}

std::vector<Run> FindRuns(const IndexedPicture& picture, const IndexedPicture* previous) {
    std::vector<Run> runs;
    for (int top = 0; top < picture.Height; top += kBlockSide) {
        for (int left = 0; left < picture.Width; left += kBlockSide) {
            const Block block = BlockAt(picture, left, top);
            // Compares palette indexes, not colours, so blocks can be kept through a fade that
            // changes only the palette.
            AddBlock(runs, block, previous && block == BlockAt(*previous, left, top));
        }
    }
    return runs;
}

// Relies on an unsigned size, whose negation wraps: 5 bytes get 3 zeros and 8 get none.
void PadToWords(ByteWriter& out) { out.Zeros(-out.Size() % 4); }

// Must come first in a frame, because the padding counts from the start of `out`. 256 colours take
// 1 + 768 bytes, hence 193 words.
void WritePalette(ByteWriter& out, const IndexedPicture& picture) {
    out.U8((1 + 3 * picture.Palette.size() + 3) / 4); // in words, with this byte
    for (const Rgb colour : picture.Palette) {
        // Six bits leave the top two clear, which marks a literal colour. Set, they would tell a
        // decoder to skip or copy old entries.
        for (const uint8_t channel : {colour.Red, colour.Green, colour.Blue}) out.U8(channel >> 2);
    }
    PadToWords(out);
}

void WriteRuns(ByteWriter& out, const std::vector<Run>& runs, const CodeTree& types, const CodeTree& pairs) {
    BitWriter bits;
    for (const Run& run : runs) {
        types.WriteCode(bits, run.Code());
        for (const uint16_t pair : run.PixelPairs) pairs.WriteCode(bits, pair);
    }
    out.Append(bits.Data());
    out.Zeros(1); // a decoder may look one bit ahead
    PadToWords(out);
}

struct Movie {
    ByteWriter Sizes, Contents, Frames;
    BitWriter Trees;
    uint32_t PairTableSize = 0, TypeTableSize = 0, LargestSound = 0;
};

Movie EncodeFrames(std::span<const IndexedPicture> frames, ByteSpan pcm, size_t pcmPerFrame) {
    // The first frame brings the sound of several, so that playback never waits for it.
    constexpr size_t kFramesOfSoundAhead = 4;
    std::vector<std::vector<Run>> runs;
    // The 0 keeps the tree of pairs from being empty when no frame has a full block.
    std::vector<uint16_t> allTypes, allPairs = {0};
    for (size_t i = 0; i < frames.size(); ++i) {
        for (const Run& run : runs.emplace_back(FindRuns(frames[i], i > 0 ? &frames[i - 1] : nullptr))) {
            allTypes.push_back(run.Code());
            allPairs.insert(allPairs.end(), run.PixelPairs.begin(), run.PixelPairs.end());
        }
    }
    const CodeTree types(allTypes), pairs(allPairs);

    Movie movie{.PairTableSize = pairs.TableSize(), .TypeTableSize = types.TableSize()};
    movie.Trees.Number(0, 2); // none for two-colour blocks: neither for their masks nor for their colours
    WriteTree(movie.Trees, pairs);
    WriteTree(movie.Trees, types);
    for (size_t i = 0; i < frames.size(); ++i) {
        const bool newPalette = i == 0 || frames[i].Palette != frames[i - 1].Palette;
        // Once the sound has run out, the span is empty and the frame gets neither a sound chunk
        // nor its flag. Sound still left after the last frame is not written.
        const ByteSpan sound = pcm.first(std::min(pcm.size(), pcmPerFrame * (i == 0 ? kFramesOfSoundAhead : 1)));
        pcm = pcm.subspan(sound.size());

        ByteWriter frame;
        if (newPalette) WritePalette(frame, frames[i]);
        if (!sound.empty()) frame.U32(sizeof(uint32_t) + sound.size());
        frame.Append(sound);
        WriteRuns(frame, runs[i], types, pairs);

        movie.Sizes.U32(frame.Size());
        movie.Contents.U8((newPalette ? kHasPalette : 0) | (sound.empty() ? 0 : kHasSound));
        movie.Frames.Append(frame.Data());
        movie.LargestSound = std::max<uint32_t>(movie.LargestSound, sound.size());
    }
    return movie;
}

} // namespace

// Needs at least one frame, as the first gives the size for the header.
Bytes EncodeSmacker(std::span<const IndexedPicture> frames, int frameMilliseconds, const Samples& sound) {
    // Dividing before doubling keeps the byte count even, so that no 16-bit sample is split
    // between frames: 80 ms are 1280 samples or 2560 bytes.
    const Movie movie = EncodeFrames(frames, EncodePcm(sound, 16), kSampleRate * frameMilliseconds / 1000 * 2);
    ByteWriter out;
    const auto firstTrackOnly = [&](uint32_t value) {
        out.U32(value);
        out.Zeros((kSoundTracks - 1) * sizeof(uint32_t));
    };
    out.Append(AsBytes("SMK2"));
    out.U32(frames[0].Width);
    out.U32(frames[0].Height);
    out.U32(frames.size());
    out.I32(frameMilliseconds);
    out.U32(0); // flags
    firstTrackOnly(movie.LargestSound);
    out.U32(movie.Trees.Data().size());
    // In the order of the trees themselves: the two that are left out, then pairs, then types.
    for (const uint32_t tableSize : {0u, 0u, movie.PairTableSize, movie.TypeTableSize}) out.U32(tableSize);
    firstTrackOnly(sound.empty() ? 0 : kSampleRate | kSoundPresent | kSound16Bits);
    out.U32(0); // unused
    for (const Bytes* part : {&movie.Sizes.Data(), &movie.Contents.Data(), &movie.Trees.Data(), &movie.Frames.Data()}) {
        out.Append(*part);
    }
    return out.Data();
}

} // namespace sample
