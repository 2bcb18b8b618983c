/*
 * Plays numbered music files from a folder, each fed to the sound stream by a thread of its own.
 * Play opens the file and decodes its first samples on the caller's thread, then hands it to Feed,
 * which keeps the stream about 0.4 seconds ahead. UseTrackTimes has to come before Play, because
 * it fills the list that Play searches.
 */
#include "host/audio/cd_player.h"

#include "base/text.h"
#include "host/audio/media_file.h"
#include "host/audio/sound_stream.h"
#include "host/clock.h"
#include "host/files.h"
#include "host/messages.h"

#include <algorithm>
#include <thread>

namespace host {
namespace {

constexpr const char* kMusicFormats = "wav,ogg,flac,mp3";
constexpr double kReadAhead = 0.4;
constexpr double kFeedPause = 0.02;

std::string MusicFolder() { return std::string(InstallDrive()) + "\\music"; }

// With its first samples decoded, which tells a playable file from one that only opens.
std::unique_ptr<MediaFile> OpenTrackFile(const std::string& name) {
    std::unique_ptr<MediaFile> file = MediaFile::Open(MusicFolder() + "\\" + name, kMusicFormats);
    if (!file || file->SoundTracks.empty()) return nullptr;
    while (file->SoundTracks[0].empty()) {
        if (!file->Advance()) return nullptr;
    }
    return file;
}

void Feed(const std::stop_token& stop, MediaFile& file, SoundStream& stream, int id) {
    for (bool more = true; more;) {
        while (!stop.stop_requested() && stream.SecondsQueued() > kReadAhead) Sleep(kFeedPause);
        if (stop.stop_requested()) return;
        // Even the call that returns false can add samples, the rest held by the resampler, so
        // they are appended before the loop ends.
        more = file.Advance();
        stream.Append(file.SoundTracks[0]);
        // Only the first track is heard, but the others are decoded as well and would grow for the
        // whole length of the file.
        for (auto& samples : file.SoundTracks) samples.clear();
    }
    PostMessage({MessageId::CdNotify, id});
}

} // namespace

struct CdPlayer::Drive {
    Drive(std::shared_ptr<Mixer> mixer, int id) : Id(id), Stream(std::move(mixer), Line::CompactDisc) {}

    int Id;
    std::vector<std::string> TrackFiles;
    SoundStream Stream;
    std::jthread Feeder; // last, so that it ends first
};

std::unique_ptr<CdPlayer> CdPlayer::Open() {
    static int lastId;
    std::shared_ptr<Mixer> mixer = FolderExists(MusicFolder()) ? Mixer::Open() : nullptr;
    if (!mixer) return nullptr;
    auto player = std::make_unique<CdPlayer>();
    player->State = std::make_unique<Drive>(std::move(mixer), ++lastId);
    return player;
}

CdPlayer::~CdPlayer() = default;

int CdPlayer::Id() const { return State->Id; }

bool CdPlayer::UseTrackTimes() {
    State->TrackFiles = ListFiles(MusicFolder());
    std::erase_if(State->TrackFiles, [](const std::string& name) { return !StartsWithNoCase(name, "track"); });
    return !State->TrackFiles.empty();
}

bool CdPlayer::Play(int track) {
    // Track 3 looks for "track03."; the dot keeps track 10 from matching a file named track100.
    const std::string stem = Format("track%02d.", track);
    const auto name =
        std::ranges::find_if(State->TrackFiles, [&](const auto& file) { return StartsWithNoCase(file, stem); });
    std::unique_ptr<MediaFile> file = name != State->TrackFiles.end() ? OpenTrackFile(*name) : nullptr;
    if (!file) return false;
    // Assigning an empty thread stops and joins the old feeder. Without this the new one would
    // start before the old had ended, and both would append to the same stream. A track that
    // cannot be opened has returned by now, so the current music goes on.
    State->Feeder = {};
    State->Feeder = std::jthread([file = std::move(file), &drive = *State](const std::stop_token& stop) {
        Feed(stop, *file, drive.Stream, drive.Id);
    });
    return true;
}

} // namespace host
