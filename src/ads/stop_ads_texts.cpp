/*
 * Holds the wording of the stop-ads window and button and picks it by language number. The tables
 * list English, Japanese, Indonesian, Chinese and Korean in the same order, and a language that
 * the lookup does not know gives an empty optional, on which the callers leave their labels
 * unchanged.
 */
#include "ads/stop_ads_texts.hpp"

#include "shell/localized.hpp"

namespace ads {

namespace {

constexpr shell::Localized kTitle = {
    "Advertising pause", "広告の一時停止と削除", "Jeda iklan", "暂停和移除广告", "광고 일시 중지 및 삭제"};

// Adjacent literals join into one string and a comma starts the next language, so a lost comma
// would merge two languages and shift those after them. The 15 minutes match
// adsVIDEO::kAdPauseSeconds, 900 / 60.
constexpr shell::Localized kBodyCap3 = {
    "When I look at the ads, the video ads  that play during  gameplay are not displayed for a period of time\n"
    "  (15 minutes in-game time). \n\n* If you watch the video ad \n3 times Ads that play while playing the game "
    "will be removed",
    "広告を見るとゲームプレイ中に\n\n再生される動画広告が一定時間\n\n(ゲーム内時間で15分)\n\n表示されなくなります。\n\n"
    "※ 3回見るとプレイ中に\n\n再生される広告は消去されます",
    "Saat saya melihat iklan,\nsaya tidak melihat iklan video yang diputar selama bermain game selama\n"
    "(15 menit waktu dalam game).\n\n* Bila dilihat 3 kali Iklan akan dihapus",
    "当我查看广告时，视频广告在一定时间内（游戏时间 15 分钟）没有显示。 * 如果您观看 3 次，视频广告将被删除",
    "광고를 보면 게임 중에 재생되는 \n\n 동영상 광고가 일정 시간 \n\n(게임 내 시간 15 분)\n\n이 표시되지 않습니다.\n\n"
    "※ 3 번 보면 게임 중에 재생되는 광고는 삭제됩니다"};

// The pause is 15 minutes in every language, Indonesian included.
constexpr shell::Localized kBodyCap10 = {
    "When I look at the ads, the video ads  that play during  gameplay are not displayed for a period of time\n"
    "  (15 minutes in-game time). \n\n* If you watch the video ad \n10 times Ads that play while playing the game "
    "will be removed",
    "広告を見るとゲームプレイ中に\n\n再生される動画広告が一定時間\n\n(ゲーム内時間で15分)\n\n表示されなくなります。\n\n"
    "※ 10回見るとプレイ中に\n\n再生される広告は消去されます",
    "Saat saya melihat iklan,\nsaya tidak melihat iklan video yang diputar selama bermain game selama\n"
    "(15 menit waktu dalam game).\n\n* Bila dilihat 10 kali Iklan akan dihapus",
    "当我查看广告时，视频广告在一定时间内（游戏时间 15 分钟）没有显示。 * 如果您观看 10 次，视频广告将被删除",
    "광고를 보면 게임 중에 재생되는 \n\n 동영상 광고가 일정 시간 \n\n(게임 내 시간 15 분)\n\n이 표시되지 않습니다.\n\n"
    "※ 10 번 보면 게임 중에 재생되는 광고는 삭제됩니다"};

// Korean shows the English text.
constexpr shell::Localized kRemoved = {
    "Ads have been removed", "広告は削除されました", "Iklan telah dihapus", "广告已被移除", "Ads have been removed"};

}  // namespace

std::optional<StopAdsText> stop_ads_text(int language, bool older_counter) {
  auto title = shell::localized(kTitle, language);
  if (!title) return std::nullopt;
  // The body is dereferenced unchecked, relying on each table covering the same languages as
  // kTitle. With older_counter true the text promises removal after 3 videos, otherwise after 10.
  return StopAdsText{*title, *shell::localized(older_counter ? kBodyCap3 : kBodyCap10, language)};
}

std::optional<std::string_view> ads_removed_text(int language) { return shell::localized(kRemoved, language); }

// Has just two wordings, so it needs no optional: there is a caption for every language number.
std::string_view stop_ads_caption(int language) { return shell::ja_or_en(language, "広告を停止", "Stop Ads"); }

}  // namespace ads
