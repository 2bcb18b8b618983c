// Inputs are tried in another process: the engine's state is that of a whole process, and has no way back.
#pragma once

#include "fuzz/readers.h"
#include "host/pipes.h"

#include <optional>

struct Outcome {
    bool Refused = false, Spent = false;
};

// A fork of a process that stands in the reader's stage.
class Trial {
public:
    // `epilogue` runs in the fork after each input that shows no fault.
    explicit Trial(
        const Reader& reader, void (*epilogue)() = [] {});
    ~Trial();
    Trial(const Trial&) = delete;
    Trial& operator=(const Trial&) = delete;

    // A fatal error is a right answer. A crash, a sanitizer's finding, a hang and a great appetite for memory are
    // faults, of which the report is returned. Each input meets what the earlier ones have left behind.
    std::optional<std::string> FindFault(ByteSpan input);
    // The last input has ended in a fatal error.
    bool HasRefused() const { return Last.Refused; }
    // It can take no further input.
    bool IsSpent() const { return Last.Spent; }
    // What it has written to standard error, and its fatal errors.
    std::string Report() const;

private:
    const Reader& Tried;
    host::Pipe Requests, Answers;
    int Id = 0;
    Outcome Last;
};
