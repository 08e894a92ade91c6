// The rhyme-strength score: what a lyricist hears as a rhyme, case by case. A long vowel is one
// sound, ﾝ and ｯ are none, and only then do morae and consonants break ties.

#include "FixtureText.h"
#include "core/search/RhymeScore.h"
#include "core/search/TRhymeRanking.h"

#include <gtest/gtest.h>

#include <optional>
#include <random>
#include <string>
#include <vector>

namespace {

const struct TScoreCase {
    const char* text;    // UTF-8 readings
    const char* word;
    TRhymeScore score;   // vowels, longer, mora gap, consonants
} ScoreCases[] = {
    // 世界: えい is a long え, ﾝ is no sound, and a word of one sound agrees in that one.
    {"ｾｶｲ", "ｾｶｲ", {3, false, 0, 3}},
    {"ｾｶｲ", "ｾｲｶｲ", {3, false, 1, 3}},
    {"ｾｶｲ", "ｹﾞﾝｶｲ", {3, false, 1, 2}}, // ｹﾞ is voiced: not ｾ's consonant
    {"ｾｶｲ", "ﾆ", {1, false, 2, 0}},
    // 情報: おう is a long お, whatever the kana before it.
    {"ｼﾞｮｳﾎｳ", "ﾄｳｷｮｳ", {2, false, 0, 0}},
    {"ｼﾞｮｳﾎｳ", "ｺｳﾄﾞｳ", {2, false, 0, 0}},
    {"ｼﾞｮｳﾎｳ", "ﾎｳﾎｳ", {2, false, 0, 1}},
    // The long mark and a doubled bare vowel lengthen the sound before them.
    {"ｴｷ", "ｹｰｷ", {2, false, 1, 1}},
    {"ｵｷ", "ｵｵｷｲ", {2, false, 2, 2}},
    {"ｶｰ", "ｶ", {1, false, 1, 1}},
    // Only a bare vowel lengthens: せき is two sounds, ending in i, against せい's one e.
    {"ｾｲ", "ｾｷ", {0, false, 0, 0}},
    // ﾝ between two vowels keeps them apart: せんえん is two sounds, more than せえ's one.
    {"ｾｴ", "ｾﾝｴﾝ", {1, true, 2, 0}},
    // ｯ makes no sound and breaks none.
    {"ｶﾀ", "ｶｯﾀ", {2, false, 1, 2}},
    // Without a vowel sound nothing rhymes, either way round.
    {"ｾｶｲ", "ﾝ", {0, false, 2, 0}},
    {"ｯﾝ", "ｾｶｲ", {0, false, 1, 0}}, // no sound of the text left over to be longer than,
    // A shorter word agrees in all of its sounds; a longer one is marked as longer.
    {"ｾｶｲ", "ｶｲ", {2, false, 1, 2}},
    {"ｶｲ", "ｾｶｲ", {2, true, 1, 2}},
    // ｷｬ is a consonant of its own, not ｶ's.
    {"ｶ", "ｷｬ", {1, false, 0, 0}},
    // Readings in full-width katakana or hiragana sound the same.
    {"ｾｶｲ", "セイカイ", {3, false, 1, 3}},
    {"ｾｶｲ", "げんかい", {3, false, 1, 2}},
};

} // namespace

TEST(RhymeScore, ScoresWhatTheEarHears) {
    for (const TScoreCase& c : ScoreCases) {
        const TRhymeScore score = RhymeScore(Sjis(c.text), Sjis(c.word));
        EXPECT_EQ(score.Vowels, c.score.Vowels) << c.text << " / " << c.word;
        EXPECT_EQ(score.Longer, c.score.Longer) << c.text << " / " << c.word;
        EXPECT_EQ(score.MoraGap, c.score.MoraGap) << c.text << " / " << c.word;
        EXPECT_EQ(score.Consonants, c.score.Consonants) << c.text << " / " << c.word;
    }
}

TEST(RhymeScore, SoundsAndMoraeOfAReading) {
    const struct {
        const char* reading;
        const char* vowels;
        int morae;
    } cases[] = {
        {"ｾｲｶｲ", "eai", 4}, {"ﾄｳｷｮｳ", "oo", 4}, {"ｹｰｷ", "ei", 3},   {"ｾﾝｴﾝ", "ee", 4},
        {"ｷｬｯﾄ", "ao", 3},  {"ﾌｧﾝ", "a", 2},    {"ｲｲ", "i", 2},     {"", "", 0},
        {"ﾝｰ", "", 2},      {"ｳﾞｨ", "i", 1},    {"ｴｲｴ", "ee", 3},
    };
    for (const auto& c : cases) {
        const TRhymeSounds sounds = RhymeSoundsOf(Sjis(c.reading));
        std::string vowels;
        for (const TRhymeSound& sound : sounds.Sounds)
            vowels += sound.Vowel;
        EXPECT_EQ(vowels, c.vowels) << c.reading;
        EXPECT_EQ(sounds.Morae, c.morae) << c.reading;
    }
}

TEST(RhymeScore, ConsonantsTellVoicingAndYaSoundsApart) {
    // Each reading's one sound has a consonant of its own: any two alike would tie wrongly.
    const char* const readings[] = {"ｶ", "ｶﾞ", "ｷｬ", "ｷﾞｬ", "ﾊ", "ﾊﾞ", "ﾊﾟ", "ｱ", "ｻ", "ﾀ"};
    for (const char* a : readings)
        for (const char* b : readings)
            EXPECT_EQ(RhymeSoundsOf(Sjis(a)).Sounds.at(0).Consonant ==
                          RhymeSoundsOf(Sjis(b)).Sounds.at(0).Consonant,
                      std::string(a) == b)
                << a << " / " << b;
}

TEST(RhymeScore, BetterRhymesRankFirst) {
    const struct {
        TRhymeScore better, worse;
    } cases[] = {
        {{3, false, 5, 0}, {2, false, 0, 2}}, // more sounds outweigh everything
        {{3, false, 3, 0}, {3, true, 0, 3}},  // no more sounds than the text, then the rest
        {{2, false, 0, 0}, {2, false, 1, 2}}, // the nearer mora count
        {{2, false, 1, 2}, {2, false, 1, 1}}, // more consonants
        {{2, false, 1, 1}, {2, false, 2, 2}}, // length before consonants
        {{4, true, 9, 0}, {3, false, 0, 3}},  // longer than the text, yet more sounds agree
    };
    for (const auto& c : cases) {
        EXPECT_LT(RhymeRank(c.better), RhymeRank(c.worse));
    }
}

// ---- the last vowel read back from a reading's end ----

namespace {

// The vowel of the last sound of the full transcription, 0 when there is none.
char TranscribedLastVowel(std::string_view reading) {
    const TRhymeSounds sounds = RhymeSoundsOf(reading);
    return sounds.Sounds.empty() ? 0 : sounds.Sounds.back().Vowel;
}

} // namespace

TEST(LastRhymeVowel, ReadBackAgreesWithTheTranscription) {
    const struct {
        const char* reading; // UTF-8
        std::optional<char> last;
    } cases[] = {
        // No vowel at all.
        {"", 0}, {"ﾝ", 0}, {"ｯﾝｰ", 0}, {"ｰ", 0}, {"ﾞ", 0}, {"abc", 0},
        // ﾝ, ｯ, ｰ and voicing marks after the last vowel change nothing.
        {"ｶｰﾝ", 'a'}, {"ｶｯ", 'a'}, {"ﾆﾝ", 'i'}, {"ｺﾞｰ", 'o'}, {"ｾｶｲ", 'i'},
        // えい and おう are long え and お, through ｰ, voicing and other bytes, and on and on.
        {"ｾｲ", 'e'}, {"ｾﾞｲ", 'e'}, {"ｾｰｲ", 'e'}, {"ｴaｲ", 'e'}, {"ｼﾞｮｳﾎｳ", 'o'},
        {"ｴｲｲ", 'e'}, {"ｵｳｳ", 'o'}, {"ｵｳｵ", 'o'}, {"ｵｵ", 'o'}, {"ｷｲ", 'i'},
        // ...but a new sound after ﾝ or ｯ, or where the vowels do not lengthen.
        {"ｾﾝｲ", 'i'}, {"ｾｯｲ", 'i'}, {"ｴｲｱ", 'a'}, {"ｴｲｴ", 'e'}, {"ｲｴ", 'e'}, {"ｳｵ", 'o'},
        // Only a bare vowel lengthens: せき ends in i.
        {"ｾｷ", 'i'}, {"ｵｸ", 'u'},
        // Small kana change the sound of the kana before, or begin one of their own.
        {"ｷｬ", 'a'}, {"ｷｬｲ", 'i'}, {"ｷｮｳ", 'o'}, {"ﾌｪｲ", 'e'}, {"ﾃｨｰ", 'i'}, {"ｳﾞｫ", 'o'},
        {"ｰｧ", 'a'}, {"ｧ", 'a'}, {"ﾝｩ", 'u'}, {"ｽｪｪ", 'e'},
        // A byte that may lead a two-byte character leaves the reading to the transcription:
        // α's second byte is ｿ's, and a lead byte at the end stands alone.
        {"セイ", std::nullopt}, {"ｾｶイ", std::nullopt}, {"α", std::nullopt},
        {"ねこ", std::nullopt}, {"猫", std::nullopt},
    };
    for (const auto& c : cases) {
        const std::string reading = Sjis(c.reading);
        EXPECT_EQ(LastRhymeVowelOf(reading), c.last) << c.reading;
        if (c.last) {
            EXPECT_EQ(*c.last, TranscribedLastVowel(reading)) << c.reading;
        }
    }
    EXPECT_EQ(LastRhymeVowelOf(Sjis("ｶ") + "\x83"), std::nullopt);
}

// Readings of random bytes: where the vowel is read back at all it is the transcription's, so a
// search passes over no word the ranking would list.
TEST(LastRhymeVowel, NeverDisagreesWithTheTranscriptionOnRandomReadings) {
    std::vector<std::string> pieces = {"a", "\x82", "\x83\xB2", "\x83"};
    for (const char* kana : {"ｱ", "ｲ", "ｳ", "ｴ", "ｵ", "ｶ", "ｾ", "ﾎ", "ｷ", "ﾞ", "ﾟ", "ｰ", "ﾝ", "ｯ",
                             "ｧ", "ｨ", "ｩ", "ｪ", "ｫ", "ｬ", "ｭ", "ｮ", "イ", "ウ"})
        pieces.push_back(Sjis(kana));
    const TRhymeRanking rankings[] = {TRhymeRanking(Sjis("ｾｶｲ")), TRhymeRanking(Sjis("ｼﾞｮｳﾎｳ")),
                                      TRhymeRanking(Sjis("ﾈｺ")), TRhymeRanking(Sjis("ﾝ"))};
    const char textVowels[] = {'i', 'o', 'o', 0};
    std::mt19937 random(1217);
    int readBack = 0;
    for (int round = 0; round < 20000; ++round) {
        std::string reading;
        for (int n = std::uniform_int_distribution<int>(0, 6)(random); n > 0; --n)
            reading += pieces[std::uniform_int_distribution<size_t>(0, pieces.size() - 1)(random)];
        const char transcribed = TranscribedLastVowel(reading);
        const std::optional<char> last = LastRhymeVowelOf(reading);
        if (last) {
            ASSERT_EQ(*last, transcribed) << round;
            ++readBack;
        }
        // A reading read back is passed over exactly when it cannot rhyme; one left to the
        // transcription never is.
        for (size_t text = 0; text < std::size(rankings); ++text) {
            const bool rhymes = transcribed != 0 && transcribed == textVowels[text];
            ASSERT_EQ(rankings[text].MayRhyme(reading), rhymes || !last) << round << ' ' << text;
        }
    }
    EXPECT_GT(readBack, 5000); // most readings are read back, not left to the transcription
}
