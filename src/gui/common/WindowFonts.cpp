#include "gui/common/WindowFonts.h"

#include "gui/common/ControlPlacing.h"

// IPAPGothic has the same proportional Japanese glyphs. "MS Sans Serif" was a narrow face; a
// wide one would push the Info tab's title past the page's edge.
void RegisterFontSubstitutions() {
    QFont::insertSubstitution(WindowFace, QStringLiteral("IPAPGothic"));
    QFont::insertSubstitutions(QStringLiteral("MS Sans Serif"),
                               {QStringLiteral("Liberation Sans Narrow"),
                                QStringLiteral("DejaVu Sans Condensed"), QStringLiteral("DejaVu Sans")});
}

QFont WindowFont() {
    return PixelFont(WindowFace, 12);
}
