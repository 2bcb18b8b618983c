/*
 * Plays the animation states of a person's two channels, Lower and Upper. StepAnim does one tick
 * of a channel: it checks the bounds, poses the model, moves the animation on and then settles the
 * next state. SetState forces a state on Lower, SetRedState on Upper and, for a death, on both;
 * neither gets past a final state. All of it reads the player's StateMachine table, which must be
 * set beforehand.
 */
#include "actors/persons/state_machine.h"

#include "actors/persons/state_conditions.h"
#include "actors/persons/voices.h"
#include "base/fatal.h"
#include "world/animation.h"
#include "world/upcalls.h"

#include <algorithm>
#include <cstdio>

namespace {

constexpr float kStateTicksPerSecond = 36; // not quite the world's rate
constexpr int kFadeTicks = 8;

// Wraps or turns the animation at its bounds. True when the state has run to its end.
bool HandleBounds(const StateEntry& state, AnimChannel& channel) {
    // From may be larger than To; the animation then runs backward and ends at the low bound.
    const auto [low, high] = std::minmax(state.From, state.To);
    const bool forward = channel.AnimSpeed > 0;
    if (forward ? channel.AnimPos < high : channel.AnimPos > low) return false;

    if (state.StateFlags.Has(StateFlag::Loops)) {
        channel.AnimPos = forward ? low : high;
        return false;
    }
    const bool ends = state.StateFlags.Has(StateFlag::Ends | StateFlag::Returns);
    if (!state.StateFlags.Has(StateFlag::Bounces)) return ends;

    channel.AnimPos = forward ? high : low;
    channel.AnimSpeed = -channel.AnimSpeed;
    // A bounce from 0 to 1 has not ended at 1, where it only turns; it has ended when it is back
    // at 0.
    return ends && channel.AnimPos == state.From;
}

void PoseModel(Project& model, const StateEntry& state, AnimChannel& channel) {
    channel.AnimPos = std::clamp(channel.AnimPos, 0.0f, 1.0f);
    // FadeCount 7 gives the new state a weight of 1/8, and each tick adds an eighth until 0 gives
    // 1.
    Morph(model, state.AnimationIndex, channel.AnimPos, 1 - static_cast<float>(channel.FadeCount) / kFadeTicks);
    if (channel.FadeCount > 0) --channel.FadeCount;
}

bool TestsConditions(const Player& player, const StateEntry& state, bool ended) {
    return player.Health > 0 && !state.StateFlags.Has(StateFlag::NoConditions) &&
           (ended || !state.StateFlags.Has(StateFlag::Ends));
}

void ChangeState(const Player& player, AnimChannel& channel, int next) {
    if (next == kNoState || next == channel.CurState) return;
    if (player.StateMachine[next].AnimationIndex == kNoAnimation) return;
    const bool returns = player.StateMachine[channel.CurState].StateFlags.Has(StateFlag::Returns);
    // A state that returns is not remembered, or a later return would lead back into it.
    channel.PrevState = returns ? next : channel.CurState;
    // StartState does not reset this count, on which CountLimit and the callback tick depend.
    channel.StateTicks = 0;
    StartState(player, channel, next);
}

void RequireStateTable(const Player& player) {
    if (!player.StateMachine) FatalError("Me->StateMachine == NULL in SetState()");
}

bool RefusesForcedState(const AnimChannel& channel, int state) {
    return state == channel.CurState || IsFinalState(channel.CurState) || IsFinalState(channel.PrevState);
}

// A person flinches at most once a second.
bool TryFlinch(Player& player) {
    if (gPacketCounter - player.LastHitTick < kTicksPerSecond) return false;
    player.LastHitTick = gPacketCounter;
    return true;
}

} // namespace

void InitAnim(const Player& player, AnimChannel& channel) {
    const StateEntry& state = player.StateMachine[channel.CurState];
    if (state.From == state.To) {
        std::printf("InitAnim start = end, State=%d\n", channel.CurState);
        FatalError("InitAnim start = end");
    }
    // From 0 to 1 with a Duration of 2 gives 1 / 72 per tick.
    channel.AnimSpeed = (state.To - state.From) / (state.Duration * kStateTicksPerSecond);
    channel.AnimPos = state.From;
    channel.FadeCount = kFadeTicks - 1;
}

void StartState(const Player& player, AnimChannel& channel, int state) {
    channel.CurState = state;
    InitAnim(player, channel);
}

void RestartBothChannels(Player& player, int state) {
    for (AnimChannel* channel : {&player.Lower, &player.Upper}) {
        // Forgetting the past lets a later SetState through, which a final PrevState would refuse.
        channel->PrevState = kNoState;
        StartState(player, *channel, state);
    }
}

void StepAnim(Player& player, Project& model, AnimChannel& channel) {
    const int current = channel.CurState;
    const StateEntry& state = player.StateMachine[current];
    const bool ended = HandleBounds(state, channel);

    int next = current;
    if (ended && state.StateFlags.Has(StateFlag::Returns)) {
        if (channel.PrevState == current || channel.PrevState == kNoState) channel.PrevState = kStand;
        next = channel.PrevState;
    }
    ++channel.StateTicks;
    if (state.CountLimit != kNever && channel.StateTicks >= state.CountLimit) next = state.AfterLimit;

    PoseModel(model, state, channel);
    if (!ended) {
        channel.AnimPos += channel.AnimSpeed;
    } else if (state.NextState != kNoState) {
        // NextState outranks both the return and the count limit, but only at the end of the
        // animation.
        next = state.NextState;
    }

    if (state.Callback && channel.StateTicks == state.CallbackTick) state.Callback(player);
    // The controls are asked last, and only if nothing above has already chosen a new state.
    if (next == current && TestsConditions(player, state, ended)) next = WantedState(player, channel);
    ChangeState(player, channel, next);
}

void SetState(Player& player, int state) {
    RequireStateTable(player);
    const StateEntry& entry = player.StateMachine[state];
    if (entry.From == entry.To || RefusesForcedState(player.Lower, state)) return;

    if (IsHitState(state) || IsHitState(state - kCrouchedHit)) {
        // The cry comes before TryFlinch, so it is asked for even when the flinch is refused.
        CryOut(player, Cry::Hit);
        if (!TryFlinch(player)) return;
    }
    StartState(player, player.Lower, state);
    if (state == kBurning) CryOut(player, Cry::Burning);
    if (state == kChoking) CryOut(player, Cry::Choking);
}

void SetRedState(Player& player, int state) {
    if (IsHitState(player.Upper.CurState) && !IsDeathState(state)) return;
    if (RefusesForcedState(player.Upper, state)) return;
    if (IsHitState(state) && !TryFlinch(player)) return;

    RequireStateTable(player);
    StartState(player, player.Upper, state);
    // A flinch moves only the torso while the legs go on; a death or final state takes both.
    if (IsDeathState(state) || IsFinalState(state)) StartState(player, player.Lower, state);
}
