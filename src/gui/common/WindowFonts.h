#pragma once
// The faces Lopkin draws its texts in. The layout names the original platform's faces, which
// this system may lack; without a stand-in Qt falls back to fixed-width Japanese glyphs.

#include <QFont>
#include <QString>

// The window's proportional face, for Japanese and Latin alike.
inline const QString WindowFace = QStringLiteral("ＭＳ Ｐゴシック");

void RegisterFontSubstitutions();

// The window's own font. The application takes it too: menus, boxes, dialogs and tool tips are
// windows of their own, which take the application's font, not the main window's.
QFont WindowFont();
