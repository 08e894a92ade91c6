"""Full-width kana to the half-width katakana spelling that word files keep readings in."""

import unicodedata

# Kana with no half-width letter of their own take their nearest sound.
_NEAREST = {"ヮ": "ﾜ", "ヰ": "ｲ", "ヱ": "ｴ", "ヵ": "ｶ", "ヶ": "ｹ"}


def _build_table():
    table = dict(_NEAREST)
    for code in range(0xFF61, 0xFFA0):  # the half-width katakana block
        half = chr(code)
        table.setdefault(unicodedata.normalize("NFKC", half), half)
    table["\u3099"] = "ﾞ"  # combining voiced mark
    table["\u309A"] = "ﾟ"  # combining semi-voiced mark
    table["　"] = " "
    return table


_TABLE = _build_table()


def to_halfwidth(text):
    """Hiragana and katakana become half-width katakana; everything else stays as it is."""
    out = []
    for ch in text:
        if "ぁ" <= ch <= "ゖ":
            ch = chr(ord(ch) + 0x60)  # hiragana to katakana
        if ch in _TABLE:
            out.append(_TABLE[ch])
            continue
        parts = unicodedata.normalize("NFD", ch)  # ガ → カ + voiced mark
        if len(parts) > 1 and all(p in _TABLE for p in parts):
            out.append("".join(_TABLE[p] for p in parts))
        else:
            out.append(ch)
    return "".join(out)
