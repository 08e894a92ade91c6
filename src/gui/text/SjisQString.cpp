/*
 * Converts between CP932 bytes and QString by way of UTF-8, leaving the character mapping to the
 * core functions.
 */
#include "gui/text/SjisQString.h"

#include "core/text/SjisText.h"

QString SjisToQString(std::string_view cp932) {
    return QString::fromStdString(Cp932ToUtf8(cp932));
}

TCp932Encoding QStringToSjis(const QString& text) {
    return Utf8ToCp932(text.toStdString());
}

TCp932Encoding InputTextToSjis(const QString& text) {
    return KanaToCp932(text.toStdString());
}
