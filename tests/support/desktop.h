// The real programs on an X server of their own, worked with xdotool.
#pragma once

#include <optional>
#include <string>
#include <vector>

class Desktop {
public:
    // Starts Xvfb, and the game with these arguments in the working directory, which should be a ScratchTree.
    explicit Desktop(const std::vector<std::string>& gameArguments = {});
    // Ends whatever still runs.
    ~Desktop();
    Desktop(const Desktop&) = delete;
    Desktop& operator=(const Desktop&) = delete;

    // Runs xdotool with these words, such as "keydown w" or "mousemove_relative 40 0".
    void Do(const std::string& words) const;
    // Holds the key long enough for a loop that polls to see it.
    void Press(const std::string& key, double seconds = 0.25) const;
    // Waits until the game has printed the text, after whatever the last call found.
    [[nodiscard]] bool WaitForOutput(const std::string& text, double seconds = 120);
    std::string Output() const;

    int GameId() const { return Game; }
    // The process ids of the game's children.
    std::vector<int> Children() const;
    // None when the game is still running after that time, or died of a signal.
    std::optional<int> WaitForExit(double seconds = 30);

private:
    int Server = 0, Game = 0;
    std::string Display;
    size_t OutputSeen = 0;
};

void SleepSeconds(double seconds);
