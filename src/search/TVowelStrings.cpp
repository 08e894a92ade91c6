#include "search/TVowelStrings.h"

#include "search/KanaToVowels.h"

#include <memory>

const TVowelStrings& TVowelStrings::Of(const TTangoList& list) {
    static unsigned long long keptVersion = 0; // no list state has this value
    static std::unique_ptr<TVowelStrings> kept;
    // Reading the column first carries out removals still pending, which changes the version.
    const TTangoList::TColumn readings = list.Kanas();
    if (!kept || keptVersion != list.Version()) {
        kept.reset(); // the old letters go before the new ones are made
        kept = std::make_unique<TVowelStrings>(readings);
        keptVersion = list.Version();
    }
    return *kept;
}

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
