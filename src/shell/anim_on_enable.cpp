/*
 * Brings the menu's elements in and writes their captions. Under the "mainmenu" object, start()
 * runs waitTime(), which animates a connection indicator until the second ad network is ready or
 * the time limit passes, then slides the elements in and calls langChange(). Under any other
 * parent the elements slide in at once and no caption is written from here.
 */
#include "shell/anim_on_enable.hpp"

#include <string>

#include "platform/core/engine.hpp"
#include "platform/core/log.hpp"
#include "platform/ui/text.hpp"
#include "ads/menu_links.hpp"
#include "shell/localized.hpp"
#include "shell/main_menu.hpp"
#include "shell/ui_kit.hpp"
#include "shell/variable.hpp"

namespace shell {

using namespace platform;

namespace {

// The indicator's ten steps: the filled square runs right and back.
constexpr const char* kMessage[10] = {"Connecting.", "Connecting..", "Connecting...", "Connecting.", "Connecting..",
                                      "Connecting...", "Connecting.", "Connecting..", "Connecting...", ""};
constexpr const char* kBar[10] = {"■□□□□□", "□■□□□□", "□□■□□□", "□□□■□□", "□□□□■□",
                                  "□□□□□■", "□□□□■□", "□□□■□□", "□□■□□□", "□■□□□□"};

// element is an index into OBJ and label the name of that element's child holding the Text. An
// element with two labels has two rows.
struct Caption {
  size_t element;
  const char* label;
  const char* ja;
  const char* en;
};
constexpr Caption kCaptions[] = {
    {0, "Text", "野球", "BaseBall"},         {1, "Text", "カーレース", "Race"},
    {2, "Text", "テニス", "Tenis"},          {3, "Text", "カード", "Card"},
    {3, "Text (1)", "  (スピード)", "(speed)"}, {4, "Text", "パズル", "Puzzle"},
    {8, "Text", "バスケット", "busket"},     {8, "Text1", "テニス", "tenis"},
    {9, "Text", "反射神経", "Reflexes"},     {11, "Text", "MiniGolf", "MiniGolf"},
};
constexpr size_t kStopAds = 5;
// The games without a one-player mode: puzzle, reflex race, the one captioned mini golf.
constexpr size_t kNoOnePlayer[] = {4, 9, 11};

void set_text(Text* label, const std::string& text) {
  if (label) label->text = text;
}

}  // namespace

void animOnEnable::start() {
  Object* parent = object().parent();
  if (parent && parent->name() == "mainmenu") {
    if (!startBlackbool && startBlack) startBlack->set_active(false);
    start_routine("waitTime", waitTime());
  } else {
    slide_all_in();
  }
}

void animOnEnable::slide_all_in() {
  for (Object* o : OBJ) slide_in(o);
}

Routine animOnEnable::waitTime() {
  int s = 0;
  while (!ads::second_network_ready()) {
    set_text(connect1, kMessage[s]);
    set_text(connect, kBar[s]);
    s = (s + 1) % 10;
    // The limit is compared with the engine's clock, not with time spent in this loop, so a menu
    // entered after it shows one step and goes on.
    if (engine().time().time > kNetworkWait) break;
    co_await wait_real_seconds(wait1);
  }
  set_text(connect, "success");
  if (Object* logo = startBlack ? startBlack->find_child("Velkarin") : nullptr)
    if (auto* label = logo->get_component<Text>()) label->text.clear();
  if (startBlackbool) {
    slide_out(startBlack);
    startBlackbool = false;
    co_await wait_frames(1);
  }
  slide_all_in();
  langChange(stored_language());
}

void animOnEnable::langChange(int A) {
  // A missing element, child or Text gives a warning and null, which set_text() ignores, so one
  // absent caption does not stop the others.
  auto label = [&](size_t element, const char* name) -> Text* {
    Object* o = element < OBJ.size() ? OBJ[element] : nullptr;
    Object* child = o ? o->find_child(name) : nullptr;
    Text* text = child ? child->get_component<Text>() : nullptr;
    if (!text) log_warning("animOnEnable: no caption \"", name, "\" on menu element ", element);
    return text;
  };
  for (const Caption& c : kCaptions) set_text(label(c.element, c.label), std::string(ja_or_en(A, c.ja, c.en)));
  // With 900 left, the mark is blanked and "900" goes into the second label.
  if (main_menu::ADSSTOPTIME <= 0) {
    set_text(label(kStopAds, "▶"), "▶");
    set_text(label(kStopAds, "Text"), std::string(ja_or_en(A, "広告を停止", "StopAds")));
  } else {
    set_text(label(kStopAds, "▶"), "");
    set_text(label(kStopAds, "Text (1)"), std::to_string(main_menu::ADSSTOPTIME));
  }
  // Must follow the caption loop, which writes the same "Text" labels and would replace the
  // crosses.
  if (variable::VSCOM)
    for (size_t element : kNoOnePlayer) set_text(label(element, "Text"), "×");
  own_captions(A);
}

void animOnEnable::own_captions(int A) {
  // A null label is skipped, but texts is dereferenced and must be set.
  for (const CaptionedLabel& own : ownCaptions) set_text(own.label, caption(*own.texts, A));
}

}  // namespace shell
