#pragma once
// The big word list the window benchmarks work on: the word file LOPKIN_BENCH_WORDS names
// (tools/make-ipadic-wordlist builds one from the IPA dictionary, about 231,000 words), or
// 231,000 made-up words when there is none.

#include "words/Cp932Codec.h"
#include "words/TRandom.h"
#include "words/TTangoList.h"

#include <cstdlib>
#include <filesystem>
#include <iostream>
#include <string>
#include <vector>

inline constexpr int GeneratedWordCount = 231000;

// Made-up words: kanji names of one to four characters, readings of two to six kana.
inline TTangoList GeneratedWords() {
    std::vector<std::string> kana, kanji;
    for (const char* k : {"ｱ", "ｶ", "ｻ", "ﾀ", "ﾅ", "ﾊ", "ﾏ", "ﾔ", "ﾗ", "ﾜ", "ｷﾞ", "ｼｭ", "ｯ", "ｰ", "ﾝ"})
        kana.push_back(Utf8ToCp932(k).Bytes);
    for (const char* k : {"猫", "箱", "海", "空", "花", "夢", "光", "走", "赤", "音",
                          "雨", "森", "星", "道", "火", "水", "風", "石", "鳥", "月"})
        kanji.push_back(Utf8ToCp932(k).Bytes);
    const std::string labels[] = {Utf8ToCp932("名詞").Bytes, Utf8ToCp932("動詞").Bytes,
                                  Utf8ToCp932("なし").Bytes};
    TRandom random(231000);
    TTangoList words;
    for (int i = 0; i < GeneratedWordCount; ++i) {
        std::string name, reading;
        for (int k = 1 + random.Random(4); k > 0; --k)
            name += kanji[random.Random(static_cast<int>(kanji.size()))];
        for (int k = 2 + random.Random(5); k > 0; --k)
            reading += kana[random.Random(static_cast<int>(kana.size()))];
        words.Add(name, reading, labels[random.Random(3)]);
    }
    return words;
}

inline const TTangoList& BenchWords() {
    static const TTangoList words = [] {
        const char* given = std::getenv("LOPKIN_BENCH_WORDS");
        if (given && std::filesystem::is_regular_file(given)) {
            TTangoList loaded;
            loaded.LoadFromFile(given);
            return loaded;
        }
        std::cerr << "LOPKIN_BENCH_WORDS names no word file; using " << GeneratedWordCount
                  << " generated words\n";
        return GeneratedWords();
    }();
    return words;
}
