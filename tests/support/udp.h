// Ports on the loopback interface for the tests of network play.
#pragma once

// A UDP socket bound to a port that the system picks.
struct UdpSocket {
    UdpSocket();
    ~UdpSocket();
    UdpSocket(const UdpSocket&) = delete;
    UdpSocket& operator=(const UdpSocket&) = delete;

    int File = -1;
    int Port = 0;
};

// One that nobody uses, so that tests can run side by side.
inline int FreePort() { return UdpSocket().Port; }
// For the lobbies that are started from now on.
void UsePort(int port);

// Never returns. Carries packets between whoever sends to the socket and the port, late and not all of them.
[[noreturn]] void RelayBadly(const UdpSocket& socket, int port, double delaySeconds, int lossPercent);
