#pragma once
// The window's one crossing between word text (CP932 bytes) and Qt's QString.
// Everything the user sees or types passes through these two, and nowhere else.

#include <QString>
#include <string_view>

#include "core/text/Cp932Codec.h"

// Bytes with no CP932 meaning (a damaged word file) show as U+FFFD; the stored bytes stay.
QString SjisToQString(std::string_view cp932);

// Reports the first character without a CP932 form instead of writing "?": the caller refuses
// the text and names that character to the user.
TCp932Encoding QStringToSjis(const QString& text);

// Text the input method committed, for the kana conversions: as QStringToSjis, except that ゔ,
// ゕ and ゖ, which Shift-JIS lacks, come as ヴ, ヵ and ヶ (KanaToCp932).
TCp932Encoding InputTextToSjis(const QString& text);
