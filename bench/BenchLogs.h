#pragma once
// Conversation logs as files bring them: a word processor's RTF, long plain logs, and the odd
// shapes that once froze the window.

#include <string>

// A log of `lines` lines as a word processor writes it: each line a coloured run of Japanese
// as \uN with fallbacks, and a run of Shift-JIS bytes.
inline std::string LongRtfLog(int lines) {
    std::string rtf = "{\\rtf1\\ansi\\ansicpg932\\deff0{\\fonttbl{\\f0\\fnil\\fcharset128 Gothic;}}"
                      "{\\colortbl;\\red255\\green0\\blue0;\\red0\\green0\\blue255;}\n";
    for (int i = 0; i < lines; ++i)
        rtf += "\\pard\\plain\\ql{\\cf1\\dbch\\afs24\\dbch \\u20581\\'3f\\u24247\\'3f\\u29366\\'3f"
               "\\u24907\\'3f}{\\cf2\\fs18 \\'82\\'a2\\'82\\'bd\\'82\\'c1-----------------}\\par\n";
    return rtf + "}";
}

// One paragraph of `bytes` letters whose colour changes `changes` times, red and blue in turn.
inline std::string ColourfulParagraphRtf(int bytes, int changes) {
    std::string rtf = "{\\rtf1\\ansi{\\colortbl;\\red255\\green0\\blue0;\\red0\\green0\\blue255;}\n";
    for (int run = 0; run < changes; ++run) {
        rtf += run % 2 == 0 ? "\\cf1 " : "\\cf2 ";
        // The letters spread evenly over the runs.
        const int from = static_cast<int>(static_cast<long long>(bytes) * run / changes);
        const int to = static_cast<int>(static_cast<long long>(bytes) * (run + 1) / changes);
        for (int i = from; i < to; ++i)
            rtf += static_cast<char>('a' + i % 26);
    }
    return rtf + "\\par}";
}

// A plain Shift-JIS log of `count` short lines ("いたっ").
inline std::string ShortLinesLog(int count) {
    std::string text;
    text.reserve(static_cast<size_t>(count) * 8);
    for (int i = 0; i < count; ++i)
        text += "\x82\xA2\x82\xBD\x82\xC1\r\n";
    return text;
}

// A plain Shift-JIS log that is one line of `bytes` bytes: Japanese, letters and blanks.
inline std::string OneLongLineLog(size_t bytes) {
    // "健康状態チェック！" and " abc " in Shift-JIS.
    const std::string piece =
        "\x8C\x92\x8D\x4E\x8F\xF3\x91\xD4\x83\x60\x83\x46\x83\x62\x83\x4E\x81\x49 abc ";
    std::string text;
    text.reserve(bytes + piece.size());
    while (text.size() + piece.size() <= bytes)
        text += piece;
    return text;
}
