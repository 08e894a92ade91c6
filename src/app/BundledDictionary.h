#pragma once
// The dictionary an installation ships (the IPA dictionary's words as a word file), which the
// first start opens beside the notebook.

#include <QString>

// Where it lies for the program in `programFolder` (ending in "/"): the installation's data
// folder, relative to the program's own. Empty when it is not there (a build tree).
QString FindBundledDictionary(const QString& programFolder);
