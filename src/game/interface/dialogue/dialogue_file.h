// dialogue.dat, which holds every line in each language, and diacache.dat with the lengths of their voices.
#pragma once

#include "game/interface/dialogue/dialogue.h"

#include <vector>

// Which of the text files' columns or sections holds the language of the options.
int LanguageColumn();

// The lines in the chosen language, the file's last one first.
std::vector<Dlg> GetDialogueDat();

// With blanks for its tabs, line ends and double quotes.
std::string CleanDialogueText(std::string_view text);
std::string VoiceFile(const Dlg& line);
