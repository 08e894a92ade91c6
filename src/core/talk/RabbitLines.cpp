#include "core/talk/RabbitLines.h"

#include "core/words/Cp932Codec.h"

namespace {

std::string Cp932(std::string_view utf8) { return Utf8ToCp932(utf8).Bytes; }

} // namespace

const std::string BannerTitle = "Lopkin";
const std::string BannerAuthor = "By Morifune";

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

int RandomColour(TRandom& random) { return random.Random(0xFFFFFF); }
