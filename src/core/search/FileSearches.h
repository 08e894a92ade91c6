#pragma once
// The vowel, the general, the end-rhyme and the rhyme-strength search made straight over word files' bytes, as read or mapped
// and in the order a list would load them, for a run that searches once: the same lines as over
// the list the files load into, without building that list. The lines point into the files'
// bytes, which must stay as they are while the lines are read. A list refuses a file holding a
// field of 4 GiB or more; such files must go to a list.

#include "core/search/TFindResult.h"
#include "core/search/TSearchQuery.h"

#include <string_view>
#include <vector>

TFindResult SearchVowelsInFiles(const std::vector<std::string_view>& files,
                                const TSearchQuery& searchText);
TFindResult SearchGeneralInFiles(const std::vector<std::string_view>& files,
                                 const TSearchQuery& searchText);
TFindResult SearchEndVowelsInFiles(const std::vector<std::string_view>& files,
                                   const TSearchQuery& searchText);
TFindResult SearchRhymeStrengthInFiles(const std::vector<std::string_view>& files,
                                       const TSearchQuery& searchText);
