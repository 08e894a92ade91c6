/*
 * Holds the rabbit's fixed texts and chooses its idle remarks. Japanese literals are written as
 * UTF-8 and converted to CP932, the constants once when they are initialised, the remarks and the
 * lines made by functions at each call.
 */
#include "core/talk/RabbitLines.h"

#include "core/text/Cp932Codec.h"

#include <array>
#include <string_view>

namespace {

// A character that CP932 lacks makes the whole text empty, because the codec then clears its
// bytes.
std::string Cp932(std::string_view utf8) { return Utf8ToCp932(utf8).Bytes; }

// The idle remarks of each page that has any, as UTF-8.
constexpr std::array<std::string_view, 6> ListRemarks = {
    "ぴょん、ぴょん。",
    "上部を押すと並び替えができるよ。",
    "右クリックで、メニューが出るよ。",
    "zzz...",
    "たくさん単語を入れて欲しいぴょん",
    "ピク、ピク。",
};
constexpr std::array<std::string_view, 3> InputRemarks = {
    "タイプミスに注意してね！",
    "右上のボタンでデータ末に飛ぶよ",
    "ＺＺＺ・・・",
};
constexpr std::array<std::string_view, 3> SerchRemarks = {
    "右ｸﾘｯｸでﾎﾟｯﾌﾟｱｯﾌﾟﾒﾆｭｰが使えるよ。",
    "上手く検索できるかな？",
    "ドキドキするぴょん。",
};

// The draw follows the array's size, not the texts in it: an array declared larger than its list
// of remarks would also draw empty ones.
template <size_t N>
std::string AnyOf(const std::array<std::string_view, N>& remarks, TRandom& random) {
    return Cp932(remarks[static_cast<size_t>(random.Random(static_cast<int>(N)))]);
}

} // namespace

const std::string BannerTitle = "Lopkin";
const std::string BannerAuthor = "By Morifune";

// The hyphens are ASCII, the same bytes in CP932, so they need no conversion.
const std::string StruckLine = Cp932("いたっ") + std::string(17, '-');

std::vector<std::string> CaughtLines() {
    return {std::string(16, '-'), Cp932("捕まえられちゃった！！"), "",
            Cp932("ＨＰにも遊びに来てね！")};
}

const std::string HealthCheckHeading = Cp932("健康状態チェック！");

std::string WordCountLine(int count) { return Cp932("現在の単語数 = ") + std::to_string(count); }

const std::string RabbitHint = Cp932("捕まえられるかな？");
const std::string SpeakHint = Cp932("適当に話します。");
const std::string OneWordHint = Cp932("単語を１つだけピックアップします。");
const std::string HaikuHint = Cp932("風流な俳句を作ります。");
const std::string TatakuHint = Cp932("ストレス解消にどうぞ。");

std::string WordCountHint(int count) { return Cp932("単語数 = ") + std::to_string(count); }

std::string IdleRemark(TIdlePage page, int wordCount, TRandom& random) {
    switch (page) {
    case ipList:
        // The first draw chooses between the count and a remark, and only the latter takes a
        // second draw: one of six, so each list remark comes up about once in twelve ticks.
        if (random.Random(2) == 0)
            return std::to_string(wordCount) + Cp932(" 個の単語があるぴょん。");
        return AnyOf(ListRemarks, random);
    case ipInput:
        return AnyOf(InputRemarks, random);
    case ipSearch:
        return AnyOf(SerchRemarks, random);
    case ipOther:
        break;
    }
    return std::string();
}

int RandomColour(TRandom& random) { return random.Random(0xFFFFFF); }
