// The audio CD: track N is the file music/trackNN.* of the install disk.
#pragma once

#include <memory>

namespace host {

class CdPlayer {
public:
    // None without a music folder or a sound device.
    static std::unique_ptr<CdPlayer> Open();
    // Stops the music.
    ~CdPlayer();

    // Differs from that of every player before.
    int Id() const;
    // Makes Play count in tracks. False for a disk that has none.
    bool UseTrackTimes();
    // Plays one track and then posts CdNotify with this player's id. The message comes a moment before the last
    // samples sound, so that a track played in answer follows without a gap.
    bool Play(int track);

private:
    struct Drive;
    std::unique_ptr<Drive> State;
};

} // namespace host
