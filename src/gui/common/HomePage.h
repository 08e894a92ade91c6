#pragma once
// The author's home-page address: a setting, read from LOPKIN_HOMEPAGE, with a default.

#include <QString>

QString HomePageAddress();
