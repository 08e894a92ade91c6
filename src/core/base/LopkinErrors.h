#pragma once
// The errors that end a command. The window's guard shows their text in the error box.

#include <filesystem>
#include <stdexcept>
#include <string>

class TLopkinError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// A word index outside the list: "List index out of bounds (%d)".
class TListIndexError : public TLopkinError {
public:
    explicit TListIndexError(int index);
    int Index() const { return FIndex; }

private:
    int FIndex;
};

// A file that exists but cannot be read: "Cannot open file %s".
class TFileOpenError : public TLopkinError {
public:
    explicit TFileOpenError(const std::filesystem::path& path);
};

// A file that cannot be written: "Cannot create file %s", and on a line of its own why, when
// the reason is one the user can do something about.
class TFileCreateError : public TLopkinError {
public:
    explicit TFileCreateError(const std::filesystem::path& path, const std::string& why = {});
};

// A word whose name, reading or label holds CR, LF or NUL: no line of a word file can hold it,
// and every later word would shift on the next load. `Field` is 0 (name), 1 (reading) or 2.
class TUnstorableWordError : public TLopkinError {
public:
    TUnstorableWordError(int index, int field);
    int Index() const { return FIndex; }

private:
    int FIndex;
};
