/*
 * Picks a title and body by the object's name and the stored language each time it is enabled, so
 * a change made while it is showing appears at the next enabling.
 */
#include "shell/langu.hpp"

#include "platform/core/object.hpp"
#include "platform/ui/text.hpp"
#include "shell/localized.hpp"

namespace shell {

namespace {

// Texts are positional, in Localized's field order; swapping two compiles but shows the wrong
// language.
constexpr Localized kReviewTitle{"Game rating", "ゲームの評価", "Peringkat permainan", "游戏评分", "게임 평가"};
constexpr Localized kReviewBody{"How many stars are there ? ", "星はいくつですか？", "Ada berapa bintang?", "有几颗星？",
                                "별은 얼마입니까?"};
constexpr Localized kRewardTitle{"Watch the video ad,\nActivate the game", "動画広告を見て,\n\nゲームをアクティブにする",
                                 "Tonton video iklannya,\nAktifkan permainannya", "观看视频广告并激活游戏",
                                 "게임을 활성화하기 \n위해 비디오 광고를 볼"};
constexpr Localized kRewardBody{"You can add this game \nby pressing the play button and watching the video ad.",
                                "動画広告を見るとゲームの\n\nロックが解除されプレイする\n\n事ができます。",
                                "Dengan menonton iklan video\nBuka kunci dan tambahkan game",
                                "您可以通过观看视频广告来解锁和玩游戏",
                                "동영상 광고를 보면 잠금이 해제되어\n게임을 할 수 있습니다."};

void show(platform::Text* label, const Localized& texts, int code) {
  // Codes without a row, such as 4, leave the label's present text in place.
  auto text = localized(texts, code);
  if (label && text) label->text = std::string(*text);
}

}  // namespace

void Langu::on_enable() {
  int code = stored_language();
  bool review = object().name() == "rebyu";
  show(Txt, review ? kReviewTitle : kRewardTitle, code);
  show(Txt1, review ? kReviewBody : kRewardBody, code);
}

}  // namespace shell
