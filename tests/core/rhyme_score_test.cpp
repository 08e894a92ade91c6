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
    TRhymeScore score;   // vowels, other end, sound gap, codas in place, consonants
} ScoreCases[] = {
    // 世界: えい is a long え, ﾝ is no sound, and neither widens the gap; a word of one sound
    // agrees in that one.
    {"ｾｶｲ", "ｾｶｲ", {3, false, 0, 0, 3}},
    {"ｾｶｲ", "ｾｲｶｲ", {3, false, 0, 0, 3}},
    {"ｾｶｲ", "ｹﾞﾝｶｲ", {3, false, 0, 0, 2}}, // ｹﾞ is voiced: not ｾ's consonant
    {"ｾｶｲ", "ﾆ", {1, false, 2, 0, 0}},
    // 情報: おう is a long お, whatever the kana before it, and may be sung as お and う where
    // it does not end the word: 東京 agrees in three.
    {"ｼﾞｮｳﾎｳ", "ﾄｳｷｮｳ", {3, false, 0, 0, 0}},
    {"ｼﾞｮｳﾎｳ", "ｺｳﾄﾞｳ", {3, false, 0, 0, 0}},
    {"ｼﾞｮｳﾎｳ", "ﾎｳﾎｳ", {3, false, 0, 0, 1}},
    {"ｼﾞｮｳﾎｳ", "ｺｺ", {2, false, 0, 0, 0}},
    // 孤独 and 遠く: とお written with two kana is two sounds as well as one, either way round.
    {"ｺﾄﾞｸ", "ﾄｵｸ", {3, false, 0, 0, 1}},
    {"ﾄｵｸ", "ｺﾄﾞｸ", {3, false, 0, 0, 1}},
    {"ｺｺ", "ﾄｵ", {2, false, 0, 0, 0}}, // at the end too, as it keeps the vowel that ends it
    {"ﾑｺｳ", "ﾂ", {0, false, 1, 0, 0}}, // but こう ends in お, never in う
    // The long mark lengthens too, but is no second vowel kana.
    {"ｴｷ", "ｹｰｷ", {2, false, 0, 0, 1}},
    {"ｵｷ", "ｵｵｷｲ", {2, false, 0, 0, 2}},
    {"ｶｰ", "ｶ", {1, false, 0, 0, 1}},
    // Only a bare vowel lengthens: せき is two sounds, ending in i, against せい's one e.
    {"ｾｲ", "ｾｷ", {0, false, 1, 0, 0}},
    // ﾝ between two vowels keeps them apart: せんえん is two sounds, and せえ's two え agree
    // with them; but it ends in a ﾝ that せえ lacks.
    {"ｾｴ", "ｾﾝｴﾝ", {2, true, 0, 0, 1}},
    // ｯ makes no sound and breaks none.
    {"ｶﾀ", "ｶｯﾀ", {2, false, 0, 0, 2}},
    // ﾝ after the same sound as in the text: ねおん and れもん; ねんど has its ﾝ elsewhere and
    // ends without one.
    {"ﾈｵﾝ", "ﾚﾓﾝ", {2, false, 0, 1, 0}},
    {"ﾈｵﾝ", "ﾈﾝﾄﾞ", {2, true, 0, 0, 1}},
    {"ｾﾝｶｲ", "ｹﾝｶｲ", {3, false, 0, 1, 2}},
    {"ｾﾝｶｲ", "ｾｯｶｲ", {3, false, 0, 0, 3}}, // a ｯ where the text has ﾝ is not in place
    // Without a vowel sound nothing rhymes, either way round.
    {"ｾｶｲ", "ﾝ", {0, false, 3, 0, 0}},
    {"ｯﾝ", "ｾｶｲ", {0, false, 3, 0, 0}},
    // A shorter word agrees in all of its sounds, a longer one in all of the text's.
    {"ｾｶｲ", "ｶｲ", {2, false, 1, 0, 2}},
    {"ｶｲ", "ｾｶｲ", {2, false, 1, 0, 2}},
    // ｷｬ is a consonant of its own, not ｶ's.
    {"ｶ", "ｷｬ", {1, false, 0, 0, 0}},
    // Readings in full-width katakana or hiragana sound the same.
    {"ｾｶｲ", "セイカイ", {3, false, 0, 0, 3}},
    {"ｾｶｲ", "げんかい", {3, false, 0, 0, 2}},
};

} // namespace

TEST(RhymeScore, ScoresWhatTheEarHears) {
    for (const TScoreCase& c : ScoreCases) {
        const TRhymeScore score = RhymeScore(Sjis(c.text), Sjis(c.word));
        EXPECT_EQ(score.Vowels, c.score.Vowels) << c.text << " / " << c.word;
        EXPECT_EQ(score.OtherEnd, c.score.OtherEnd) << c.text << " / " << c.word;
        EXPECT_EQ(score.SoundGap, c.score.SoundGap) << c.text << " / " << c.word;
        EXPECT_EQ(score.Codas, c.score.Codas) << c.text << " / " << c.word;
        EXPECT_EQ(score.Consonants, c.score.Consonants) << c.text << " / " << c.word;
    }
}

TEST(RhymeScore, SoundsOfAReading) {
    const struct {
        const char* reading;
        const char* vowels;
        const char* held;  // the vowel kana holding each sound, "-" for none
        const char* codas; // the ﾝ (n) or ｯ (t) after each sound, "-" for none
    } cases[] = {
        {"ｾｲｶｲ", "eai", "i--", "---"}, {"ﾄｳｷｮｳ", "oo", "uu", "--"}, {"ｹｰｷ", "ei", "--", "--"},
        {"ｾﾝｴﾝ", "ee", "--", "nn"},    {"ｷｬｯﾄ", "ao", "--", "t-"},   {"ﾌｧﾝ", "a", "-", "n"},
        {"ｲｲ", "i", "i", "-"},         {"", "", "", ""},             {"ﾝｰ", "", "", ""},
        {"ｳﾞｨ", "i", "-", "-"},        {"ｴｲｴ", "ee", "i-", "--"},    {"ﾄｵｰｯﾝ", "o", "o", "t"},
        {"ｾｲｲｯﾊﾟｲ", "eiai", "i---", "-t--"}, {"ｵｰｵｵ", "oo", "o-", "--"},
    };
    for (const auto& c : cases) {
        const TRhymeSounds sounds = RhymeSoundsOf(Sjis(c.reading));
        std::string vowels, held, codas;
        for (const TRhymeSound& sound : sounds.Sounds) {
            vowels += sound.Vowel;
            held += sound.Held ? sound.Held : '-';
            codas += sound.Coda ? sound.Coda : '-';
        }
        EXPECT_EQ(vowels, c.vowels) << c.reading;
        EXPECT_EQ(held, c.held) << c.reading;
        EXPECT_EQ(codas, c.codas) << c.reading;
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
    const TWordTraits common;
    const TWordTraits known{TWordClass::Other, TCommonness::Known};
    const TWordTraits rare{TWordClass::Other, TCommonness::Rare};
    const TWordTraits commonName{TWordClass::ProperNoun, TCommonness::Common};
    const TWordTraits knownName{TWordClass::ProperNoun, TCommonness::Known};
    const TWordTraits suffix{TWordClass::Suffix, TCommonness::Common};
    struct TSide {
        TRhymeScore score; // vowels, other end, sound gap, codas in place, consonants
        TWordTraits traits;
        bool homophone;
    };
    const struct {
        TSide better, worse;
        const char* why;
    } cases[] = {
        {{{2, true, 5, 0, 0}, rare, true}, {{9, false, 0, 3, 9}, common, false}, "homophones first"},
        {{{3, true, 5, 0, 0}, suffix, false}, {{2, false, 0, 2, 2}, common, false},
         "more sounds outweigh the rest"},
        {{{3, true, 5, 0, 0}, rare, false}, {{3, false, 0, 0, 3}, knownName, false},
         "a name nobody knows after the rest of its group"},
        {{{3, true, 5, 0, 0}, rare, false}, {{3, false, 0, 0, 3}, suffix, false},
         "a suffix after the rest of its group"},
        {{{3, true, 5, 0, 0}, known, false}, {{3, false, 0, 0, 3}, rare, false},
         "commonness before the rest"},
        {{{3, false, 5, 0, 0}, common, false}, {{3, true, 0, 0, 3}, common, false},
         "an end like the text's before the gap"},
        {{{3, false, 0, 0, 0}, common, false}, {{3, false, 1, 3, 3}, common, false},
         "the smaller gap"},
        {{{2, false, 0, 1, 0}, common, false}, {{2, false, 0, 0, 2}, common, false},
         "ﾝ and ｯ in place before consonants"},
        {{{2, false, 1, 0, 2}, common, false}, {{2, false, 1, 0, 1}, common, false},
         "more consonants"},
    };
    for (const auto& c : cases)
        EXPECT_LT(RhymeRank(c.better.score, c.better.traits, c.better.homophone),
                  RhymeRank(c.worse.score, c.worse.traits, c.worse.homophone))
            << c.why;
    // A common name (東京) is a word like any other.
    EXPECT_EQ(RhymeRank({3, false, 0, 0, 1}, commonName), RhymeRank({3, false, 0, 0, 1}, common));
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
        // えい and おう are long え and お, through ｰ, voicing and other bytes; one vowel kana
        // holds a sound, the next begins one again (せいい is せい and い).
        {"ｾｲ", 'e'}, {"ｾﾞｲ", 'e'}, {"ｾｰｲ", 'e'}, {"ｴaｲ", 'e'}, {"ｼﾞｮｳﾎｳ", 'o'},
        {"ｴｲｲ", 'i'}, {"ｵｳｳ", 'u'}, {"ｵｳｵ", 'o'}, {"ｵｵ", 'o'}, {"ｷｲ", 'i'},
        {"ｴｲｲｲ", 'i'}, {"ｵｳｳｳ", 'u'}, {"ｵｳｰｳ", 'u'}, {"ｵｵｵｵ", 'o'}, {"ｾｲｲｰｲ", 'i'},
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
