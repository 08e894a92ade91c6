#include "search/TVowelStrings.h"

#include "search/KanaToVowels.h"

TVowelStrings::TVowelStrings(const TTangoList::TColumn& readings) {
    FEnds.reserve(readings.size());
    size_t bytes = 0;
    for (std::string_view reading : readings)
        bytes += reading.size();
    FLetters.reserve(bytes); // never more letters than bytes
    for (std::string_view reading : readings) {
        AppendVowels(reading, FLetters);
        FEnds.push_back(FLetters.size());
    }
}
