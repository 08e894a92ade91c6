#include "core/search/TVowelStrings.h"

#include "core/search/KanaToVowels.h"

#include <limits>
#include <memory>
#include <stdexcept>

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
    size_t bytes = 0;
    for (std::string_view reading : readings)
        bytes += reading.size();
    if (bytes > std::numeric_limits<uint32_t>::max())
        throw std::length_error("the readings are too long to search by their vowels");
    // Never more letters than bytes; left uninitialised, as only written letters are read.
    FLetters.reset(new char[bytes]);
    FEnds.resize(readings.size());
    char* const letters = FLetters.get();
    char* out = letters;
    for (size_t i = 0; i < readings.size(); ++i) {
        out = WriteVowels(readings[i], out);
        FEnds[i] = static_cast<uint32_t>(out - letters);
    }
}
