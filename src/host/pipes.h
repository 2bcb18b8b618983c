// Anonymous pipes. Their ends are plain numbers, so that a command line can carry them to a child process.
#pragma once

#include "base/bytes.h"

#include <optional>
#include <span>

#include <poll.h>

namespace host {

constexpr int kClosedEnd = -1;

struct Pipe {
    int ReadEnd = kClosedEnd;
    int WriteEnd = kClosedEnd;
};

// Child processes inherit both ends.
std::optional<Pipe> OpenPipe(int bufferSize);
// An end that is not open is left alone.
void ClosePipeEnd(int& end);

// Written and not yet read; either end can be asked.
size_t BytesInPipe(int end);
// Returns as soon as there is something to read or the last writer has gone.
void WaitForPipe(int readEnd, double seconds);
// Waits until one of the events has happened, for at most the time, which is kept to the microsecond: counted in
// whole milliseconds, a wait for the next tick would end up to a millisecond late. The number of files with events.
int WaitForEvents(std::span<pollfd> watched, double seconds);

// Appends up to `most` of the waiting bytes, without waiting for more. False once the last writer has gone and
// everything has been read.
bool ReadPipe(int readEnd, Bytes& into, size_t most);
// Waits until the pipe has taken everything. False when nobody can read it any more.
bool WritePipe(int writeEnd, ByteSpan bytes);
// Returns how many of the bytes the pipe took without a wait; none when nobody can read it any more.
std::optional<size_t> OfferToPipe(int writeEnd, ByteSpan bytes);

} // namespace host
