#pragma once
// A reader for the Rich Text Format that word processors write, enough to show a log with its
// colours, sizes, emphasis and alignment. Tables, pictures, fields and the rest are reduced to
// their text or left out. Damaged or cut files give what could be read; nothing in the input
// can make it recurse, loop or grow without bound.

#include "core/log/TRichText.h"

#include <map>
#include <string>
#include <string_view>
#include <vector>

class TRtfReader {
public:
    // True when the bytes start as a Rich Text Format file does.
    static bool LooksLikeRtf(std::string_view bytes);

    static TRichText Read(std::string_view rtf);

private:
    enum TDestination { deText, deSkip, deFontTable, deColourTable };

    struct TControlWord; // what a known control word does
    static const TControlWord& FindControlWord(std::string_view word);

    // Double-byte text (\dbch) may carry its own size, emphasis and font, written as the
    // "associated" properties (\afs, \ab, \ai, \af) after it; −1 where none was given.
    struct TDoubleByteFormat {
        int SizeHalfPoints = -1;
        int Bold = -1;
        int Italic = -1;
        int Font = -1;
    };

    struct TGroupState {
        TDestination Destination = deText;
        TRichFormat Format;
        int ColourIndex = 0;
        int Font = -1; // −1: the document's default font
        bool DoubleByte = false;    // \dbch: the text that follows is double-byte
        bool HighAnsi = false;      // \hich: its bytes from 0x80 up are single-byte characters
        bool RightToLeftAssoc = false; // \rtlch: associated properties are another script's
        TDoubleByteFormat DoubleByteFormat;
        TRichAlignment Alignment = raLeft;
        int UnicodeSkip = 1; // how many fallback characters follow each \u
    };

    explicit TRtfReader(std::string_view rtf) : FInput(rtf) {}
    TRichText Run();

    void OpenGroup();
    void CloseGroup();
    void ControlWord(std::string_view word, bool hasParameter, int parameter);
    void FontTableWord(const TControlWord& control, int parameter);
    void ColourTableWord(const TControlWord& control, int parameter);
    void TextWord(const TControlWord& control, std::string_view word, bool hasParameter,
                  int parameter);
    void SkipBinary(int length);
    void ControlSymbol(char symbol);
    void TextByte(char byte);
    void AddByte(char byte);
    bool SkipFallbackCharacter();
    void AppendCodePoint(char32_t codePoint);
    void AppendUtf8(std::string_view utf8);
    void FlushBytes();
    void EndParagraph();
    int CodePageOfFont(int font) const;
    int CodePageOfByte(unsigned char byte);
    int CurrentFont();
    TRichFormat CurrentFormat();

    TGroupState& State() { return FStack.back(); }

    std::string_view FInput;
    size_t FPos = 0;
    std::vector<TGroupState> FStack;
    int FUncountedDepth = 0;     // groups opened beyond the depth limit
    int FFallbackToSkip = 0;
    char32_t FHighSurrogate = 0;

    std::string FBytes;      // text bytes not yet decoded, all in one code page:
    int FBytesCodePage = 0;  // this one
    bool FAwaitingTrail = false; // FBytes ends in the first byte of a Shift-JIS character

    int FAnsiCodePage = 1252;
    int FDefaultFont = 0;
    int FTableFont = -1;
    std::map<int, int> FFontCodePages;
    std::vector<int> FColours;
    int FRed = -1, FGreen = -1, FBlue = -1;

    TRichText FText;
    TRichParagraph FParagraph;
};
