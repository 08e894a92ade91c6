#include "core/log/TRtfReader.h"

#include "core/text/Cp932Codec.h"
#include "core/text/SjisText.h"
#include "core/text/TIconv.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <optional>
#include <stdexcept>

namespace {

// Deeper groups are read as part of the group at the limit: a document never needs as many,
// and a damaged one must not make the state stack grow with its size.
constexpr size_t MaxDepth = 256;
// Longer control words are not RTF; their extra letters are dropped with them.
constexpr size_t MaxWordLetters = 32;
constexpr int MaxParameterDigits = 10;
constexpr std::string_view ReplacementChar = "\xEF\xBF\xBD";
constexpr std::string_view LineSeparator = "\xE2\x80\xA8"; // a break inside a paragraph

bool IsLetter(char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'); }
bool IsDigit(char c) { return c >= '0' && c <= '9'; }

int HexValue(char c) {
    if (c >= '0' && c <= '9')
        return c - '0';
    if (c >= 'a' && c <= 'f')
        return c - 'a' + 10;
    if (c >= 'A' && c <= 'F')
        return c - 'A' + 10;
    return -1;
}

std::string EncodeUtf8(char32_t c) {
    std::string s;
    if (c < 0x80) {
        s += static_cast<char>(c);
    } else if (c < 0x800) {
        s += static_cast<char>(0xC0 | (c >> 6));
        s += static_cast<char>(0x80 | (c & 0x3F));
    } else if (c < 0x10000) {
        s += static_cast<char>(0xE0 | (c >> 12));
        s += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        s += static_cast<char>(0x80 | (c & 0x3F));
    } else {
        s += static_cast<char>(0xF0 | (c >> 18));
        s += static_cast<char>(0x80 | ((c >> 12) & 0x3F));
        s += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        s += static_cast<char>(0x80 | (c & 0x3F));
    }
    return s;
}

// The Windows code page a font's character set stands for; 0 leaves it to the document's.
int CodePageOfCharset(int charset) {
    switch (charset) {
    case 0: return 1252;
    case 77: return 10000;
    case 128: return 932;
    case 129: return 949;
    case 134: return 936;
    case 136: return 950;
    case 161: return 1253;
    case 162: return 1254;
    case 163: return 1258;
    case 177: return 1255;
    case 178: return 1256;
    case 186: return 1257;
    case 204: return 1251;
    case 222: return 874;
    case 238: return 1250;
    case 255: return 437;
    default: return 0;
    }
}

// The Windows code pages whose characters take one or two bytes.
bool IsDoubleByteCodePage(int codePage) {
    return codePage == 932 || codePage == 936 || codePage == 949 || codePage == 950;
}

// Whether `byte` starts a two-byte character of such a code page.
bool IsLeadByte(int codePage, unsigned char byte) {
    if (codePage == 932)
        return IsSjisLeadByte(byte);
    return IsDoubleByteCodePage(codePage) && byte >= 0x81 && byte <= 0xFE;
}

// Text bytes in a code page, to UTF-8. Shift-JIS goes through the program's own codec; other
// pages through iconv, with bytes it cannot read shown as U+FFFD, and Latin-1 when iconv does
// not know the page at all.
std::string DecodeCodePage(std::string_view bytes, int codePage) {
    if (std::all_of(bytes.begin(), bytes.end(), [](char c) { return (c & 0x80) == 0; }))
        return std::string(bytes);
    if (codePage == 932)
        return Cp932ToUtf8(bytes);
    const std::string name = codePage == 10000 ? "MACINTOSH" : "CP" + std::to_string(codePage);
    std::optional<TIconv> toUtf8;
    try {
        toUtf8.emplace("UTF-8", name.c_str());
    } catch (const std::runtime_error&) {
        std::string latin1;
        for (char c : bytes)
            latin1 += EncodeUtf8(static_cast<unsigned char>(c));
        return latin1;
    }
    std::string out;
    std::string piece;
    size_t consumed = 0;
    // One unreadable byte must not cost the rest of the run: it is passed over and iconv
    // starts afresh behind it.
    while (!toUtf8->Convert(bytes, piece, consumed)) {
        out += piece;
        out += ReplacementChar;
        bytes.remove_prefix(consumed + 1);
    }
    return out + piece;
}

// What the reader does with a control word, by the kind of word it is.
enum TControlWordKind {
    cwBinary,
    cwAnsiCodePage, cwAnsi, cwMac, cwPc, cwPca, cwDefaultFont,
    cwFontTable, cwColourTable,
    cwSkippedDestination, // its text is not part of the document's body
    cwFont, cwCharset, cwCodePage,
    cwRed, cwGreen, cwBlue,
    cwParagraphEnd, cwUnicode, cwUnicodeSkip,
    cwLowAnsi, cwHighAnsi, cwDoubleByte, cwRightToLeftAssoc, cwLeftToRightAssoc,
    cwAssocFont, cwAssocSize, cwAssocBold, cwAssocItalic,
    cwColour, cwSize, cwBold, cwItalic, cwUnderlineNone, cwPlain,
    cwParagraphDefaults, cwAlignLeft, cwAlignCenter, cwAlignRight, cwAlignJustify,
    cwSymbol, // stands for one character
    cwUnknown,
};

constexpr size_t ControlWordSlots = 512; // a power of two, several times the words known
constexpr unsigned char EmptySlot = 0xFF;

constexpr size_t SlotOfName(std::string_view name) {
    uint32_t hash = 2166136261u;
    for (char c : name)
        hash = (hash ^ static_cast<unsigned char>(c)) * 16777619u;
    return hash & (ControlWordSlots - 1);
}

} // namespace

struct TRtfReader::TControlWord {
    std::string_view Name;
    TControlWordKind Kind;
    std::string_view Text = {}; // a symbol's character
};

// A log has a control word every few characters: each is found by hashing it once into a table
// built while compiling, where the few that share a slot take the next free one.
const TRtfReader::TControlWord& TRtfReader::FindControlWord(std::string_view word) {
    static constexpr TControlWord ControlWords[] = {
        {"ab", cwAssocBold},
        {"af", cwAssocFont},
        {"afs", cwAssocSize},
        {"ai", cwAssocItalic},
        {"annotation", cwSkippedDestination},
        {"ansi", cwAnsi},
        {"ansicpg", cwAnsiCodePage},
        {"atnauthor", cwSkippedDestination},
        {"atnid", cwSkippedDestination},
        {"b", cwBold},
        {"bin", cwBinary},
        {"bkmkend", cwSkippedDestination},
        {"bkmkstart", cwSkippedDestination},
        {"blue", cwBlue},
        {"bullet", cwSymbol, "\xE2\x80\xA2"},
        {"cell", cwSymbol, "\t"},
        {"cf", cwColour},
        {"colorschememapping", cwSkippedDestination},
        {"colortbl", cwColourTable},
        {"cpg", cwCodePage},
        {"datastore", cwSkippedDestination},
        {"dbch", cwDoubleByte},
        {"deff", cwDefaultFont},
        {"docvar", cwSkippedDestination},
        {"emdash", cwSymbol, "\xE2\x80\x94"},
        {"emspace", cwSymbol, "\xE2\x80\x83"},
        {"endash", cwSymbol, "\xE2\x80\x93"},
        {"enspace", cwSymbol, "\xE2\x80\x82"},
        {"f", cwFont},
        {"fcharset", cwCharset},
        {"filetbl", cwSkippedDestination},
        {"fldinst", cwSkippedDestination},
        {"fonttbl", cwFontTable},
        {"footer", cwSkippedDestination},
        {"footerf", cwSkippedDestination},
        {"footerl", cwSkippedDestination},
        {"footerr", cwSkippedDestination},
        {"footnote", cwSkippedDestination},
        {"fs", cwSize},
        {"ftncn", cwSkippedDestination},
        {"ftnsep", cwSkippedDestination},
        {"ftnsepc", cwSkippedDestination},
        {"generator", cwSkippedDestination},
        {"green", cwGreen},
        {"header", cwSkippedDestination},
        {"headerf", cwSkippedDestination},
        {"headerl", cwSkippedDestination},
        {"headerr", cwSkippedDestination},
        {"hich", cwHighAnsi},
        {"i", cwItalic},
        {"info", cwSkippedDestination},
        {"latentstyles", cwSkippedDestination},
        {"ldblquote", cwSymbol, "\xE2\x80\x9C"},
        {"line", cwSymbol, LineSeparator},
        {"listoverridetable", cwSkippedDestination},
        {"listtable", cwSkippedDestination},
        {"loch", cwLowAnsi},
        {"lquote", cwSymbol, "\xE2\x80\x98"},
        {"ltrch", cwLeftToRightAssoc},
        {"mac", cwMac},
        {"nestrow", cwParagraphEnd},
        {"nonshppict", cwSkippedDestination},
        {"objdata", cwSkippedDestination},
        {"object", cwSkippedDestination},
        {"page", cwSymbol, LineSeparator},
        {"par", cwParagraphEnd},
        {"pard", cwParagraphDefaults},
        {"pc", cwPc},
        {"pca", cwPca},
        {"pgdsctbl", cwSkippedDestination},
        {"pict", cwSkippedDestination},
        {"plain", cwPlain},
        {"pn", cwSkippedDestination},
        {"qc", cwAlignCenter},
        {"qj", cwAlignJustify},
        {"ql", cwAlignLeft},
        {"qmspace", cwSymbol, "\xE2\x80\x85"},
        {"qr", cwAlignRight},
        {"rdblquote", cwSymbol, "\xE2\x80\x9D"},
        {"red", cwRed},
        {"revtbl", cwSkippedDestination},
        {"row", cwParagraphEnd},
        {"rquote", cwSymbol, "\xE2\x80\x99"},
        {"rsidtbl", cwSkippedDestination},
        {"rtlch", cwRightToLeftAssoc},
        {"shpinst", cwSkippedDestination},
        {"stylesheet", cwSkippedDestination},
        {"tab", cwSymbol, "\t"},
        {"template", cwSkippedDestination},
        {"themedata", cwSkippedDestination},
        {"u", cwUnicode},
        {"uc", cwUnicodeSkip},
        {"ulnone", cwUnderlineNone},
        {"xmlnstbl", cwSkippedDestination},
    };
    static_assert(std::size(ControlWords) < EmptySlot);
    static constexpr std::array<unsigned char, ControlWordSlots> slots = [] {
        std::array<unsigned char, ControlWordSlots> table{};
        table.fill(EmptySlot);
        for (size_t i = 0; i < std::size(ControlWords); ++i) {
            size_t slot = SlotOfName(ControlWords[i].Name);
            while (table[slot] != EmptySlot) {
                if (ControlWords[table[slot]].Name == ControlWords[i].Name)
                    throw "a control word is listed twice";
                slot = (slot + 1) & (ControlWordSlots - 1);
            }
            table[slot] = static_cast<unsigned char>(i);
        }
        return table;
    }();
    static constexpr TControlWord unknown{{}, cwUnknown};
    for (size_t slot = SlotOfName(word); slots[slot] != EmptySlot;
         slot = (slot + 1) & (ControlWordSlots - 1))
        if (ControlWords[slots[slot]].Name == word)
            return ControlWords[slots[slot]];
    return unknown;
}

bool TRtfReader::LooksLikeRtf(std::string_view bytes) { return bytes.starts_with("{\\rtf"); }

TRichText TRtfReader::Read(std::string_view rtf) { return TRtfReader(rtf).Run(); }

TRichText TRtfReader::Run() {
    while (FPos < FInput.size()) {
        const char c = FInput[FPos++];
        if (c == '{') {
            OpenGroup();
        } else if (c == '}') {
            CloseGroup();
            if (FStack.empty())
                break; // the document's own group has closed; anything after it is not read
        } else if (FStack.empty() || c == '\r' || c == '\n') {
            // Before the document's group, and line breaks of the file itself, are not text.
        } else if (c != '\\') {
            TextByte(c);
        } else if (FPos < FInput.size() && IsLetter(FInput[FPos])) {
            const size_t start = FPos;
            while (FPos < FInput.size() && IsLetter(FInput[FPos]) && FPos - start < MaxWordLetters)
                ++FPos;
            const std::string_view word = FInput.substr(start, FPos - start);
            while (FPos < FInput.size() && IsLetter(FInput[FPos]))
                ++FPos;
            bool negative = false;
            if (FPos + 1 < FInput.size() && FInput[FPos] == '-' && IsDigit(FInput[FPos + 1])) {
                negative = true;
                ++FPos;
            }
            long long value = 0;
            int digits = 0;
            for (; FPos < FInput.size() && IsDigit(FInput[FPos]); ++FPos, ++digits)
                if (digits < MaxParameterDigits)
                    value = value * 10 + (FInput[FPos] - '0');
            value = std::min<long long>(value, 0x7FFFFFFF);
            if (FPos == FInput.size())
                break; // cut off: "\pa" of "\pard" must not end a paragraph
            if (FInput[FPos] == ' ')
                ++FPos; // the blank that ends a control word belongs to it
            ControlWord(word, digits > 0, static_cast<int>(negative ? -value : value));
        } else if (FPos < FInput.size()) {
            ControlSymbol(FInput[FPos++]);
        }
    }
    FlushBytes();
    if (FParagraph.Runs.empty() && !FStack.empty())
        FParagraph.Alignment = State().Alignment;
    FText.Paragraphs.push_back(std::move(FParagraph));
    return std::move(FText);
}

void TRtfReader::OpenGroup() {
    FlushBytes();
    FFallbackToSkip = 0;
    if (FStack.size() >= MaxDepth)
        ++FUncountedDepth;
    else
        FStack.push_back(FStack.empty() ? TGroupState{} : FStack.back());
}

void TRtfReader::CloseGroup() {
    FlushBytes();
    FFallbackToSkip = 0;
    if (FUncountedDepth > 0) {
        --FUncountedDepth;
        return;
    }
    if (FStack.size() == 1 && FParagraph.Runs.empty())
        FParagraph.Alignment = State().Alignment; // the last, empty paragraph keeps its format
    if (!FStack.empty())
        FStack.pop_back();
}

bool TRtfReader::SkipFallbackCharacter() {
    if (FFallbackToSkip <= 0)
        return false;
    --FFallbackToSkip;
    return true;
}

void TRtfReader::ControlWord(std::string_view word, bool hasParameter, int parameter) {
    const TControlWord& control = FindControlWord(word);
    if (SkipFallbackCharacter()) {
        if (control.Kind == cwBinary)
            SkipBinary(parameter);
        return;
    }
    FlushBytes();
    TGroupState& state = State();
    if (control.Kind == cwBinary) {
        SkipBinary(parameter);
        return;
    }
    if (state.Destination == deSkip)
        return;

    // The document's character set and tables, wherever the header puts them.
    switch (control.Kind) {
    case cwAnsiCodePage:
        if (hasParameter && parameter > 0)
            FAnsiCodePage = parameter;
        return;
    case cwAnsi: FAnsiCodePage = 1252; return;
    case cwMac: FAnsiCodePage = 10000; return;
    case cwPc: FAnsiCodePage = 437; return;
    case cwPca: FAnsiCodePage = 850; return;
    case cwDefaultFont: FDefaultFont = parameter; return;
    case cwFontTable: state.Destination = deFontTable; return;
    case cwColourTable:
        state.Destination = deColourTable;
        FColours.clear();
        FRed = FGreen = FBlue = -1;
        return;
    case cwSkippedDestination: state.Destination = deSkip; return;
    default: break;
    }
    if (state.Destination == deFontTable)
        FontTableWord(control, parameter);
    else if (state.Destination == deColourTable)
        ColourTableWord(control, parameter);
    else
        TextWord(control, word, hasParameter, parameter);
}

void TRtfReader::SkipBinary(int length) {
    // Binary data is never text, whatever its bytes look like.
    if (length > 0)
        FPos += std::min<size_t>(static_cast<size_t>(length), FInput.size() - FPos);
}

void TRtfReader::FontTableWord(const TControlWord& control, int parameter) {
    if (control.Kind == cwFont)
        FTableFont = parameter;
    else if (control.Kind == cwCharset && FTableFont >= 0)
        FFontCodePages[FTableFont] = CodePageOfCharset(parameter);
    else if (control.Kind == cwCodePage && FTableFont >= 0)
        FFontCodePages[FTableFont] = parameter;
}

void TRtfReader::ColourTableWord(const TControlWord& control, int parameter) {
    const int component = std::clamp(parameter, 0, 255);
    if (control.Kind == cwRed)
        FRed = component;
    else if (control.Kind == cwGreen)
        FGreen = component;
    else if (control.Kind == cwBlue)
        FBlue = component;
}

void TRtfReader::TextWord(const TControlWord& control, std::string_view word, bool hasParameter,
                          int parameter) {
    TGroupState& state = State();
    const bool on = !hasParameter || parameter != 0;
    switch (control.Kind) {
    case cwParagraphEnd: EndParagraph(); break;
    case cwUnicode:
        AppendCodePoint(static_cast<char32_t>(parameter < 0 ? parameter + 65536 : parameter));
        FFallbackToSkip = state.UnicodeSkip;
        break;
    case cwUnicodeSkip: state.UnicodeSkip = std::max(parameter, 0); break;
    case cwFont: state.Font = parameter; break;
    case cwLowAnsi:
    case cwHighAnsi:
        state.DoubleByte = false;
        state.HighAnsi = control.Kind == cwHighAnsi;
        break;
    case cwDoubleByte:
        state.DoubleByte = true;
        state.HighAnsi = false;
        break;
    case cwRightToLeftAssoc: state.RightToLeftAssoc = true; break;
    case cwLeftToRightAssoc: state.RightToLeftAssoc = false; break;
    case cwAssocFont:
    case cwAssocSize:
    case cwAssocBold:
    case cwAssocItalic:
        // Associated properties describe double-byte text only right after \dbch; after \rtlch
        // or \loch they belong to scripts the memo does not tell apart.
        if (state.DoubleByte && !state.RightToLeftAssoc) {
            TDoubleByteFormat& dbch = state.DoubleByteFormat;
            if (control.Kind == cwAssocFont)
                dbch.Font = parameter;
            else if (control.Kind == cwAssocSize)
                dbch.SizeHalfPoints = hasParameter ? std::clamp(parameter, 0, 3276) : -1;
            else if (control.Kind == cwAssocBold)
                dbch.Bold = on;
            else
                dbch.Italic = on;
        }
        break;
    case cwColour: state.ColourIndex = parameter; break;
    case cwSize:
        state.Format.SizeHalfPoints = hasParameter ? std::clamp(parameter, 0, 3276) : 0;
        break;
    case cwBold: state.Format.Bold = on; break;
    case cwItalic: state.Format.Italic = on; break;
    case cwUnderlineNone: state.Format.Underline = false; break;
    case cwPlain:
        state.Format = TRichFormat{};
        state.ColourIndex = 0;
        state.Font = -1;
        state.DoubleByte = false;
        state.HighAnsi = false;
        state.DoubleByteFormat = {};
        break;
    case cwParagraphDefaults:
    case cwAlignLeft: state.Alignment = raLeft; break;
    case cwAlignCenter: state.Alignment = raCenter; break;
    case cwAlignRight: state.Alignment = raRight; break;
    case cwAlignJustify: state.Alignment = raJustify; break;
    case cwSymbol: AppendUtf8(control.Text); break;
    case cwUnknown:
        // \ul, \uldb, \ulwave … all underline; \ul0 ends it. \ulc is the underline's colour.
        if (word.starts_with("ul") && word != "ulc")
            state.Format.Underline = on;
        break;
    default: break; // words of the header's tables mean nothing in text
    }
}

void TRtfReader::ControlSymbol(char symbol) {
    if (symbol == '\'') {
        // A byte written in hex: part of a character of the current font's code page.
        const int high = FPos < FInput.size() ? HexValue(FInput[FPos]) : -1;
        const int low = FPos + 1 < FInput.size() ? HexValue(FInput[FPos + 1]) : -1;
        if (high < 0 || low < 0) {
            FPos += high >= 0; // a damaged byte is dropped whole
            return;
        }
        FPos += 2;
        if (!SkipFallbackCharacter() && State().Destination == deText)
            AddByte(static_cast<char>(high * 16 + low));
        return;
    }
    if (symbol == '\\' || symbol == '{' || symbol == '}') {
        TextByte(symbol);
        return;
    }
    if (SkipFallbackCharacter())
        return;
    FlushBytes();
    if (symbol == '*') {
        // An optional destination: this reader understands none of them.
        State().Destination = deSkip;
    } else if (State().Destination != deText) {
        return;
    } else if (symbol == '~') {
        AppendUtf8("\xC2\xA0");
    } else if (symbol == '_') {
        AppendUtf8("\xE2\x80\x91");
    } else if (symbol == '\r' || symbol == '\n') {
        EndParagraph();
    } else if (symbol == '\t') {
        AppendUtf8("\t");
    }
}

void TRtfReader::TextByte(char byte) {
    if (SkipFallbackCharacter())
        return;
    TGroupState& state = State();
    if (state.Destination == deColourTable) {
        if (byte == ';') {
            FColours.push_back(FRed < 0 && FGreen < 0 && FBlue < 0
                                   ? -1
                                   : (std::max(FRed, 0) << 16) | (std::max(FGreen, 0) << 8) |
                                         std::max(FBlue, 0));
            FRed = FGreen = FBlue = -1;
        }
        return;
    }
    if (state.Destination != deText)
        return;
    AddByte(byte);
    // Some writers leave Shift-JIS unescaped; a trail byte may then look like "\", "{" or "}".
    if (FAwaitingTrail && static_cast<unsigned char>(byte) >= 0x80 && FPos < FInput.size())
        AddByte(FInput[FPos++]);
}

void TRtfReader::AddByte(char byte) {
    const auto b = static_cast<unsigned char>(byte);
    if (!FAwaitingTrail) {
        // ASCII reads the same in every code page: it joins the bytes before it.
        const int codePage = b < 0x80 && !FBytes.empty() ? FBytesCodePage : CodePageOfByte(b);
        if (codePage != FBytesCodePage)
            FlushBytes();
        FBytesCodePage = codePage;
    }
    FBytes += byte;
    FAwaitingTrail = !FAwaitingTrail && FBytesCodePage == 932 && IsSjisLeadByte(b);
}

// \loch, \hich and \dbch say what kind of character follows, and \af after \dbch names the
// font of double-byte ones. Some writers put \loch last (…\dbch\af1\loch\f0) and then write
// double-byte text all the same. A lead byte is no low-ANSI character, so outside \hich and
// \dbch it starts a character of the double-byte font, where one was named.
int TRtfReader::CodePageOfByte(unsigned char byte) {
    const TGroupState& state = State();
    const int current = CodePageOfFont(CurrentFont());
    if (byte < 0x80 || state.DoubleByte || state.HighAnsi || state.DoubleByteFormat.Font < 0 ||
        IsDoubleByteCodePage(current))
        return current;
    const int doubleByte = CodePageOfFont(state.DoubleByteFormat.Font);
    return IsLeadByte(doubleByte, byte) ? doubleByte : current;
}

void TRtfReader::FlushBytes() {
    if (FBytes.empty())
        return;
    const std::string text = DecodeCodePage(FBytes, FBytesCodePage);
    FBytes.clear();
    FAwaitingTrail = false;
    AppendUtf8(text);
}

int TRtfReader::CurrentFont() {
    const TGroupState& state = State();
    return state.DoubleByte && state.DoubleByteFormat.Font >= 0 ? state.DoubleByteFormat.Font
                                                                  : state.Font;
}

TRichFormat TRtfReader::CurrentFormat() {
    const TGroupState& state = State();
    TRichFormat format = state.Format;
    if (state.DoubleByte) {
        const TDoubleByteFormat& dbch = state.DoubleByteFormat;
        if (dbch.SizeHalfPoints >= 0)
            format.SizeHalfPoints = dbch.SizeHalfPoints;
        if (dbch.Bold >= 0)
            format.Bold = dbch.Bold != 0;
        if (dbch.Italic >= 0)
            format.Italic = dbch.Italic != 0;
    }
    const int colour = state.ColourIndex;
    format.Colour = colour >= 0 && colour < static_cast<int>(FColours.size()) ? FColours[colour] : -1;
    return format;
}

int TRtfReader::CodePageOfFont(int font) const {
    const auto found = FFontCodePages.find(font < 0 ? FDefaultFont : font);
    return found != FFontCodePages.end() && found->second != 0 ? found->second : FAnsiCodePage;
}

void TRtfReader::AppendCodePoint(char32_t codePoint) {
    if (codePoint >= 0xD800 && codePoint <= 0xDBFF) {
        AppendUtf8({}); // an earlier high surrogate without its pair is shown as broken
        FHighSurrogate = codePoint;
        return;
    }
    if (codePoint >= 0xDC00 && codePoint <= 0xDFFF) {
        if (FHighSurrogate == 0) {
            AppendUtf8(ReplacementChar);
            return;
        }
        codePoint = 0x10000 + ((FHighSurrogate - 0xD800) << 10) + (codePoint - 0xDC00);
        FHighSurrogate = 0;
    }
    if (codePoint > 0x10FFFF)
        AppendUtf8(ReplacementChar);
    else
        AppendUtf8(EncodeUtf8(codePoint));
}

void TRtfReader::AppendUtf8(std::string_view utf8) {
    std::string text;
    if (FHighSurrogate != 0) {
        FHighSurrogate = 0;
        text = ReplacementChar;
    }
    // Control characters other than the tab have no place in the memo.
    for (char c : utf8)
        if (static_cast<unsigned char>(c) >= 0x20 || c == '\t')
            text += c;
    if (text.empty() || State().Destination != deText)
        return;
    const TRichFormat format = CurrentFormat();
    if (!FParagraph.Runs.empty() && FParagraph.Runs.back().Format == format)
        FParagraph.Runs.back().Text += text;
    else
        FParagraph.Runs.push_back({text, format});
    FParagraph.Alignment = State().Alignment;
}

void TRtfReader::EndParagraph() {
    FlushBytes();
    FParagraph.Alignment = State().Alignment;
    FText.Paragraphs.push_back(std::move(FParagraph));
    FParagraph = {};
}
