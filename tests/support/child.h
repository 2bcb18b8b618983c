// Runs a piece of a test in a process of its own, for tests that need more than one game. It must be started before
// this process has opened a window or started a thread.
//
// The child's temporary folder is one of the test's, removed once the child has ended, so that the trees it makes go
// with it whether it ends by itself, by a fatal error, by a crash or by Kill.
#pragma once

#include "base/bytes.h"

#include <functional>
#include <optional>
#include <string>

class Child {
public:
    // An exception that leaves `work` is reported as "error: " and its text.
    explicit Child(const std::function<void()>& work);
    ~Child() { Kill(); }
    Child(const Child&) = delete;
    Child& operator=(const Child&) = delete;

    // Within `work`: sends a text to the test, and tells whether the test has asked it to finish.
    static void Report(const std::string& text);
    static bool ShouldFinish();

    // None when no text arrives in that time.
    std::optional<std::string> NextReport(double seconds = 0);
    // It has ended, and all its reports have been taken.
    bool HasEnded() const { return Ended; }
    void AskToFinish() const;
    void Kill();

private:
    int Id = 0;
    int Pipe = -1;
    std::string Folder; // its temporary folder
    Bytes Incoming;
    bool Ended = false;
};
