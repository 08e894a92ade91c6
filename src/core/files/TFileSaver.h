#pragma once
// Saving a whole file (word files and the conversation log) so that neither a failure nor a
// killed process ever leaves the old contents damaged, and so that the file the user meant is
// the one that changes:
//
//   - a symbolic link is followed; the file it points to gets the new contents, the link stays;
//   - an existing file the user may not write is refused, as the file system would refuse it;
//   - normally the new contents go to a temporary file in the target's own folder, which is
//     moved over the target once complete. The temporary file has no name until then
//     (O_TMPFILE), so a killed save leaves nothing behind; where the file system has no unnamed
//     files, a short fixed-length name stands in;
//   - a file with several hard links, one whose owner or group a new file could not keep, and a
//     file in a folder that cannot take a temporary file are written in place instead, so that
//     every name of it sees the new words and nothing about it but its contents changes. Room
//     for the new contents is reserved first, and the old contents wait in a private copy
//     (TSaveBackup) until the new ones are on the disk. Such a save holds an advisory lock on
//     the file (flock) for as long as it writes; a second one meanwhile is refused as busy.

#include <filesystem>
#include <functional>
#include <string_view>

class TFileSaver {
public:
    // Throws TFileCreateError naming `path` as given, and why where the reason is not the
    // file's own (no copy of the old contents could be made, another save is writing it).
    void Save(const std::filesystem::path& path, std::string_view bytes) const;

    // For tests: behave as on a file system without unnamed temporary files.
    void SetUnnamedTemporaries(bool allowed) { FUnnamedTemporaries = allowed; }
    // For tests: runs once every byte is in the temporary file, before it takes the target's
    // place (not for a file written in place).
    void SetBeforeReplacing(std::function<void()> step) { FBeforeReplacing = std::move(step); }

    // For tests: runs once the new contents are written over a file saved in place, before the
    // file is cut to their length.
    void SetBeforeCutting(std::function<void()> step) { FBeforeCutting = std::move(step); }

private:
    bool FUnnamedTemporaries = true;
    std::function<void()> FBeforeReplacing;
    std::function<void()> FBeforeCutting;
};
