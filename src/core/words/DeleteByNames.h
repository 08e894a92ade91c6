#pragma once
// Deleting words named by rows of the list grid, which knows words only by their names.

#include "core/words/TTangoList.h"

#include <string>
#include <vector>

// For each name in turn, deletes the word IndexOf would find for it among the words still
// there: the first whose name equals it ignoring letter case. One sweep over the list, however
// many names; deleting them one by one would shift the whole list once per name.
// A name that no word has (any more) ends the command with the list's index error for -1,
// after the words of the names before it have been deleted.
void DeleteByNames(TTangoList& list, const std::vector<std::string>& names);
