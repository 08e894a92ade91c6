#pragma once
// The window tests' fixtures come as QStrings as often as as literals.

#include "FixtureText.h"

#include <QString>

inline std::string Sjis(const QString& text) { return Sjis(text.toStdString()); }
inline std::string Sjis(const char* utf8) { return Sjis(std::string_view(utf8)); }
