/*
 * Converts paths between the file system's bytes and the QString the window keeps, in both
 * directions without loss. PathFromNative walks the bytes, decodes each well-formed UTF-8 run in
 * one go and maps a byte outside such a run to a lone low surrogate. NativePath reverses that
 * mapping, and ShownPath replaces the same surrogates for display only, so its result must not be
 * turned back into a path.
 */
#include "gui/notebook/NativePath.h"

#include <string>

namespace {

constexpr char16_t EscapeBase = 0xDC00;

// The range starts at 0x80 because a byte below that is a well-formed sequence by itself and never
// gets escaped.
bool IsEscapedByte(QChar c) {
    return c.unicode() >= EscapeBase + 0x80 && c.unicode() <= EscapeBase + 0xFF;
}

bool IsContinuation(unsigned char byte, unsigned char low = 0x80, unsigned char high = 0xBF) {
    return byte >= low && byte <= high;
}

// The length of the well-formed UTF-8 sequence at the start of `bytes`, or 0. Overlong forms,
// surrogates and code points past U+10FFFF are not well-formed (Unicode, table 3-7).
size_t Utf8SequenceLength(std::string_view bytes) {
    const auto at = [&](size_t i) { return static_cast<unsigned char>(bytes[i]); };
    const unsigned char lead = at(0);
    if (lead < 0x80)
        return 1;
    size_t length = 0;
    unsigned char low = 0x80, high = 0xBF; // the range of the second byte
    if (lead >= 0xC2 && lead <= 0xDF) {
        length = 2;
    } else if (lead >= 0xE0 && lead <= 0xEF) {
        length = 3;
        if (lead == 0xE0)
            low = 0xA0;
        else if (lead == 0xED)
            high = 0x9F;
    } else if (lead >= 0xF0 && lead <= 0xF4) {
        length = 4;
        if (lead == 0xF0)
            low = 0x90;
        else if (lead == 0xF4)
            high = 0x8F;
    } else {
        return 0;
    }
    // The size test has to come first: a sequence cut off at the end of the bytes would otherwise
    // be read past its end.
    if (bytes.size() < length || !IsContinuation(at(1), low, high))
        return 0;
    for (size_t i = 2; i < length; ++i)
        if (!IsContinuation(at(i)))
            return 0;
    return length;
}

} // namespace

QString PathFromNative(std::string_view bytes) {
    QString path;
    path.reserve(static_cast<qsizetype>(bytes.size()));
    size_t start = 0; // of the well-formed run not yet decoded
    size_t pos = 0;
    const auto decodeRun = [&] {
        path += QString::fromUtf8(bytes.data() + start, static_cast<qsizetype>(pos - start));
    };
    while (pos < bytes.size()) {
        const size_t length = Utf8SequenceLength(bytes.substr(pos));
        if (length > 0) {
            pos += length;
            continue;
        }
        // The run before the bad byte goes out first, which keeps the order. The bytes 61 83 5C
        // give "a", U+DC83 and a backslash.
        decodeRun();
        path += QChar(static_cast<char16_t>(EscapeBase + static_cast<unsigned char>(bytes[pos])));
        start = ++pos;
    }
    decodeRun();
    return path;
}

std::filesystem::path NativePath(const QString& path) {
    std::string bytes;
    bytes.reserve(static_cast<size_t>(path.size()));
    qsizetype start = 0; // of the text not yet encoded
    for (qsizetype i = 0; i < path.size(); ++i) {
        // A low surrogate right after a high one is half of a real character.
        const bool paired = i > 0 && path[i - 1].isHighSurrogate();
        // U+10080 is stored as D800 DC80; without the look at the preceding unit, its second half
        // would be written as the single byte 80.
        if (!IsEscapedByte(path[i]) || paired)
            continue;
        bytes += path.mid(start, i - start).toUtf8().toStdString();
        bytes += static_cast<char>(path[i].unicode() - EscapeBase);
        start = i + 1;
    }
    bytes += path.mid(start).toUtf8().toStdString();
    return std::filesystem::path(std::move(bytes));
}

QString ShownPath(const QString& path) {
    QString shown = path;
    for (qsizetype i = 0; i < shown.size(); ++i)
        if (IsEscapedByte(shown[i]) && !(i > 0 && shown[i - 1].isHighSurrogate()))
            shown[i] = QChar::ReplacementCharacter;
    return shown;
}

QStringList CommandLineArguments(int argc, const char* const* argv) {
    QStringList arguments;
    for (int i = 1; i < argc; ++i)
        arguments << PathFromNative(argv[i]);
    return arguments;
}
