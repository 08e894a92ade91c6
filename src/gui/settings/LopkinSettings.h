#pragma once
// The one place Lopkin keeps what it remembers across runs (the folder last used by a file
// dialog, the reference dictionaries open).

#include <QSettings>

QSettings LopkinSettings();
