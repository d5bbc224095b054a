#include "ads_fixture.hpp"

#include <cstdlib>
#include <vector>

#include "ads/ad_keys.hpp"
#include "ads/ads_scene.hpp"
#include "ads/launch_ads.hpp"
#include "ads/menu_links.hpp"
#include "platform/app/options.hpp"
#include "platform/app/runtime.hpp"
#include "platform/app/scenario_runner.hpp"
#include "platform/core/scene_registry.hpp"
#include "platform/services/preferences.hpp"
#include "platform/ui/canvas.hpp"
#include "platform/ui/image.hpp"
#include "platform/ui/pointer_events.hpp"
#include "platform/ui/rect_transform.hpp"
#include "shell/main_menu.hpp"
#include "shell/variable.hpp"
#include "shell/ui_kit.hpp"

namespace ads_test {

using namespace platform;

namespace {

// The order matters: build_menu uses the index for the grid position, for the locks and for
// finding stopAds at index 9.
constexpr const char* kButtons[] = {"button1", "button2", "button3", "button4", "button5",
                                    "button6", "button7", "button8", "button9", "stopAds"};

// Does what the shell's main_menu does with the ad layer on a tap, and its first-run keys.
class menu_stand_in : public Component, public PointerUpHandler {
  COMPONENT_CLASS(menu_stand_in)
 public:
  void on_enable() override {
    // The counter is created only when neither key exists, so values a test stored beforehand
    // survive.
    if (object().name() == "stopAds" && !prefs().has_key("rewardedWachTime") && !prefs().has_key("NEWrewardedWachTime"))
      prefs().set_int("NEWrewardedWachTime", 0);
    // One button does the first-run setup for the whole menu, and an existing ADSbool marks it as
    // done.
    if (object().name() != "button1" || prefs().has_key("ADSbool")) return;
    for (const char* key : {"unlock1", "unlock2", "unlock3", "ADSSTOPTIME"}) prefs().set_int(key, 0);
    prefs().set_string("ADSbool", "0");
    prefs().save();
  }

  void on_pointer_up(const PointerEvent&) override {
    const std::string& name = object().name();
    if (name == "stopAds") {
      // Taps are switched off only if the window really opened; otherwise the menu would stay dead
      // with nothing to close.
      if (ads::open_stop_ads_window(object())) set_menu_hits(false);
      return;
    }
    std::string_view key = ads::unlock_key_of(name);
    // An empty key means the button has no lock. A locked one launches only when its stored value
    // is 1, and otherwise leads to the reward offer.
    if (!key.empty() && prefs().get_int(key) != 1) {
      ads::open_reward_offer(object());
      return;
    }
    // Hits go off before the wait, so a second tap can't start another launch or raise the count
    // twice.
    set_menu_hits(false);
    ads::set_launch_count(ads::launch_count() + 1);
    prefs().save();
    start_routine("waitTime", ads::waitTime(*this, kGame));
  }

 private:
  // Reaches the other buttons through the common parent, so they must all be siblings under the
  // panel.
  void set_menu_hits(bool on) {
    for (const char* b : kButtons)
      if (Object* o = object().parent()->find_child(b)) o->get_component<Image>()->raycast_target = on;
  }
};

void build_menu(Scene& scene) {
  ads::place_ad_wrappers(scene);
  Object& canvas = scene.create("Canvas");
  canvas.add_component<RectTransform>();
  canvas.add_component<Canvas>();
  Object& panel = shell::ui_element(canvas, "panel", {0, 0}, {1080, 1920});
  std::vector<Object*> buttons;
  for (int i = 0; i < 10; ++i) {
    // Three columns, filled row by row: index 4 lands at (0, 400), and index 9 starts a fourth row
    // at (-300, -200).
    Vec2 at{-300.0f + 300.0f * (i % 3), 700.0f - 300.0f * (i / 3)};
    Image& image = shell::ui_image(panel, kButtons[i], at, {260, 260}, Color::white());
    image.object().add_component<menu_stand_in>();
    buttons.push_back(&image.object());
  }
  std::array<Object*, 3> others{};
  const char* other_names[] = {"switch1P2P", "language", "settings"};
  for (int i = 0; i < 3; ++i)
    others[i] = &shell::ui_image(canvas, other_names[i], {-300.0f + 300.0f * i, -800}, {200, 100}, Color::white()).object();
  // The windows come after the buttons because they take references to them, and the locks come
  // last because they need the reward window.
  ads::add_connect_indicator(canvas);
  ads::add_stop_ads_window(canvas, *buttons[9], buttons);
  Object& reward = ads::add_reward_window(canvas, others);
  // Indexes count from 0, so the locks sit on button6, button8 and button9.
  for (int i : {5, 7, 8}) ads::add_lock(*buttons[i], reward);
}

// The game scene needs no content; loading it is enough to show that a launch went through.
void build_game(Scene& scene) { scene.create("game marker"); }

REGISTER_SCENE(kMenu, build_menu);
REGISTER_SCENE(kGame, build_game);

std::filesystem::path fresh_folder() {
  std::string pattern = (std::filesystem::temp_directory_path() / "ads-XXXXXX").string();
  // mkdtemp writes the unique name over the X characters in place, which is why the pattern is a
  // mutable string.
  return ::mkdtemp(pattern.data());
}

AppOptions headless_options(const std::filesystem::path& folder) {
  AppOptions options;
  options.headless = true;
  // Preferences go into the test's own folder, so tests don't see each other's keys or the user's.
  options.prefs_path = (folder / "preferences.json").string();
  return options;
}

}  // namespace

AdsTest::AdsTest() : folder(fresh_folder()) {
  install_platform_modules(engine, headless_options(folder));
  // These are process-wide statics, so a value left by an earlier test in the same run would carry
  // over into this one.
  shell::main_menu::ADSSTOPTIME = 0;
  shell::variable::VSCOM = false;
}

AdsTest::~AdsTest() {
  std::error_code ec;
  // The error_code overload reports a failed removal without throwing, which a destructor must not
  // do.
  std::filesystem::remove_all(folder, ec);
}

::testing::AssertionResult AdsTest::play(const std::string& script) {
  // The runner's output is collected so that a failing script can show it in the assertion
  // message.
  std::ostringstream out;
  ScenarioRunner runner(engine, out);
  if (runner.run(script, "script") == 0) return ::testing::AssertionSuccess();
  return ::testing::AssertionFailure() << out.str();
}

void AdsTest::enter_menu() {
  ASSERT_TRUE(engine.load_scene_now(kMenu));
  // Waits for the ads object to become active and then two more seconds, so tests begin with an ad
  // ready.
  ASSERT_TRUE(play("until ADS active\nseconds 2\nexpect state adsVIDEO.ADSReady true"));
}

}  // namespace ads_test
