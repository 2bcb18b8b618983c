#include "support/udp.h"

#include "base/bytes.h"
#include "base/fatal.h"
#include "base/random.h"
#include "host/clock.h"
#include "host/process.h"

#include <deque>
#include <map>

#include <arpa/inet.h>
#include <unistd.h>

namespace {

sockaddr_in Loopback(int port) {
    return {.sin_family = AF_INET, .sin_port = htons(static_cast<uint16_t>(port)), .sin_addr{htonl(INADDR_LOOPBACK)}};
}

struct Datagram {
    Bytes Data;
    int Port = 0; // where it came from, or where it goes
    int File = -1;
    double Due = 0;
};

// Does not wait: nullopt covers an empty queue as well as an error. A datagram without data still
// counts as one, since only a negative result is refused.
std::optional<Datagram> Receive(const UdpSocket& socket) {
    Bytes data(4096);
    sockaddr_in from{};
    socklen_t size = sizeof from;
    const ssize_t got =
        recvfrom(socket.File, data.data(), data.size(), MSG_DONTWAIT, reinterpret_cast<sockaddr*>(&from), &size);
    if (got < 0) return std::nullopt;
    data.resize(got);
    return Datagram{data, ntohs(from.sin_port)};
}

} // namespace

UdpSocket::UdpSocket() : File(socket(AF_INET, SOCK_DGRAM | SOCK_CLOEXEC, 0)) {
    sockaddr_in address = Loopback(0);
    socklen_t size = sizeof address;
    auto* generic = reinterpret_cast<sockaddr*>(&address);
    // Binding to port 0 leaves the choice to the system, so the number can only be asked for after
    // the bind; getsockname writes it over the address.
    if (bind(File, generic, size) != 0 || getsockname(File, generic, &size) != 0) FatalError("No UDP port to be had");
    Port = ntohs(address.sin_port);
}

UdpSocket::~UdpSocket() { close(File); }

void UsePort(int port) { host::SetEnvironment("VARNOK_PORT", std::to_string(port).c_str()); }

void RelayBadly(const UdpSocket& socket, int port, double delaySeconds, int lossPercent) {
    // The index operator makes a socket in place for a new sender. Nothing is erased, so the
    // descriptors in the queue stay open while the relay runs.
    std::map<int, UdpSocket> standIns; // by the port of the sender that each stands for
    std::deque<Datagram> underWay;
    RandomGenerator dice;
    const auto pass = [&](const Datagram& datagram, const UdpSocket& through, int to) {
        if (dice.Next() % 100 < lossPercent) return;
        underWay.push_back({datagram.Data, to, through.File, host::Now() + delaySeconds});
    };
    for (;; host::Sleep(0.002)) {
        while (const std::optional<Datagram> datagram = Receive(socket))
            pass(*datagram, standIns[datagram->Port], port);
        // Answers leave through the socket that the sender wrote to, so they come from the port it
        // expects.
        for (const auto& [sender, standIn] : standIns) {
            while (const std::optional<Datagram> datagram = Receive(standIn)) pass(*datagram, socket, sender);
        }
        // The delay is the same for all, so the queue is in the order of due times and only its
        // front needs a look.
        for (; !underWay.empty() && underWay.front().Due <= host::Now(); underWay.pop_front()) {
            const Datagram& due = underWay.front();
            const sockaddr_in to = Loopback(due.Port);
            sendto(due.File, due.Data.data(), due.Data.size(), 0, reinterpret_cast<const sockaddr*>(&to), sizeof to);
        }
    }
}
