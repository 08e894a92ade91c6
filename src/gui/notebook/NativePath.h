#pragma once
// File paths between the file system and the window. A path is the file system's own bytes,
// never CP932 and not always UTF-8: a word file unpacked from a Windows archive can carry a
// Shift-JIS name. Qt decodes such bytes to U+FFFD, after which the file cannot be found and a
// save would create a second file under the mangled name. So the window keeps paths in a
// QString that holds any bytes: valid UTF-8 is decoded as usual, and every byte that is not
// part of valid UTF-8 becomes the lone surrogate U+DC00 + byte (U+DC80..U+DCFF), which no
// valid UTF-8 decodes to. NativePath turns such a string back into the very same bytes.

#include <QString>
#include <QStringList>
#include <filesystem>
#include <string_view>

QString PathFromNative(std::string_view bytes);

// The bytes of a path from PathFromNative, or of any path Qt gave (its UTF-8).
std::filesystem::path NativePath(const QString& path);

// A path as the user is shown it: each byte that is not UTF-8 as U+FFFD, as Qt shows it.
QString ShownPath(const QString& path);

// The program's arguments, argv[1] to argv[argc - 1], each through PathFromNative.
QStringList CommandLineArguments(int argc, const char* const* argv);
