#pragma once
// What a search is asked for: the text it compares (CP932), and that text as the user typed
// it. They differ when a sound search reads the kanji of what was typed: 世界 is searched as
// ｾｶｲ, and the rhyme-strength search leaves out the word written 世界, which is the text itself
// and no rhyme of it. Every other search needs only the text it compares, and a plain text
// stands for both.

#include <string>
#include <string_view>

struct TSearchQuery {
    // Not explicit: a text alone is what every search was always called with.
    TSearchQuery(std::string_view text) : Text(text), Typed(text) {}
    TSearchQuery(const std::string& text) : TSearchQuery(std::string_view(text)) {}
    TSearchQuery(const char* text) : TSearchQuery(std::string_view(text)) {}
    TSearchQuery(std::string_view text, std::string_view typed) : Text(text), Typed(typed) {}

    // The searches compare the text.
    operator std::string_view() const { return Text; }

    std::string_view Text;
    std::string_view Typed;
};
