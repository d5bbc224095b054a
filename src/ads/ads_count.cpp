/*
 * Counts down the pause held in the static main_menu::ADSSTOPTIME and mirrors each new value into
 * the preferences. adsVIDEO::on_ad_finish writes the same static, so the 900 seconds earned by a
 * video show up at the next step with no call between the two classes.
 */
#include "ads/ads_count.hpp"

#include <string>

#include "ads/ad_keys.hpp"
#include "ads/stop_ads_texts.hpp"
#include "platform/core/object.hpp"
#include "platform/services/preferences.hpp"
#include "platform/tween/ui_animation.hpp"
#include "platform/ui/image.hpp"
#include "platform/ui/text.hpp"
#include "shell/localized.hpp"
#include "shell/main_menu.hpp"

namespace ads {

using namespace platform;

namespace {
void write(Text* label, std::string_view text) {
  if (label) label->text = std::string(text);
}
}  // namespace

void adsCount::OpenAdsWindow() {
  if (auto texts = stop_ads_text(shell::stored_language(), older_watch_counter_in_force())) {
    write(Adstext[0], texts->title);
    write(Adstext[1], texts->body);
  }
  if (!AdsWindow) return;
  // The texts are written before the window is activated, so that removeAds::on_enable can still
  // replace them once the watch cap is reached.
  AdsWindow->set_active(true);
  if (auto* slide = AdsWindow->get_component<UiAnimation>()) slide->move_in();
}

void adsCount::start() { start_routine("AdsStopCount", AdsStopCount()); }

Routine adsCount::AdsStopCount() {
  for (;;) {
    count_step();
    co_await wait_real_seconds(1);
  }
}

void adsCount::count_step() {
  int& left = shell::main_menu::ADSSTOPTIME;
  if (left < 0) left = 0;  // a stored pause below 0 counts as none
  Object* button = object().parent();
  Image* button_image = button ? button->get_component<Image>() : nullptr;
  if (left == 0) {
    write(Adstext[4], "▶");
    write(Adstext[3], stop_ads_caption(shell::stored_language()));
    return;
  }
  // The label shows the seconds before this step.
  write(Adstext[4], "");
  // From 2, this step shows "2" and stores 1 with the button blind; the next shows "1", stores 0
  // and makes the button live again.
  write(Adstext[2], std::to_string(left));
  if (button_image) button_image->raycast_target = false;
  left -= 1;
  prefs().set_int("ADSSTOPTIME", left);
  if (left == 0 && button_image) button_image->raycast_target = true;
}

}  // namespace ads
