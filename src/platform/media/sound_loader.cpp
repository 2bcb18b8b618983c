/*
 * Loads background sounds on threads of their own and hands the results over later.
 * StartSoundThread puts a request in Loading, its thread moves it to LoadedSoundList when done,
 * and HandOverLoadedSounds plays it and tells the dialogue. ListLock guards both lists, and it
 * must be free whenever a thread is joined, because Load needs it to finish.
 */
#include "platform/media/sound_loader.h"

#include "game/interface/dialogue/dialogue.h"
#include "platform/media/sound_channels.h"
#include "platform/shell/shutdown.h"
#include "world/projects.h"

#include <list>
#include <thread>
#include <utility>

namespace {

enum class Outcome { Loaded, Failed, SoundOff };

struct SoundRequest {
    std::string Name;
    SoundFlags Flags;
    int ProjectIndex;
    float Volume, Range;
    ::Outcome Outcome = Outcome::SoundOff;
    std::jthread Thread; // last, so that it ends first
};
using RequestList = std::list<SoundRequest>;

std::mutex ListLock;
RequestList Loading;
RequestList LoadedSoundList; // the last to finish comes first

// The caller holds ListLock. Splicing moves the node itself, so the iterator and the running
// thread's request stay valid.
void Finish(RequestList::iterator request) { LoadedSoundList.splice(LoadedSoundList.begin(), Loading, request); }

void Load(RequestList::iterator request) {
    // The slow part runs without ListLock, so other requests can start or finish meanwhile.
    const bool loaded = LoadFX(request->Name, request->Flags) != kNoSound;
    const std::lock_guard guard(ListLock);
    request->Outcome = loaded ? Outcome::Loaded : Outcome::Failed;
    Finish(request);
}

// The list is emptied under the lock but destroyed by the caller, so its threads are joined after
// the lock is released.
RequestList TakeFinishedRequests() {
    const std::lock_guard guard(ListLock);
    return std::exchange(LoadedSoundList, {});
}

void HandOver(const SoundRequest& request) {
    // The project may have gone while the sound loaded, which is why the request keeps an index
    // and looks it up again.
    Project* project = request.ProjectIndex < PMax() ? Pro[request.ProjectIndex] : nullptr;
    const bool plays = request.Outcome == Outcome::Loaded && project && project->IsActive();
    // PlayFX would see the Background flag and start another thread.
    if (plays) PlayAtOnce(request.Name, *project, request.Volume, request.Range, request.Flags);
    // With sound off the dialogue still gets the project, as if the sound had played; after a
    // failed load it gets null.
    DLGSoundReady(plays || request.Outcome == Outcome::SoundOff ? project : nullptr, request.Name);
}

} // namespace

void StartSoundThread(std::string_view name, const Project& project, float volume, float range, SoundFlags flags) {
    constexpr size_t kLongestName = 127;
    const std::lock_guard guard(ListLock);
    const auto request = Loading.insert(
        Loading.end(), {std::string(name.substr(0, kLongestName)), flags, project.ProInx, volume, range});
    if (!GetDirectSound()) return Finish(request);
    // ListLock is still held here, so even a quick load cannot move the request before its Thread
    // is set.
    request->Thread = std::jthread([request] { RunWorker([&] { Load(request); }); });
}

void HandOverLoadedSounds() {
    for (const SoundRequest& request : TakeFinishedRequests()) HandOver(request);
}

void DropSoundRequests() {
    // The threads still need the lists, and their lock, to finish.
    std::vector<std::jthread> threads;
    {
        const std::lock_guard guard(ListLock);
        for (SoundRequest& request : Loading) threads.push_back(std::move(request.Thread));
    }
    // Clearing joins the threads, which use their entries in Loading until they end. The lists are
    // emptied only after that, and the results are dropped without a word to the dialogue.
    threads.clear();
    Loading.clear();
    TakeFinishedRequests();
}
