/*
 * Runs the main menu's start-up bookkeeping and takes a tap through to a game's scene. Enabling
 * button1 settles the stored review, unlock, language and ad-pause values, which later taps rely
 * on. A tap then goes through tap(), launch() and transition(), ending in the routine that is
 * given the scene name, unless it opens a window instead. The ad pause lives in statics shared by
 * the buttons and survives a scene change there, while the store carries it across a quit.
 */
#include "shell/main_menu.hpp"

#include <string>

#include "platform/core/engine.hpp"
#include "platform/core/log.hpp"
#include "platform/core/scene.hpp"
#include "platform/core/scene_registry.hpp"
#include "platform/core/state_registry.hpp"
#include "platform/services/preferences.hpp"
#include "platform/tween/ui_animation.hpp"
#include "platform/ui/image.hpp"
#include "ads/ad_keys.hpp"
#include "ads/launch_ads.hpp"
#include "ads/menu_hits.hpp"
#include "ads/menu_links.hpp"
#include "shell/ad_pause.hpp"
#include "shell/langini.hpp"
#include "shell/main_menu_scenes.hpp"
#include "shell/public_variable.hpp"
#include "shell/review_count.hpp"
#include "shell/stored_count.hpp"
#include "shell/ui_kit.hpp"
#include "shell/variable.hpp"

namespace shell {

using namespace platform;

namespace {

constexpr const char* kMenuButtons[] = {"button1", "button2", "button3", "button4", "button5",
                                        "button6", "button7", "button8", "button9", "stopAds"};

// Writes only an absent key, so a game already unlocked keeps its 1.
void set_default_int(const char* key) {
  if (!prefs().has_key(key)) prefs().set_int(key, 0);
}

}  // namespace

REGISTER_STATE("main_menu.ADSSTOPTIME", main_menu::ADSSTOPTIME);
REGISTER_STATE("main_menu.AdBackGroundTime", main_menu::AdBackGroundTime);

void main_menu::on_enable() {
  const std::string& name = object().name();
  if (name == "stopAds") {
    // Older installs count watched stop-ads videos under the old key while it is above 0.
    Preferences& p = prefs();
    // An old count of 3 leaves both keys as they are. An old count of 0 is dropped and the new key
    // starts at 0, as it does when neither key exists.
    if (p.has_key("rewardedWachTime")) {
      if (p.get_int("rewardedWachTime") == 0) {
        p.delete_key("rewardedWachTime");
        p.set_int("NEWrewardedWachTime", 0);
      }
    } else if (!p.has_key("NEWrewardedWachTime")) {
      p.set_int("NEWrewardedWachTime", 0);
    }
  } else if (name == "button1") {
    start_up_checks();
  }
  if (auto* anim = object().get_component<UiAnimation>()) anim->animate_on_enable = false;
}

void main_menu::start_up_checks() {
  Preferences& p = prefs();
  auto* holder = object().get_component<publicVariable>();
  if (!holder) log_warning("main_menu: button1 has no publicVariable; no language window or review prompt");

  // An absent key is passed as empty, not as 0, so the review step can tell a first run from a
  // stored 0.
  ReviewEnableStep review = review_on_enable(p.has_key("Review") ? std::optional(p.get_int("Review")) : std::nullopt);
  if (review.store) p.set_int("Review", *review.store);
  if (review.show_prompt) {
    // Saved before the prompt appears, so quitting while it is open does not lose the new review
    // value.
    p.save();
    if (holder && holder->review) holder->review->set_active(true);
    else log_warning("main_menu: the review prompt is due but missing");
  }

  // A store with "ADSbool" but no "unlock1" gets button6's game opened: the lock image goes and
  // the key becomes 1. A first run has neither key and gets 0 further down; afterwards "unlock1"
  // exists and this is skipped.
  if (!p.has_key("unlock1") && p.has_key("ADSbool")) {
    Object* siblings = object().parent();
    Object* lock = siblings ? siblings->find_child("button6/unlock") : nullptr;
    if (auto* image = lock ? lock->get_component<Image>() : nullptr) image->set_enabled(false);
    else log_warning("main_menu: button6 has no lock image to switch off");
    p.set_int("unlock1", 1);
    set_default_int("unlock2");
    set_default_int("unlock3");
  }

  Object* window = holder ? holder->A : nullptr;
  // "LangSetting" marks that the language window has been offered. With it, the window is hidden
  // and the stored code taken over; without it, the current code is stored and the window slides
  // in.
  if (p.has_key("LangSetting")) {
    if (window) {
      window->set_active(false);
      if (auto* anim = window->get_component<UiAnimation>()) anim->set_enabled(false);
    }
    Langini::Lang = p.get_int("Lang_ini", 0);
  } else {
    // Kept at once, so a first-run choice survives a quit before any menu tap.
    p.set_int("Lang_ini", Langini::Lang);
    p.set_int("LangSetting", 1);
    if (window) {
      window->set_active(true);
      slide_in(window);
    } else {
      log_warning("main_menu: no language window to offer");
    }
  }

  if (p.has_key("ADSbool")) {
    // AdBackGroundTime holds either a tap time or the seconds spent away, and only the flag tells
    // which. Without a recorded tap an empty value goes in, so an old span is not taken for a
    // time.
    std::optional<int> tap = AdBackGroundRecorded ? std::optional(AdBackGroundTime) : std::nullopt;
    AgedAdPause aged = age_ad_pause(p.get_int("ADSSTOPTIME"), tap, engine().time().time);
    AdBackGroundTime = aged.seconds_away;
    ADSSTOPTIME = aged.remaining;
    AdBackGroundRecorded = false;
  } else {
    // First run: the three unlock keys start at 0, and tap() treats anything but 1 as locked.
    p.set_int("unlock1", 0);
    p.set_int("unlock2", 0);
    p.set_int("unlock3", 0);
    p.set_int("ADSSTOPTIME", 0);
    p.set_string("ADSbool", "0");
    ADSSTOPTIME = 0;
  }
  p.save();
}

void main_menu::start() {
  // One button stands in for the whole menu, so the review step is applied once per menu and not
  // once per button.
  if (object().name() != "button1") return;
  prefs().set_int("Review", review_on_start(prefs().get_int("Review")));
  prefs().save();
  variable::tutorialOn = false;
  engine().time().target_frame_rate = 60;
}

void main_menu::on_pointer_up(const PointerEvent& event) {
  // A drag that began on the button scrolls the menu; only a tap launches.
  if (event.dragging) return;
  // A press made before a launch or a window blinded the button (a second
  // finger) is released on a button that no longer takes taps.
  auto* image = object().get_component<Image>();
  if (image && !image->raycast_target) return;
  tap();
}

bool main_menu::launching(const Scene& scene) {
  // Finds the routine by the name that transition() starts it under; the two strings must stay the
  // same.
  for (main_menu* button : scene.find_components<main_menu>())
    if (button->routine_running("waitTime")) return true;
  return false;
}

void main_menu::tap() {
  const std::string& name = object().name();
  const GameButton* game = game_button(name);
  // With "unlock2" at 0, button8 is locked; button1 has an empty key and never is. The scene check
  // below passes over locked games, so these reach the reward offer even if their scene is not
  // registered.
  bool locked = game && !game->unlock_key.empty() && prefs().get_int(game->unlock_key) != 1;
  if (game && !locked && !SceneRegistry::instance().find(std::string(game->scene))) {
    log_info(name, ": the scene \"", game->scene, "\" is not built yet");
    return;
  }

  prefs().set_int("Lang_ini", Langini::Lang);
  // The next menu entry ages the stored pause, not the static, so the live value is written along
  // with the tap time.
  if (ADSSTOPTIME >= 1) {
    AdBackGroundTime = tap_time(engine().time().time);
    AdBackGroundRecorded = true;
    prefs().set_int("ADSSTOPTIME", ADSSTOPTIME);
  }
  if (name == "stopAds") {
    // The buttons are blinded only if the call reports true; otherwise the menu stays usable.
    if (ads::open_stop_ads_window(object()))
      for (const char* b : kMenuButtons) ads::set_hits(sibling(b), false);
    return;
  }
  if (locked) {
    ads::open_reward_offer(object());
    return;
  }
  launch();
}

// Null when the button has no parent or the parent has no such child, as the slide-out loop in
// launch() expects.
Object* main_menu::sibling(std::string_view name) const {
  Object* parent = object().parent();
  return parent ? parent->find_child(name) : nullptr;
}

void main_menu::launch() {
  // Blinding comes first, so a second finger lifted during the slide-out cannot start another
  // launch.
  for (const char* b : kMenuButtons) ads::set_hits(sibling(b), false);
  int count = count_up(ads::launch_count());
  ads::set_launch_count(count);
  // Also commits the language and ad pause that tap() set without saving.
  prefs().save();
  // The third launch of a cycle slides only the panel out.
  if (count != 3)
    for (const char* b : kMenuButtons)
      if (Object* o = sibling(b)) slide_out(o);
  transition();
}

void main_menu::transition() {
  if (const GameButton* game = game_button(object().name())) {
    ads::set_hits(&object(), false);
    // Set before the routine starts, because its value is handed over as the scene to load.
    gameName = std::string(game->scene);
    start_routine("waitTime", ads::waitTime(*this, gameName));
  }
  Object* panel = object().parent() ? object().parent()->parent() : nullptr;
  // The panel as a whole: its buttons slid out above, one by one, unless this is the third launch.
  slide_out(panel, false);
}

// Each button holding this component writes the same static value, so repeated calls change
// nothing.
void main_menu::on_application_quit() { store_ad_pause(); }

void store_ad_pause() {
  prefs().set_int("ADSSTOPTIME", main_menu::ADSSTOPTIME);
  prefs().save();
}

}  // namespace shell
