#include "shell/scene_buttons.hpp"

namespace shell {

// Each game adds its line here once its scene is registered:
//   {object name, caption in English, Japanese, Indonesian, Chinese, Korean, scene name},
// A caption fits its 320 x 84 button on one line at 44 px.
const std::vector<SceneButtonEntry>& scene_button_entries() {
  static const std::vector<SceneButtonEntry> entries = {
      {"ButtonShootingDuel", {"Shooting Duel", "早撃ち対決", "Duel Tembak", "射击对决", "사격 대결"}, "shootingDuel"},
      {"ButtonSlingshotTug", {"Slingshot Tug", "パチンコ綱引き", "Tarik Ketapel", "弹弓拔河", "새총 줄다리기"}, "slingshotTug"},
      {"ButtonParGolf", {"Par Golf", "パーゴルフ", "Golf Par", "标准杆高尔夫", "파 골프"}, "miniGolf"},
      {"ButtonPaddleBall", {"Paddle Ball", "パドルボール", "Bola Dayung", "挡板球", "패들볼"}, "paddleBall"},
      {"ButtonTopDownRace", {"Top-Down Race", "見下ろしレース", "Balap dari Atas", "俯视赛车", "탑다운 레이스"},
       "topDownRace"},
      {"ButtonParkour", {"Parkour", "パルクール", "Pelari Parkour", "跑酷", "파쿠르"}, "Parkuiu"},
      {"ButtonHumanFigure", {"Human Figure", "人体モデル", "Figur Manusia", "人体模型", "인체 모형"}, "humanFigure"},
  };
  return entries;
}

}  // namespace shell
