#include "host/pipes.h"

#include <algorithm>
#include <cerrno>
#include <climits>
#include <cmath>
#include <csignal>

#include <fcntl.h>
#include <poll.h>
#include <sys/ioctl.h>
#include <unistd.h>

namespace host {
namespace {

// What of the wanted events, and of those that are always reported, has happened within the time.
int Poll(int end, short wanted, double seconds) {
    pollfd request{.fd = end, .events = wanted};
    return WaitForEvents({&request, 1}, seconds) > 0 ? request.revents : 0;
}

std::optional<size_t> WriteOnce(int end, ByteSpan bytes) {
    // A pipe without a reader is to be an error return.
    [[maybe_unused]] static const auto previous = std::signal(SIGPIPE, SIG_IGN);
    const ssize_t written = write(end, bytes.data(), bytes.size());
    if (written >= 0) return written;
    return errno == EINTR ? std::optional<size_t>(0) : std::nullopt;
}

} // namespace

std::optional<Pipe> OpenPipe(int bufferSize) {
    int ends[2];
    if (pipe(ends) != 0) return std::nullopt;
    fcntl(ends[1], F_SETPIPE_SZ, bufferSize); // only a wish: the system may keep its own size
    return Pipe{ends[0], ends[1]};
}

void ClosePipeEnd(int& end) {
    if (end != kClosedEnd) close(end);
    end = kClosedEnd;
}

size_t BytesInPipe(int end) {
    int count = 0;
    return ioctl(end, FIONREAD, &count) == 0 ? count : 0;
}

void WaitForPipe(int readEnd, double seconds) { Poll(readEnd, POLLIN, seconds); }

int WaitForEvents(std::span<pollfd> watched, double seconds) {
    const double clamped = std::clamp(seconds, 0.0, double{INT_MAX}), whole = std::floor(clamped);
    const long nanoseconds = std::lround(std::ceil((clamped - whole) * 1e9));
    const timespec timeout{.tv_sec = static_cast<time_t>(whole), .tv_nsec = std::min(nanoseconds, 999'999'999L)};
    return ppoll(watched.data(), watched.size(), &timeout, nullptr);
}

bool ReadPipe(int readEnd, Bytes& into, size_t most) {
    if (most == 0) return true;
    const int events = Poll(readEnd, POLLIN, 0);
    if (!(events & POLLIN)) return events == 0;

    const size_t had = into.size();
    into.resize(had + std::min(most, BytesInPipe(readEnd)));
    const ssize_t got = read(readEnd, into.data() + had, into.size() - had);
    into.resize(had + std::max<ssize_t>(got, 0));
    return got > 0 || (got < 0 && errno == EINTR);
}

bool WritePipe(int writeEnd, ByteSpan bytes) {
    while (!bytes.empty()) {
        const std::optional<size_t> written = WriteOnce(writeEnd, bytes);
        if (!written) return false;
        bytes = bytes.subspan(*written);
    }
    return true;
}

std::optional<size_t> OfferToPipe(int writeEnd, ByteSpan bytes) {
    size_t taken = 0;
    // A pipe that says it can be written to has room for PIPE_BUF bytes.
    while (taken < bytes.size() && Poll(writeEnd, POLLOUT, 0) != 0) {
        const std::optional<size_t> written =
            WriteOnce(writeEnd, bytes.subspan(taken, std::min<size_t>(bytes.size() - taken, PIPE_BUF)));
        if (!written) return std::nullopt;
        taken += *written;
    }
    return taken;
}

} // namespace host
