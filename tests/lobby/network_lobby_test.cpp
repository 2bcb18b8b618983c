/*
 * Runs host and guest lobbies as real processes on this machine and checks what their games and
 * the network get to see. Hosting picks a free port and brings up a running host. Guests are
 * either complete FakeGames with a lobby of their own, or a RawGuest that speaks to the host's
 * port directly and can send malformed packets. A Hosting must exist before its guests, because
 * they connect to the port it has chosen. Tests keep emptying the pipes, since a lobby waits for a
 * game that has stopped reading.
 */
#include "host/clock.h"
#include "lobby/fake_game.h"
#include "lobby/network.h"
#include "support/child.h"
#include "support/udp.h"

#include <gmock/gmock.h>

#include <csignal>
#include <list>

namespace {

struct Hosting : FakeGame {
    // The comma expression settles the port before the base constructor starts the lobby process,
    // which needs to know it by then.
    Hosting() : FakeGame((UsePort(FreePort()), kHostMode)) {
        Await(DP_NEWREDPLAYER);
        Send(DP_UNFROZEN);
    }
};

// A guest that sends whatever the test likes.
struct RawGuest {
    // Net has its initializer at the member, so the connection is already under way when this body
    // waits for it. Host is the peer that later packets go to.
    RawGuest() { Host = Await(NetworkEvent::Kind::Connected).Peer; }

    void Send(const Bytes& packet) {
        Net->Send(Host, packet);
        Net->Flush();
    }
    NetworkEvent Await(NetworkEvent::Kind kind) {
        for (const double deadline = host::Now() + 30; host::Now() < deadline; host::Sleep(0.002)) {
            // Takes every event that is waiting before sleeping again. Events of other kinds are
            // dropped, so a test must await them in the order in which they come.
            while (const std::optional<NetworkEvent> event = Net->Poll()) {
                if (event->What == kind) return *event;
            }
        }
        throw std::runtime_error("The host does not react");
    }

    std::unique_ptr<Network> Net = Network::Connect({127, 0, 0, 1}, *ChosenPort());
    PeerId Host = 0;
};

// The level has to match the 128 that FakeGame uses by default, or the host turns the guest away
// for its rules.
const Bytes kGoodHello = PackHello({.Rules{.Level = 128}, .Name = "Raw"});

TEST(NetworkLobby, HoldsTheTicksUntilTheHostsGameHasAnsweredAJoin) {
    Hosting host;
    FakeGame guest(kGuestMode);
    const Message request = host.Await(DP_WANTTOJOIN);
    EXPECT_EQ(request.Peer, 1);
    EXPECT_EQ(request.Payload, (Bytes{'T', 'w', 'o', ' ', 'w', 'o', 'r', 'd', 's', 0, 0, kAutomaticTeam}));

    host.Send(DP_UNFROZEN); // as after an earlier leave
    // A DP_UNFROZEN alone must not release the ticks, because the join request has not been
    // answered yet.
    EXPECT_FALSE(host.Receive(0.3));
    host.Send(DP_NEWREDPLAYER, 1, {1});
    host.Send(DP_UNFROZEN);

    const Message first = guest.Receive().value();
    EXPECT_EQ(std::tuple(first.Id, first.OwnIndex, first.Peer), std::tuple(DP_NEWREDPLAYER, 1, 0));
    EXPECT_EQ(TickOf(host.Receive().value()).PlayerCount, 2);
    EXPECT_EQ(TickOf(guest.Receive().value()).PlayerCount, 2);
}

TEST(NetworkLobby, RefusesTheSeventeenthAndRenumbersAfterALeave) {
    Hosting host;
    // A list leaves its elements in place. A growing vector would copy the games, and the
    // destructors of the old ones would close pipes that are still in use.
    std::list<FakeGame> guests;
    for (int i = 1; i < kMaxPlayers; ++i) {
        guests.emplace_back(kGuestMode);
        host.Admit();
        // Every guest gets each tick, so all of them are emptied while the game fills up.
        for (FakeGame& guest : guests) guest.Collect(0);
    }
    FakeGame(kGuestMode).Await(DP_GAMEFULL);

    // Destroying the first guest closes its pipes and so ends its lobby, which the host sees as
    // player 1 leaving.
    guests.pop_front();
    EXPECT_EQ(host.Await(DP_PLAYERLEFT).Payload, Bytes{1});
    FakeGame& last = guests.back();
    // The notice still carries the old index 15. From the next tick on the same guest is number
    // 14.
    EXPECT_EQ(last.Await(DP_PLAYERLEFT).OwnIndex, 15);
    const Message tick = last.Await(DP_TICKINPUT);
    EXPECT_EQ(tick.OwnIndex, 14);
    EXPECT_EQ(TickOf(tick).PlayerCount, 15);
}

TEST(NetworkLobby, RepeatsALateGuestsInputAndRemovesOneThatStaysSilent) {
    Hosting host;
    RawGuest guest;
    guest.Send(kGoodHello);
    host.Admit();
    guest.Await(NetworkEvent::Kind::Packet);
    guest.Send(PackInput({.Forward = 5}));

    int repeats = 0;
    // The first round runs with an empty message, which is neither a tick nor a farewell. If the
    // host falls silent altogether, value() throws and fails the test.
    for (Message message; message.Id != DP_PLAYERLEFT; message = host.Receive().value()) {
        while (guest.Net->Poll()) continue;
        if (message.Id != DP_TICKINPUT) continue;
        EXPECT_EQ(TickOf(message).Players[0].Forward, 0);
        // Only the single input sent above has a Forward of 5, so every further tick that shows it
        // is a repeat by the host.
        repeats += TickOf(message).Players[1].Forward == 5;
    }
    EXPECT_NEAR(repeats, 364, 2);
}

TEST(NetworkLobby, DropsWhoeverSendsSomethingMalformedAndPlaysOn) {
    Hosting host;
    const std::pair<Bytes, Farewell> greetings[] = {
        {{}, Farewell::Malformed},
        {PackInput({}), Farewell::Malformed},
        {Bytes(kGoodHello.begin(), kGoodHello.end() - 1), Farewell::Malformed},
        {PackHello({.Rules{.Level = 128}, .Team = 3}), Farewell::Malformed},
        {PackHello({.Version = 77}), Farewell::OtherVersion},
        {PackHello({.Rules{.Level = 128, .Mode = 1}}), Farewell::OtherRules},
    };
    for (const auto& [packet, reason] : greetings) {
        RawGuest guest;
        guest.Send(packet);
        EXPECT_EQ(guest.Await(NetworkEvent::Kind::Disconnected).Reason, reason);
        // Clears the ticks that piled up in the host's pipe during this round.
        host.Collect(0);
    }
    // These packets come from guests that have already been admitted: a second greeting, a cut or
    // unknown packet, and a message meant for games.
    for (const Bytes& packet : {kGoodHello, Bytes{2, 0}, PackMessage({.Id = DP_DELETEWORLD})}) {
        RawGuest guest;
        guest.Send(kGoodHello);
        host.Admit();
        guest.Await(NetworkEvent::Kind::Packet);
        guest.Send(packet);
        Message message;
        // The first message that is not part of a tick must be the farewell. A DP_DELETEWORLD
        // passed on from the guest would stop the loop here as well and fail the check.
        do {
            message = host.Receive().value();
        } while (message.Id == DP_TICKINPUT || message.Id == DP_TICKPERMIT);
        EXPECT_EQ(message.Id, DP_PLAYERLEFT);
    }
    EXPECT_EQ(TickOf(host.Await(DP_TICKINPUT)).PlayerCount, 1);
}

TEST(NetworkLobby, EndsWhenTheHostRunsAnotherLevelOrDies) {
    Hosting host;
    EXPECT_EQ(FakeGame(kGuestMode, 129).LobbyExitCode(), 1);

    FakeGame guest(kGuestMode);
    host.Admit();
    guest.Await(DP_TICKPERMIT);
    // A killed lobby cannot say goodbye, so the guest's lobby has to find out by itself that the
    // host is gone.
    kill(host.Lobby.Id, SIGKILL);
    EXPECT_EQ(guest.LobbyExitCode(), 1);
}

// So many losses make likely within seconds what a better line does once in an evening: one packet lost many times
// over.
TEST(NetworkLobby, AVeryLossyLineNeitherBreaksNorStallsForLong) {
    Hosting host;
    const UdpSocket entrance;
    const Child relay([&] { RelayBadly(entrance, *ChosenPort(), 0.1, 25); });
    // The order matters. The host already listens on its own port and the relay passes packets on
    // to it, so only the guest started after this line goes through the relay.
    UsePort(entrance.Port);
    FakeGame guest(kGuestMode);
    host.Admit();
    for (int tick = 0; tick < SecondsToTicks(15); ++tick) {
        const double start = host::Now();
        guest.Await(DP_TICKPERMIT);
        host.Collect(0);
        // Limits the wait for each single tick, as an average over all of them could hide a long
        // stall.
        ASSERT_LT(host::Now() - start, 3.5) << tick;
    }
}

TEST(NetworkLobby, KnowsNoOtherFormOfAddress) {
    FakeGame game((NetMode::Join | NetMode::AddressFormB).Raw());
    EXPECT_EQ(game.Receive().value().Id, DP_NOPROTOCOL);
    // A short wait is enough because the lobby is expected to be still running, which
    // LobbyExitCode reports as no value.
    EXPECT_EQ(game.LobbyExitCode(0.2), std::nullopt) << "the game must get to read the reason";
}

} // namespace
