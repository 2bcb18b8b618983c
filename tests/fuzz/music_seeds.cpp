// Small music files in the compressed formats that the CD player takes, made by hand: an Ogg stream of silent Vorbis
// packets, FLAC frames that store a tone as it is, and silent MPEG layer III frames. Each is a few hundredths of a
// second long, with every checksum right, so that the containers open and the decoders give samples.
#include "fuzz/formats.h"

#include <cmath>

namespace {

// Vorbis packs its fields from the least significant bit up.
class LowBitsFirst {
public:
    void Put(uint32_t value, int bits) {
        for (int i = 0; i < bits; ++i, ++Count) {
            if (Count % 8 == 0) Buffer.push_back(0);
            Buffer.back() |= (value >> i & 1) << Count % 8;
        }
    }
    Bytes Data() const { return Buffer; }

private:
    Bytes Buffer;
    size_t Count = 0;
};

// The checksums of Ogg pages and FLAC frames: no reflection, no final inversion.
template <typename Sum>
Sum Checksum(ByteSpan bytes, Sum polynomial) {
    constexpr int kTopBit = 8 * sizeof(Sum) - 1;
    Sum sum = 0;
    for (const uint8_t byte : bytes) {
        sum ^= static_cast<Sum>(Sum{byte} << (kTopBit - 7));
        for (int bit = 0; bit < 8; ++bit) sum = static_cast<Sum>(sum >> kTopBit ? sum << 1 ^ polynomial : sum << 1);
    }
    return sum;
}

// --- Ogg and Vorbis

constexpr uint32_t kOggChecksum = 0x04c11db7;
constexpr uint8_t kFirstPage = 0x02, kLastPage = 0x04;
constexpr int kShortBlockBits = 8, kLongBlockBits = 11;

// Whole packets only, each given its lacing.
Bytes OggPage(const Inputs& packets, uint8_t kind, uint64_t granule, uint32_t sequence) {
    constexpr size_t kChecksumOffset = 22;
    constexpr uint32_t kSerial = 0x5eed;
    ByteWriter page;
    page.Append(AsBytes("OggS"));
    page.U8(0); // version
    page.U8(kind);
    page.U32(static_cast<uint32_t>(granule));
    page.U32(static_cast<uint32_t>(granule >> 32));
    page.U32(kSerial);
    page.U32(sequence);
    page.U32(0); // the checksum, once the page is complete
    Bytes lacing;
    for (const Bytes& packet : packets) {
        lacing.insert(lacing.end(), packet.size() / 255, 255);
        lacing.push_back(static_cast<uint8_t>(packet.size() % 255));
    }
    page.U8(static_cast<uint8_t>(lacing.size()));
    page.Append(lacing);
    for (const Bytes& packet : packets) page.Append(packet);
    page.PatchU32(kChecksumOffset, Checksum(ByteSpan(page.Data()), kOggChecksum));
    return page.Data();
}

ByteWriter VorbisHeader(uint8_t type) {
    ByteWriter header;
    header.U8(type);
    header.Append(AsBytes("vorbis"));
    return header;
}

Bytes Identification(int channels, uint32_t rate) {
    ByteWriter header = VorbisHeader(1);
    header.U32(0); // version
    header.U8(static_cast<uint8_t>(channels));
    header.U32(rate);
    for (int bitRate = 0; bitRate < 3; ++bitRate) header.U32(0); // unknown
    header.U8(kShortBlockBits | kLongBlockBits << 4);
    header.U8(1); // framing
    return header.Data();
}

Bytes Comments() {
    constexpr std::string_view kVendor = "varnok";
    ByteWriter header = VorbisHeader(3);
    header.U32(static_cast<uint32_t>(kVendor.size()));
    header.Append(AsBytes(kVendor));
    header.U32(0); // no comments
    header.U8(1);  // framing
    return header.Data();
}

struct BitField {
    uint32_t Value;
    int Bits;
};

// The least that decodes: a codebook of two entries, a floor of type 1 with no partitions, which can say only that a
// channel is silent, a residue that is never read, and one mode of short blocks.
constexpr BitField kSetupFields[] = {
    {0, 8},         // one codebook
    {0x564342, 24}, // its mark
    {1, 16},        // dimensions
    {2, 24},        // entries
    {0, 2},         // neither ordered nor sparse
    {0, 5},         // each entry one bit long
    {0, 5},         // the second too
    {0, 4},         // no lookup
    {0, 6},         // one time-domain transform
    {0, 16},        // of the only type
    {0, 6},         // one floor
    {1, 16},        // of type 1
    {0, 5},         // without partitions
    {1, 2},         // a multiplier of 2
    {8, 4},         // range bits
    {0, 6},         // one residue
    {0, 16},        // of type 0
    {0, 24},        // from 0
    {32, 24},       // to 32
    {31, 24},       // in partitions of 32
    {0, 6},         // one classification
    {0, 8},         // from codebook 0
    {0, 4},         // no cascade
    {0, 6},         // one mapping
    {0, 16},        // of type 0
    {0, 4},         // one submap, no coupling, reserved bits
    {0, 24},        // the submap's time, floor and residue
    {0, 6},         // one mode
    {0, 1},         // of short blocks
    {0, 32},        // window and transform types
    {0, 8},         // mapping
    {1, 1},         // framing
};

Bytes Setup() {
    LowBitsFirst bits;
    for (const auto [value, size] : kSetupFields) bits.Put(value, size);
    ByteWriter header = VorbisHeader(5);
    header.Append(bits.Data());
    return header.Data();
}

// In each audio packet every channel's floor says that it is silent, so a packet is one byte of zeros.
Bytes OggVorbis(int channels, uint32_t rate, int packets) {
    constexpr int kSamplesPerPacket = (1 << kShortBlockBits) / 2;
    const Inputs audio(packets / 2, Bytes(1));
    ByteWriter file;
    file.Append(OggPage({Identification(channels, rate)}, kFirstPage, 0, 0));
    file.Append(OggPage({Comments(), Setup()}, 0, 0, 1));
    // The first packet only primes the decoder.
    file.Append(OggPage(audio, 0, (audio.size() - 1) * kSamplesPerPacket, 2));
    file.Append(OggPage(audio, kLastPage, (2 * audio.size() - 1) * kSamplesPerPacket, 3));
    return file.Data();
}

// --- FLAC

constexpr uint8_t kFlacHeaderChecksum = 0x07;
constexpr uint16_t kFlacFrameChecksum = 0x8005;
constexpr int kFlacBlock = 192; // samples in a frame, from its size code
constexpr uint32_t kFlacRate = 44100;

void PutBigEndian(ByteWriter& out, uint64_t value, int bytes) {
    for (int i = bytes - 1; i >= 0; --i) out.U8(static_cast<uint8_t>(value >> (8 * i)));
}

// The samples stay between 2000 and 18000, so that no pair of their bytes looks like the start of a frame.
Bytes FlacFrame(int number, int channels) {
    constexpr uint8_t kSync[] = {0xff, 0xf8}, kSizeAndRate = 0x19, k16Bits = 0x08, kVerbatim = 0x02;
    ByteWriter frame;
    frame.Append(kSync);
    frame.U8(kSizeAndRate);
    frame.U8(static_cast<uint8_t>((channels - 1) << 4 | k16Bits));
    frame.U8(static_cast<uint8_t>(number));
    frame.U8(Checksum(ByteSpan(frame.Data()), kFlacHeaderChecksum));
    for (int channel = 0; channel < channels; ++channel) {
        frame.U8(kVerbatim);
        for (int i = 0; i < kFlacBlock; ++i) {
            const double time = (number * kFlacBlock + i) / double{kFlacRate};
            PutBigEndian(frame, static_cast<uint16_t>(10000 + 8000 * std::sin(2200 * time * (channel + 1))), 2);
        }
    }
    PutBigEndian(frame, Checksum(ByteSpan(frame.Data()), kFlacFrameChecksum), 2);
    return frame.Data();
}

Bytes Flac(int channels, int frames) {
    constexpr uint8_t kLastBlockStreamInfo = 0x80;
    constexpr int kStreamInfoSize = 34, kChecksumSize = 16;
    ByteWriter file;
    file.Append(AsBytes("fLaC"));
    file.U8(kLastBlockStreamInfo);
    PutBigEndian(file, kStreamInfoSize, 3);
    PutBigEndian(file, kFlacBlock, 2); // smallest and largest block
    PutBigEndian(file, kFlacBlock, 2);
    PutBigEndian(file, 0, 6); // smallest and largest frame: unknown
    // 20 bits of rate, 3 of channels - 1, 5 of bits - 1 and 36 of samples.
    const uint64_t total = uint64_t{kFlacRate} << 44 | uint64_t(channels - 1) << 41 | uint64_t{15} << 36 |
                           static_cast<uint64_t>(frames) * kFlacBlock;
    PutBigEndian(file, total, 8);
    file.Zeros(kChecksumSize); // of the samples: unknown
    for (int frame = 0; frame < frames; ++frame) file.Append(FlacFrame(frame, channels));
    return file.Data();
}

// --- MPEG audio layer III

// 32 kbit/s at 32 kHz, one channel, no checksum: 144 bytes a frame. Side information and main data of zeros make a
// frame of silence.
Bytes Mp3(int frames) {
    constexpr uint8_t kHeader[] = {0xff, 0xfb, 0x18, 0xc0};
    constexpr size_t kFrameSize = 144;
    ByteWriter file;
    for (int frame = 0; frame < frames; ++frame) {
        file.Append(kHeader);
        file.Zeros(kFrameSize - sizeof kHeader);
    }
    return file.Data();
}

} // namespace

Inputs OggSeeds(const Bytes&) { return {OggVorbis(1, 22050, 20), OggVorbis(2, 44100, 8)}; }

Inputs FlacSeeds(const Bytes&) { return {Flac(1, 3), Flac(2, 2)}; }

Inputs Mp3Seeds(const Bytes&) { return {Mp3(8)}; }
