#pragma once
// What a dictionary knows of a word beyond its three fields: its kind and how common it is. The
// rhyme order reads them to put the words a lyricist would pick first; a list without them (a
// notebook, a dictionary without its companion file) has every word common and of no special kind.

#include <cstdint>

enum class TWordClass : uint8_t {
    Other,
    ProperNoun, // people, places, organisations
    Suffix,     // suffixes and forms that never stand alone (どころ, ごころ)
};

enum class TCommonness : uint8_t {
    Common, // marked common by the source, or a word of the user's own
    Known,  // in the source, not marked common
    Rare,   // not in the source at all
};

struct TWordTraits {
    TWordClass Class = TWordClass::Other;
    TCommonness Commonness = TCommonness::Common;

    friend bool operator==(const TWordTraits&, const TWordTraits&) = default;
};
