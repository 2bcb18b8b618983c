// Formatting, comparing and splitting of ASCII text, whatever the locale.
#pragma once

#include <optional>
#include <string>
#include <string_view>

[[gnu::format(printf, 1, 2)]] std::string Format(const char* format, ...);

constexpr char ToLower(char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c + ('a' - 'A')) : c; }
constexpr char ToUpper(char c) { return c >= 'a' && c <= 'z' ? static_cast<char>(c - ('a' - 'A')) : c; }
std::string ToLower(std::string_view text);
std::string ToUpper(std::string_view text);

bool EqualsNoCase(std::string_view a, std::string_view b);
bool StartsWithNoCase(std::string_view text, std::string_view prefix);
bool EndsWithNoCase(std::string_view text, std::string_view suffix);

// Without the blanks, tabs and line ends at either end.
std::string_view Trim(std::string_view text);
// The whole name when it has no ".".
constexpr std::string_view BeforeDot(std::string_view name) { return name.substr(0, name.find('.')); }

// Takes the text up to the first of the separators, and that separator, off the front of `line`.
std::string_view GetToken(std::string_view& line, std::string_view separators);

// Take a number off the front of `text`, after any blanks. None, with the text unchanged, when there is no number
// or it is out of range; a float is always finite.
std::optional<int> TakeInt(std::string_view& text);
std::optional<float> TakeFloat(std::string_view& text);
// The leading number, or 0.
inline int ParseInt(std::string_view text) { return TakeInt(text).value_or(0); }
inline float ParseFloat(std::string_view text) { return TakeFloat(text).value_or(0); }

// Walks over a text that it does not own. Lines may end in CRLF or LF and come without their end.
class TextLines {
public:
    explicit TextLines(std::string_view text) : Rest(text) {}

    std::optional<std::string_view> Next();
    bool AtEnd() const { return Rest.empty(); }
    // Of the line last returned, from 1.
    int LineNumber() const { return Number; }

private:
    std::string_view Rest;
    int Number = 0;
};
