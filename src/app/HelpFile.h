#pragma once
// Where the help file is. It has always lived beside the program, and an uninstalled build keeps
// it there; an installed Lopkin has it in its data folder (share/lopkin/ of the prefix).

#include <QString>

// `programFolder` ends with "/". When neither place holds the file, the answer is the place
// beside the program, where the help command tells the user to put it.
QString FindHelpFile(const QString& programFolder);
