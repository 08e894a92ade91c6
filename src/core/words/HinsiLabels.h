#pragma once
// The part-of-speech labels the program itself writes, as CP932 bytes. A word's label is free
// text; these are the four the Input tab offers and the ones the listings and the rabbit look for.

#include <string_view>

inline constexpr std::string_view HinsiNasi = "\x82\xC8\x82\xB5";          // なし
inline constexpr std::string_view HinsiMeisi = "\x96\xBC\x8E\x8C";         // 名詞
inline constexpr std::string_view HinsiKeiyousi = "\x8C\x60\x97\x65\x8E\x8C"; // 形容詞
inline constexpr std::string_view HinsiDousi = "\x93\xAE\x8E\x8C";         // 動詞
