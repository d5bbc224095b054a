// The scene "mainMenu": nine game tiles and the stop-ads bar on a scrolling
// panel, the one-player/two-player switch, the language and settings buttons,
// the windows, and the black start screen of the splash.

#include <string>
#include <utility>
#include <vector>

#include "platform/core/object.hpp"
#include "platform/core/scene.hpp"
#include "platform/core/scene_registry.hpp"
#include "platform/ui/canvas.hpp"
#include "platform/ui/image.hpp"
#include "platform/ui/rect_transform.hpp"
#include "platform/ui/text.hpp"
#include "ads/ads_scene.hpp"
#include "shell/anim_on_enable.hpp"
#include "shell/art.hpp"
#include "shell/change_1p_2p.hpp"
#include "shell/localized.hpp"
#include "shell/lunguage_button.hpp"
#include "shell/main_menu.hpp"
#include "shell/main_menu_parts.hpp"
#include "shell/menu_view.hpp"
#include "shell/public_variable.hpp"
#include "shell/scene_buttons.hpp"
#include "shell/scrollmenu.hpp"
#include "shell/system_menu_builder.hpp"
#include "shell/ui_kit.hpp"

namespace shell {

using namespace platform;

namespace {

constexpr Color kBackground{0.09f, 0.11f, 0.19f, 1};
constexpr Color kTopBar{0.14f, 0.17f, 0.29f, 1};
constexpr Vec2 kTileSize{320, 420};
// Column and row centres. Tiles 320 wide and 350 apart leave gaps of 30, and the three columns
// span 1010, the width of the stop-ads bar. Rows 460 apart leave gaps of 40 between tiles 420
// high.
constexpr float kColumns[3] = {-350, 0, 350};
constexpr float kRows[3] = {470, 10, -450};

// The name serves twice: it names the tile's object and picks its icon. second_label and
// second_text are set together or both null; lock_tag must not be null, since build_tile reads its
// first character.
struct Tile {
  const char* name;
  Color color;
  const char* caption;
  const char* second_label;  // a second caption line and its label name, where the menu has one
  const char* second_text;
  const char* lock_tag;      // "" when never locked
};

// In screen order, three to a row.
const Tile kTiles[9] = {
    {"button1", {0.2f, 0.6f, 0.35f, 1}, "BaseBall", nullptr, nullptr, ""},
    {"button2", {0.95f, 0.55f, 0.15f, 1}, "Race", nullptr, nullptr, ""},
    {"button3", {0.1f, 0.58f, 0.66f, 1}, "Tenis", nullptr, nullptr, ""},
    {"button4", {0.52f, 0.32f, 0.78f, 1}, "Card", "Text (1)", "(speed)", ""},
    {"button5", {0.9f, 0.35f, 0.55f, 1}, "Puzzle", nullptr, nullptr, ""},
    {"button6", {0.22f, 0.45f, 0.88f, 1}, "busket", "Text1", "tenis", "unlock1"},
    {"button7", {0.86f, 0.26f, 0.26f, 1}, "Reflexes", nullptr, nullptr, ""},
    {"button8", {0.42f, 0.68f, 0.2f, 1}, "JumpGolf", nullptr, nullptr, "unlock2"},
    {"button9", {0.28f, 0.32f, 0.64f, 1}, "MiniGolf", nullptr, nullptr, "unlock3"},
};
constexpr Localized kMoreGames{"More games", "その他のゲーム", "Game lainnya", "更多游戏", "더 많은 게임"};

constexpr UiPreset kColumnSlide[3] = {UiPreset::left, UiPreset::bottom, UiPreset::right};

// Column and row come from the index: 5 gives column 2 and row 1, so the tile sits at (350, 10),
// slides with the right-hand preset and has a delay of 0.05. A row shares one delay, and lower
// rows start later.
Object& build_tile(Object& buttons, const Tile& tile, int index) {
  int column = index % 3, row = index / 3;
  Image& image = ui_image(buttons, tile.name, {kColumns[column], kRows[row]}, kTileSize, tile.color,
                          art::rounded_panel(Color::white(), 0.1f));
  Object& o = image.object();
  add_slide(o, kColumnSlide[column], true).move_in_motion.delay = 0.05f * static_cast<float>(row);
  o.add_component<main_menu>();
  // Not a raycast target, so a tap on the icon goes to the tile beneath it. The lock picture below
  // is treated the same way.
  ui_image(o, "Icon", {0, 55}, {250, 250}, Color::white(), art::game_icon(tile.name)).raycast_target = false;
  // A second line at -172 needs room, so the first moves up from -140 to -112.
  bool two_lines = tile.second_label != nullptr;
  ui_label(o, "Text", tile.caption, {0, two_lines ? -112.0f : -140.0f}, {310, 100}, {54});
  if (two_lines) ui_label(o, tile.second_label, tile.second_text, {0, -172}, {310, 70}, {40});
  if (*tile.lock_tag) {
    Image& lock = ui_image(o, "unlock", {110, 160}, {100, 100}, Color::white(), art::lock_icon());
    lock.raycast_target = false;
    lock.object().set_tag(tile.lock_tag);
  }
  return o;
}

// The bar covers y -850 to -700, 40 below the last row of tiles, which ends at -660. It carries
// main_menu just as the tiles do.
Object& build_stop_ads(Object& buttons) {
  Image& image = ui_image(buttons, "stopAds", {0, -775}, {1010, 150}, Color{0.85f, 0.62f, 0.12f, 1},
                          art::rounded_panel(Color::white(), 0.08f));
  Object& o = image.object();
  add_slide(o, UiPreset::bottom, true);
  o.add_component<main_menu>();
  ui_label(o, "▶", "▶", {-400, 0}, {120, 120}, {70});
  ui_label(o, "Text", "StopAds", {0, 0}, {600, 120}, {58});
  ui_label(o, "Text (1)", "", {390, 0}, {200, 120}, {50});
  return o;
}

// Lays the registered entries out three to a row and adds their labels to captions. The box
// reaches from -875 down to -1205; scrolled up by 250, its lower edge is at -955, just inside the
// screen's -960. A tenth entry would start a fourth row at y -200, below the box's own edge of
// -165.
void build_scene_buttons(Object& panel, MenuCaptions& captions) {
  const std::vector<SceneButtonEntry>& entries = scene_button_entries();
  if (entries.empty()) return;
  // Three rows of three fit between the stop-ads bar and the screen's bottom edge
  // once the menu has scrolled its full 250.
  Object& row = ui_element(panel, "SceneButtons", {0, -1040}, {1010, 330});
  menu_caption(captions, row, "Title", kMoreGames, {0, 138}, {1000, 70}, {44});
  for (size_t i = 0; i < entries.size(); ++i) {
    // Entry 4, for example, lands in column 1 and row 1, at (0, -20).
    Vec2 at{kColumns[i % 3], 70.0f - static_cast<float>(i / 3) * 90.0f};
    Object& b = add_scene_button(row, std::string(entries[i].object_name),
                                 caption(entries[i].caption, stored_language()), std::string(entries[i].scene), at,
                                 {320, 84});
    // Keeps the address of the entry's caption, which stays valid because entries refers to a
    // static vector that is not changed. Looping over a local copy would leave these pointers
    // dangling. The lookup relies on add_scene_button naming its label "Text".
    captions.push_back({b.find_child("Text")->get_component<Text>(), &entries[i].caption});
  }
}

Object& build_switch(Object& root) {
  Object& track_holder = ui_element(root, "Switch1P2P", {0, 860}, {100, 40});
  // The children are laid out in unscaled units: the 100 x 40 track appears as 240 x 96.
  track_holder.transform().set_local_scale({2.4f, 2.4f, 1});
  add_slide(track_holder, UiPreset::top, true);
  ui_image(track_holder, "Track", {0, 0}, {100, 40}, Color{0.3f, 0.34f, 0.5f, 1}, art::rounded_panel(Color::white(), 0.5f))
      .raycast_target = false;
  ui_label(track_holder, "2P", "2P", {-85, 0}, {60, 40}, {24});
  ui_label(track_holder, "1P", "1P", {85, 0}, {60, 40}, {24});
  // The knob's rectangle spans the track, so a tap anywhere on it toggles.
  Image& knob = ui_image(track_holder, "Knob", {-43, 0}, {100, 40}, Color::clear());
  ui_image(knob.object(), "Dot", {21.5f, 0}, {36, 36}, Color::white(), art::knob()).raycast_target = false;
  return track_holder;
}

// Builds the scene from the back forward and then wires the pieces together by pointer. Tiles are
// reached by their index in kTiles, so reordering that table also changes what the switch, the
// locks and the splash act on.
void build_main_menu(Scene& scene) {
  Object& root = scene.create("mainmenu");
  root.add_component<Canvas>();

  Image& background = ui_image(root, "Background", {0, 0}, {1080, 1920}, kBackground);
  background.rect_transform()->stretch_to_parent();
  background.raycast_target = false;

  // Clear but, unlike the background, left open to raycasts, so a drag that starts in a gap
  // between tiles can still scroll.
  Image& scroll_area = ui_image(root, "ScrollArea", {0, 0}, {1080, 1920}, Color::clear());
  scroll_area.rect_transform()->stretch_to_parent();
  Object& panel = ui_element(scroll_area.object(), "MenuPanel", {0, 0}, {1080, 1920});
  add_slide(panel, UiPreset::bottom, false).animate_on_enable = false;
  scroll_area.object().add_component<scrollmenu>().menu = &panel;
  Object& buttons = ui_element(panel, "Buttons", {0, 0}, {1080, 1920});

  std::vector<Object*> tiles;
  for (int i = 0; i < 9; ++i) tiles.push_back(&build_tile(buttons, kTiles[i], i));
  Object& stop_ads = build_stop_ads(buttons);
  MenuCaptions captions;
  build_scene_buttons(panel, captions);

  // The bar covers y 760 to 960. The top tiles end at 680 at rest and at 930 after a full scroll,
  // which takes them into the bar's area.
  Image& bar = ui_image(root, "TopBar", {0, 860}, {1080, 200}, kTopBar);
  bar.raycast_target = false;
  Object& mode_switch = build_switch(root);
  Image& language = ui_image(root, "Language", {-420, 860}, {120, 120}, Color::white(), art::globe_icon());
  add_slide(language.object(), UiPreset::top, true);
  // Settings hides the view, not the buttons: a launch under way goes on.
  Object& view = ui_element(root, "MenuView", {0, 0}, {10, 10});
  // The view object itself is empty. The canvas it switches sits on the scroll area and so takes
  // in the tiles, the stop-ads bar and the scene buttons, while the switch and the language button
  // hang from the root and are not affected.
  view.add_component<menuView>().canvas = &scroll_area.object().add_component<Canvas>();
  Object& settings = build_settings(root, view, {420, 860}, captions);

  auto& knob = mode_switch.find_child("Knob")->add_component<change1P2P>();
  // The switch gets the images and first captions of button5, button7 and button9, at indices 4, 6
  // and 8.
  knob.pazzlu = tiles[4]->get_component<Image>();
  knob.Reflexes = tiles[6]->get_component<Image>();
  knob.OnshotGolf = tiles[8]->get_component<Image>();
  knob.txt = tiles[4]->find_child("Text")->get_component<Text>();
  knob.txt2 = tiles[6]->find_child("Text")->get_component<Text>();
  knob.txt3 = tiles[8]->find_child("Text")->get_component<Text>();

  Object& menu1 = ui_element(root, "Menu1", {0, 0}, {10, 10});
  StartScreen start = build_start_screen(root);
  Object& language_window = build_language_window(root, captions);
  Object& review = build_review_prompt(root, captions);
  ads::add_connect_indicator(root);
  ads::place_ad_wrappers(scene);
  // A copy, so that adding the stop-ads bar leaves tiles with its nine entries for the indexing
  // below.
  std::vector<Object*> menu_buttons(tiles);
  menu_buttons.push_back(&stop_ads);
  ads::add_stop_ads_window(root, stop_ads, menu_buttons);
  // The switch's knob spans its track: the element players press as the switch.
  Object& offer = ads::add_reward_window(root, {&knob.object(), &language.object(), &settings});
  // Indices 5, 7 and 8 are the tiles with a lock_tag in kTiles; the two lists must change
  // together. All three locks share one offer window.
  for (int locked : {5, 7, 8}) ads::add_lock(*tiles[locked], offer);

  language.object().add_component<lunguageButton>().window = &language_window;
  auto& holder = tiles[0]->add_component<publicVariable>();
  holder.A = &language_window;
  holder.review = &review;

  auto& splash = menu1.add_component<animOnEnable>();
  // Not in screen order: the bar, the switch and the language button come between button5 and
  // button6, so tiles[5] is OBJ[8].
  splash.OBJ = {tiles[0], tiles[1], tiles[2], tiles[3], tiles[4], &stop_ads, &mode_switch, &language.object(),
                tiles[5], tiles[6], tiles[7], tiles[8], &settings};
  splash.startBlack = start.screen;
  splash.connect = start.progress;
  splash.connect1 = start.message;
  // Hands the whole list over, so each builder that adds captions has to run before this line.
  splash.ownCaptions = std::move(captions);
}

}  // namespace

// PauseButton compares the scene's name with this one; under another name the settings button
// would freeze time as in a game.
REGISTER_SCENE("mainMenu", build_main_menu);

}  // namespace shell
