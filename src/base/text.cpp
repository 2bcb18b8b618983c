/*
 * These helpers parse by shrinking the caller's view, so successive calls walk along one text
 * without copying it. The int and float readers share one template, the line walker is built on
 * the token splitter, and the prefix and suffix tests rest on a single comparison that ignores
 * case. Views that are handed back point into the caller's text and live no longer than it does.
 */
#include "base/text.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdarg>
#include <cstdio>

namespace {

constexpr std::string_view kBlanks = " \t\r\n";

template <typename Number>
std::optional<Number> TakeNumber(std::string_view& text) {
    // A text of blanks alone gives npos, which the min turns into the size, so substr yields an
    // empty view instead of throwing.
    std::string_view digits = text.substr(std::min(text.find_first_not_of(kBlanks), text.size()));
    // std::from_chars takes a minus sign but no plus.
    if (digits.starts_with('+')) digits.remove_prefix(1);
    Number value{};
    const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), value);
    // from_chars reads "inf" and "nan" as floats, hence the finite test. The caller's view has not
    // been touched yet.
    if (error != std::errc{} || !std::isfinite(value)) return std::nullopt;
    // "  +12abc" gives 12 and leaves "abc".
    text = digits.substr(end - digits.data());
    return value;
}

} // namespace

std::string Format(const char* format, ...) {
    va_list arguments, again;
    va_start(arguments, format);
    // The measuring pass uses up its argument list, so the writing pass needs a copy.
    va_copy(again, arguments);
    // A formatting error is reported as a negative length and ends as an empty string.
    std::string text(std::max(std::vsnprintf(nullptr, 0, format, arguments), 0), '\0');
    std::vsnprintf(text.data(), text.size() + 1, format, again);
    va_end(again);
    va_end(arguments);
    return text;
}

std::string ToLower(std::string_view text) {
    std::string result(text);
    for (char& c : result) c = ToLower(c);
    return result;
}

std::string ToUpper(std::string_view text) {
    std::string result(text);
    for (char& c : result) c = ToUpper(c);
    return result;
}

bool EqualsNoCase(std::string_view a, std::string_view b) {
    return std::equal(a.begin(), a.end(), b.begin(), b.end(), [](char x, char y) { return ToLower(x) == ToLower(y); });
}

bool StartsWithNoCase(std::string_view text, std::string_view prefix) {
    // substr clips at the end of the text, so a text shorter than the prefix fails on length.
    return EqualsNoCase(text.substr(0, prefix.size()), prefix);
}

bool EndsWithNoCase(std::string_view text, std::string_view suffix) {
    // The size test must come first, because the subtraction would wrap for a longer suffix.
    return text.size() >= suffix.size() && EqualsNoCase(text.substr(text.size() - suffix.size()), suffix);
}

std::string_view Trim(std::string_view text) {
    const size_t first = text.find_first_not_of(kBlanks);
    if (first == text.npos) return text.substr(0, 0);
    return text.substr(first, text.find_last_not_of(kBlanks) - first + 1);
}

std::string_view GetToken(std::string_view& line, std::string_view separators) {
    const std::string_view token = line.substr(0, line.find_first_of(separators));
    // "a,b" split at "," gives "a" and leaves "b". Without a separator the token is the whole
    // line, and the min keeps the removal within it.
    line.remove_prefix(std::min(token.size() + 1, line.size()));
    return token;
}

std::optional<int> TakeInt(std::string_view& text) { return TakeNumber<int>(text); }
std::optional<float> TakeFloat(std::string_view& text) { return TakeNumber<float>(text); }

std::optional<std::string_view> TextLines::Next() {
    if (AtEnd()) return std::nullopt;
    std::string_view line = GetToken(Rest, "\n");
    if (line.ends_with('\r')) line.remove_suffix(1);
    ++Number;
    return line;
}
