/*
 * Builds the messages of the list and file errors; the index error also keeps the refused index in
 * FIndex.
 */
#include "words/LopkinErrors.h"

TListIndexError::TListIndexError(int index)
    : TLopkinError("List index out of bounds (" + std::to_string(index) + ")"), FIndex(index) {}

TFileOpenError::TFileOpenError(const std::filesystem::path& path)
    : TLopkinError("Cannot open file " + path.string()) {}

TFileCreateError::TFileCreateError(const std::filesystem::path& path)
    : TLopkinError("Cannot create file " + path.string()) {}
