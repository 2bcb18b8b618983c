/*
 * Drives the animation state machine tick by tick and checks which states a player's legs and
 * torso enter. A helper builds a player on a given state table, steps one channel at a time and
 * moves the global tick counter along. The tests set controls, buttons or health, or force a
 * state, and then compare the list of states entered. The last test needs no player: it checks the
 * state tables against their animation files.
 */
#include "actors/persons/animation_files.h"
#include "actors/persons/state_machine.h"
#include "actors/persons/state_tables.h"
#include "support/fatal.h"
#include "world/upcalls.h"

#include <gmock/gmock.h>

namespace {

using testing::ElementsAre;

struct Person : Player {
    Person(ActorType type, const StateTable& table, int state = kStand) {
        Type = type;
        StateMachine = table.data();
        AddProjectToPlayer(*this, GetProject());
        RestartBothChannels(*this, state);
        // Starts each person at the same tick, so that waits counted in ticks do not depend on the
        // tests run before.
        gPacketCounter = 1000;
    }

    // The states that the channel enters.
    std::vector<int> Run(int ticks, AnimChannel Player::*channel = &Player::Lower) {
        std::vector<int> entered;
        for (int i = 0; i < ticks; ++i, ++gPacketCounter) {
            const int before = (this->*channel).CurState;
            StepAnim(*this, BodyOf(*this), this->*channel);
            // Only a change of state is noted, so a loop that wraps within its state adds nothing
            // to the list.
            if ((this->*channel).CurState != before) entered.push_back((this->*channel).CurState);
        }
        return entered;
    }
};

// One hero goes through all the cases in turn, so each gait must be reached within one tick from
// the one before. The cases also fix which control wins: forward or back over the side step, and
// the side step over the turn.
TEST(StateMachine, TheControlsChooseTheGaitAndOnlyTheHeroLegsSideStep) {
    const struct {
        float Forward, Side, Turn;
        int Legs, Torso;
    } cases[] = {
        {1, 0, 0, kRun, kRun},           {0.57f, 0, 0, kWalk, kWalk},   {-0.57f, 0, 0, kWalkBack, kWalkBack},
        {-1, 1, 0, kRunBack, kRunBack},  {0, -1, 0, kStepLeft, kWalk},  {0, 1, 0.5f, kStepRight, kWalk},
        {0, 0, -0.2f, kTurnLeft, kWalk}, {0, 0, 0.09f, kStand, kStand},
    };
    Person hero(ActorType::Red, kRedStates);
    for (const auto& each : cases) {
        std::tie(hero.Forward, hero.Side, hero.Turn) = std::tuple(each.Forward, each.Side, each.Turn);
        hero.Run(1);
        hero.Run(1, &Player::Upper);
        EXPECT_EQ(hero.Lower.CurState, each.Legs);
        EXPECT_EQ(hero.Upper.CurState, each.Torso);
    }
}

TEST(StateMachine, ALoopWrapsAndAnActionReturnsToTheStateBefore) {
    Person hero(ActorType::Red, kRedStates);
    hero.Forward = 1;
    // The 34 ticks are 1 to enter the run, 22 for a full round and 11 into the next. The round is
    // really 0.6 * 36 = 21.6 ticks, and the wrap drops the rest: 11 / 21.6 is 0.509, where
    // carrying it over would give 0.528.
    EXPECT_THAT(hero.Run(34), ElementsAre(kRun));
    EXPECT_NEAR(hero.Lower.AnimPos, 11 / (0.6f * 36), 0.001f); // 22 ticks a round

    hero.Buttons = Button::Jump;
    EXPECT_THAT(hero.Run(1), ElementsAre(kJump));
    hero.Buttons = {};
    hero.Forward = 0;
    EXPECT_THAT(hero.Run(35), ElementsAre());
    // The jump hands back to kRun although Forward is already 0, and only then do the controls
    // lead on to kStand.
    EXPECT_THAT(hero.Run(5), ElementsAre(kRun, kStand));
}

TEST(StateMachine, ASkiTurnIsHeldAndRunsOutBeforeTheNext) {
    Person hero(ActorType::Red, kRedStates, kSki);
    hero.Forward = 1;
    hero.Turn = -0.2f;
    EXPECT_THAT(hero.Run(200), ElementsAre(kSkiLeftStart, kSkiLeftHold));
    hero.Turn = 0.2f;
    // The opposite turn never cuts in: the held one plays its end and passes through kSki first.
    EXPECT_THAT(hero.Run(100), ElementsAre(kSkiLeftEnd, kSki, kSkiRightStart, kSkiRightHold));
    hero.Turn = 0;
    EXPECT_THAT(hero.Run(100), ElementsAre(kSkiRightEnd, kSki));
}

TEST(StateMachine, AStateWithoutAnimationIsRefusedAndTheDeadTestNoConditions) {
    Person lady(ActorType::Svetlana, kSvetlanaStates);
    lady.Forward = 1;
    SetState(lady, kHitFront);
    // Her table has no animation for the hit, nor for the run that Forward asks for, so she enters
    // neither. Starting such a state directly is fatal instead.
    EXPECT_THAT(lady.Run(5), ElementsAre());
    EXPECT_EQ(FatalText([&] { StartState(lady, lady.Upper, kRun); }), "InitAnim start = end");

    lady.Health = 0;
    lady.Forward = 0.5f;
    SetState(lady, kDieFront);
    EXPECT_THAT(lady.Run(200), ElementsAre());
    EXPECT_EQ(lady.Lower.CurState, kDieFront);
}

TEST(StateMachine, AGuardFlinchesOnceASecondAndNothingEndsBurning) {
    Person guard(ActorType::Vakt1, kGuardStates);
    SetState(guard, kHitFront);
    // The flinch is over within these 36 ticks, yet a new hit is still refused at tick 36 and
    // accepted at tick 37.
    EXPECT_THAT(guard.Run(36), ElementsAre(kStand));
    SetState(guard, kHitBehind);
    EXPECT_EQ(guard.Lower.CurState, kStand);
    guard.Run(1);
    SetState(guard, kHitBehind);
    EXPECT_EQ(guard.Lower.CurState, kHitBehind);

    SetState(guard, kBurning);
    // Neither the death set here nor 400 ticks of walking controls replace the burning.
    SetState(guard, kDieFront);
    guard.Forward = 1;
    guard.Run(400);
    EXPECT_EQ(guard.Lower.CurState, kBurning);
}

TEST(StateMachine, TheHeroFlinchesWithItsTorsoAndDiesWithBothHalves) {
    Person hero(ActorType::Red, kRedStates);
    SetRedState(hero, kHitFront);
    // The second reaction does not displace the flinch already playing on the torso, but the death
    // below does.
    SetRedState(hero, kChoking);
    EXPECT_EQ(hero.Lower.CurState, kStand);
    EXPECT_EQ(hero.Upper.CurState, kHitFront);
    SetRedState(hero, kDieBehind);
    EXPECT_EQ(hero.Lower.CurState, kDieBehind);
    EXPECT_EQ(hero.Upper.CurState, kDieBehind);
}

TEST(StateMachine, EveryStateHasItsFramesAndLoopsOnlyOverLoopingOnes) {
    const std::pair<const StateTable&, const AnimationFile&> families[] = {
        {kRedStates, kRedLegsAnimations},
        {kGuardStates, kGuardAnimations},
        {kCivilStates, kCivilAnimations},
        {kDrMeyerStates, kDrMeyerAnimations},
        {kEliteGuardStates, kEliteGuardAnimations},
        {kGasGuardStates, kGasGuardAnimations},
        {kOldFoolStates, kOldFoolAnimations},
        {kPriestStates, kPriestAnimations},
        {kPrisonerStates, kPrisonerAnimations},
        {kSailorStates, kSailorAnimations},
        {kScientistStates, kScientistAnimations},
        {kStrombStates, kStrombAnimations},
        {kSvetlanaStates, kSvetlanaAnimations},
        {kTraitorStates, kTraitorAnimations},
        {kTsarStates, kTsarAnimations},
    };
    for (const auto& [table, file] : families) {
        // Must stay a reference to the table's own entry, as the trace works out the state's
        // number from its address.
        for (const StateEntry& state : table) {
            if (state.AnimationIndex == kNoAnimation) continue;
            SCOPED_TRACE(testing::Message() << file.Name << " state " << &state - table.data());
            // ASSERT, not EXPECT, because the index is used on Ranges just below.
            ASSERT_LT(state.AnimationIndex, std::ssize(file.Ranges));
            EXPECT_NE(state.From, state.To);
            // The rule runs one way: a looping state needs a looping range, but a state that plays
            // once may use either kind.
            EXPECT_TRUE(file.Ranges[state.AnimationIndex].Loops || !state.StateFlags.Has(StateFlag::Loops));
        }
    }
}

} // namespace
