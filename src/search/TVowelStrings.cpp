#include "search/TVowelStrings.h"

#include "search/KanaToVowels.h"

TVowelStrings::TVowelStrings(const std::vector<std::string>& readings) {
    FEnds.reserve(readings.size());
    size_t bytes = 0;
    for (const std::string& reading : readings)
        bytes += reading.size();
    FLetters.reserve(bytes); // never more letters than bytes
    for (const std::string& reading : readings) {
        AppendVowels(reading, FLetters);
        FEnds.push_back(FLetters.size());
    }
}
