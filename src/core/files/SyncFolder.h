#pragma once
// Flushes a folder's own entries (a name made, renamed or removed), so that after a crash the
// folder holds the names it held when the save ended. A folder that cannot be opened is left
// as it is: the files' own contents are flushed already.

#include <filesystem>

void SyncFolder(const std::filesystem::path& folder);
