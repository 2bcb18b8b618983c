// A player at the keys. What is waited for in vain is thrown, with all that the game has printed.
#pragma once

#include "base/text.h"
#include "support/desktop.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>

class Person {
public:
    explicit Person(const std::vector<std::string>& arguments = {}) : Screen(arguments) {}

    void Await(const std::string& text) {
        if (!Screen.WaitForOutput(text)) throw std::runtime_error("never printed " + text + ":\n" + Screen.Output());
    }
    // On a busy machine a frame can outlast a press.
    void PressUntil(const std::string& key, const std::string& text) {
        for (int tries = 0; tries < 5; ++tries) {
            Screen.Press(key, 1);
            if (Screen.WaitForOutput(text, 10)) return;
        }
        Await(text);
    }
    void WinLevel() {
        Screen.Do("type plomvakid");
        Await("Godmode activated!");
        PressUntil("F10", "Got EndGameStatus=1");
        Await("Save LangInx");
    }
    // The menu reads its state when it opens.
    void UseMenu(const std::string& keys) {
        Await("Load LangInx");
        SleepSeconds(0.5);
        Screen.Do("key --delay 50 " + keys);
        Await("MenuRetParam==");
    }
    void UseStartMenu(const std::string& keys) {
        Await("-END-");
        Await("Load LangInx");
        UseMenu(keys);
    }
    void UseGameMenu(const std::string& keys) {
        SleepSeconds(1.5);
        PressUntil("Escape", "Save LangInx");
        UseMenu(keys);
    }
    void SkipBriefing() {
        Await("Start Pre Briefing");
        PressUntil("Escape", "InitBriefing");
        // The press that ended the pre-briefing may be held into the fly-through and end it too; one more
        // would then open the menu.
        if (!Screen.WaitForOutput("DoBriefing finished", 2)) PressUntil("Escape", "DoBriefing finished");
        Await("TotalLoadTime");
    }
    void Quit() {
        UseGameMenu("Up Return");
        EXPECT_EQ(Screen.WaitForExit(), 0);
    }

    std::string CommandLine() const {
        std::string words;
        std::getline(std::ifstream(Format("/proc/%d/cmdline", Screen.GameId())), words);
        std::ranges::replace(words, '\0', ' ');
        return words;
    }
    auto OpenDescriptors() const {
        return std::distance(std::filesystem::directory_iterator(Format("/proc/%d/fd", Screen.GameId())), {});
    }

    Desktop Screen;
};
