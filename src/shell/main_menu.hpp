#pragma once
// The main menu's buttons ("button1" to "button9" and "stopAds"): the app's
// start-up checks, the visit count, the locks of three games and the launch
// of a game. Acts by its own object name.

#include <string>
#include <string_view>

#include "platform/core/component.hpp"
#include "platform/ui/pointer_events.hpp"

namespace shell {

class main_menu : public platform::Component, public platform::PointerUpHandler {
  COMPONENT_CLASS(main_menu)
 public:
  // Seconds of ad pause left; mirrored under "ADSSTOPTIME".
  inline static int ADSSTOPTIME = 0;
  // Game time (whole seconds, rounded up) of a launch made during an ad pause;
  // at the next entry of the menu, the game seconds spent away.
  inline static int AdBackGroundTime = 0;
  // Set when a launch recorded AdBackGroundTime; the next ageing uses and clears it.
  inline static bool AdBackGroundRecorded = false;

  // The scene to load, set when a game button is tapped.
  std::string gameName;

  void on_enable() override;
  void start() override;
  void on_pointer_up(const platform::PointerEvent& event) override;
  void on_application_quit() override;

  // Whether a game launch of the scene's menu is under way.
  static bool launching(const platform::Scene& scene);

 private:
  platform::Object* sibling(std::string_view name) const;
  void start_up_checks();
  void tap();
  void launch();
  void transition();
};

// Writes the ad-pause seconds under "ADSSTOPTIME" and saves the store (every quit does).
void store_ad_pause();

}  // namespace shell
