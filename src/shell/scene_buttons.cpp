#include "shell/scene_buttons.hpp"

namespace shell {

// Each game adds its line here once its scene is registered:
//   {object name, caption, scene name},
std::vector<SceneButtonEntry> scene_button_entries() {
  return {
      {"ButtonShootingDuel", "Shooting Duel", "shootingDuel"},
      {"ButtonSlingshotTug", "Slingshot Tug", "slingshotTug"},
      {"ButtonParGolf", "Par Golf", "miniGolf"},
      {"ButtonPaddleBall", "Paddle Ball", "paddleBall"},
      {"ButtonTopDownRace", "Top-Down Race", "topDownRace"},
      {"ButtonParkour", "Parkour", "Parkuiu"},
      {"ButtonHumanFigure", "Human Figure", "humanFigure"},
  };
}

}  // namespace shell
