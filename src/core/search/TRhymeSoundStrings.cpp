#include "core/search/TRhymeSoundStrings.h"

#include <limits>
#include <memory>
#include <stdexcept>

const TRhymeSoundStrings& TRhymeSoundStrings::Of(const TTangoList& list) {
    static unsigned long long keptVersion = 0; // no list state has this value
    static std::unique_ptr<TRhymeSoundStrings> kept;
    // Reading the column first carries out removals still pending, which changes the version.
    const TTangoList::TColumn readings = list.Kanas();
    if (!kept || keptVersion != list.Version()) {
        kept.reset(); // the old sounds go before the new ones are made
        kept = std::make_unique<TRhymeSoundStrings>(readings);
        keptVersion = list.Version();
    }
    return *kept;
}

TRhymeSoundStrings::TRhymeSoundStrings(const TTangoList::TColumn& readings) {
    FEnds.reserve(readings.size());
    TRhymeSounds sounds; // one reading's, its memory kept from reading to reading
    for (std::string_view reading : readings) {
        RhymeSoundsOf(reading, sounds);
        FSounds.insert(FSounds.end(), sounds.Sounds.begin(), sounds.Sounds.end());
        if (FSounds.size() > std::numeric_limits<uint32_t>::max())
            throw std::length_error("the readings are too long to search by their rhymes");
        FEnds.push_back(static_cast<uint32_t>(FSounds.size()));
    }
}
