#include "cli/ImportSource.h"

#include "cli/VisibleControls.h"
#include "core/words/HinsiLabels.h"

std::string_view WordLabelOf(std::string_view posUtf8) {
    if (posUtf8 == "名詞")
        return HinsiMeisi;
    if (posUtf8 == "動詞")
        return HinsiDousi;
    if (posUtf8 == "形容詞")
        return HinsiKeiyousi;
    return {};
}

bool IsUtf8(std::string_view bytes) {
    const auto* s = reinterpret_cast<const unsigned char*>(bytes.data());
    const size_t n = bytes.size();
    for (size_t i = 0; i < n;) {
        const unsigned char c = s[i];
        if (c < 0x80) {
            ++i;
            continue;
        }
        size_t length;
        unsigned min;
        unsigned cp;
        if (c >= 0xC2 && c <= 0xDF) {
            length = 2, min = 0x80, cp = c & 0x1F;
        } else if (c >= 0xE0 && c <= 0xEF) {
            length = 3, min = 0x800, cp = c & 0x0F;
        } else if (c >= 0xF0 && c <= 0xF4) {
            length = 4, min = 0x10000, cp = c & 0x07;
        } else {
            return false;
        }
        if (i + length > n)
            return false;
        for (size_t k = 1; k < length; ++k) {
            if ((s[i + k] & 0xC0) != 0x80)
                return false;
            cp = (cp << 6) | (s[i + k] & 0x3F);
        }
        if (cp < min || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF))
            return false;
        i += length;
    }
    return true;
}

void TImportSource::ReportDamage(size_t lineNumber, std::string_view why) {
    ++Counts.Damaged;
    Messages << "lopkin-import: " << WithVisibleControls(Path.string()) << ':' << lineNumber
             << ": damaged line (" << why << "); left out\n";
}
