/*
 * Times the mission and counts the human player's shots and hits, and carries both through saved
 * games. The time is the span from Start to End, and pauses are taken out by moving Start. End is
 * set only by StopMissionClock, so that must run before GetMissionTime.
 */
#include "game/interface/results/mission_stats.h"

#include "actors/effects/scenery.h"
#include "base/fatal.h"
#include "game/interface/results/high_scores.h"
#include "game/session/session.h"
#include "world/upcalls.h"

namespace {

// In seconds of GetTime.
struct MissionClock {
    double Start = 0, End = 0;
    double PausedAt = 0; // 0 while it runs
};
MissionClock gClock;

int gHits = 0, gShots = 0;

bool Counts(const Player* player) { return player && !player->Flags.Has(PlayerFlag::ComputerDriven) && !RespawnMode; }

} // namespace

// Clears End and any pause too.
void StartMissionClock() { gClock = {.Start = GetTime()}; }

// Games are saved from the menu, while the clock is paused.
void StopMissionClock() { gClock.End = gClock.PausedAt > 0 ? gClock.PausedAt : GetTime(); }

void PauseMissionClock(bool pause) {
    // Started at 10, paused at 30 and resumed at 50, the clock gets a Start of 30; stopped at 60
    // it gives 30 seconds.
    if (!pause && gClock.PausedAt > 0) gClock.Start += GetTime() - gClock.PausedAt;
    gClock.PausedAt = pause ? GetTime() : 0;
}

float GetMissionTime() {
    if (gClock.End < gClock.Start) {
        FatalError("GetMissionTime error: start_time:%f sec  end_time:%f sec", gClock.Start, gClock.End);
    }
    return static_cast<float>(gClock.End - gClock.Start);
}

void ResetHitCounters() { gHits = gShots = 0; }

void CountShot(const Player* player) {
    if (Counts(player)) ++gShots;
}

void CountHit(const Project& shooter, const Project& target) {
    const HitFunc reaction = target.HitCallback;
    // A target without a reaction, or scenery that only shatters or topples, is no hit.
    if (reaction && reaction != ShatterSceneryHit && reaction != ToppleSceneryHit) CountHitBy(shooter.Owner);
}

void CountHitBy(const Player* player) {
    if (Counts(player)) ++gHits;
}

int GetHitCount() { return gHits; }
// No shots give 0, and 3 hits from 4 shots give 75.
int GetAccuracy() { return gShots > 0 ? ToInt(100.0 * gHits / gShots) : 0; }

void SaveMissionStats(ByteWriter& out) {
    out.I32(gHits);
    out.I32(gShots);
    // LoadMissionStats must read the same values in the same order.
    for (int level = 1; level <= kScoredLevels; ++level) out.I32(ReadHiScores(level).LastScore);
}

void LoadMissionStats(ByteReader& in) {
    gHits = in.I32();
    gShots = in.I32();
    in.Require(gHits >= 0 && gShots >= 0, "a negative count of hits or shots");
    std::array<int, kScoredLevels> lastScores;
    for (int& score : lastScores) score = in.I32();
    // All scores are read before the first is written, so a damaged save leaves the score files as
    // they were.
    if (in.Damaged()) return;
    for (int level = 1; level <= kScoredLevels; ++level) SetLastScore(level, lastScores[level - 1]);
}

void SaveMissionTime(ByteWriter& out) {
    StopMissionClock();
    out.F32(GetMissionTime());
}

void LoadMissionTime(ByteReader& in) {
    const float elapsed = in.FiniteF32();
    // Dates the start back: 90 seconds loaded at time 500 give a Start of 410, with the clock
    // running.
    if (in.Require(elapsed >= 0, "a negative mission time")) gClock = {.Start = GetTime() - elapsed};
}
