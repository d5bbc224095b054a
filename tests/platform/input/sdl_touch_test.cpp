// Touch and mouse through SDL's event queue reach the UI as separate pointers.
#include <SDL.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/core/engine.hpp"
#include "platform/core/scene.hpp"
#include "platform/input/keyboard.hpp"
#include "platform/input/sdl_input.hpp"
#include "platform/input/touch_slots.hpp"
#include "platform/ui/canvas.hpp"
#include "platform/ui/event_system.hpp"
#include "platform/ui/image.hpp"
#include "platform/ui/input_field.hpp"
#include "platform/ui/rect_transform.hpp"

namespace platform {
namespace {

// Writes entries such as "left down 1": object name, action, pointer id. The log pointer must be
// set before the first event arrives, since note() writes straight through it.
struct Presses : Component, PointerDownHandler, PointerUpHandler {
  COMPONENT_CLASS(Presses)
  std::vector<std::string>* log = nullptr;
  void on_pointer_down(const PointerEvent& e) override { note("down", e); }
  void on_pointer_up(const PointerEvent& e) override { note("up", e); }
  void note(const char* what, const PointerEvent& e) {
    log->push_back(object().name() + " " + what + " " + std::to_string(e.pointer_id));
  }
};

struct SdlTouch : ::testing::Test {
  // The engine is declared first because the modules, the SDL input and the canvas object are all
  // built from it.
  Engine engine;
  EventSystem& events = engine.add_module<EventSystem>();
  Keyboard& keys = engine.add_module<Keyboard>();
  SdlInput input{engine};
  std::vector<std::string> log;
  Object& canvas = engine.scene().create("Canvas");

  SdlTouch() {
    SDL_Init(SDL_INIT_EVENTS);
    // SDL's queue belongs to the whole process, so events already waiting are dropped before a
    // test pushes its own.
    SDL_FlushEvents(SDL_FIRSTEVENT, SDL_LASTEVENT);
    canvas.add_component<Canvas>();
    // Left and right halves of the 1080x1920 screen.
    for (auto [name, x] : {std::pair{"left", -270.0f}, {"right", 270.0f}}) {
      Object& o = engine.scene().create(name, &canvas);
      auto& rect = o.add_component<RectTransform>();
      rect.set_size({540, 1920});
      // Each element is 540 wide, so centres at -270 and 270 make them cover -540 to 0 and 0 to
      // 540, meeting in the middle without overlap.
      rect.set_anchored_position({x, 0});
      o.add_component<Image>();
      o.add_component<Presses>().log = &log;
    }
  }
  // Pairs with the SDL_Init in the constructor, so each test starts SDL afresh.
  ~SdlTouch() override { SDL_Quit(); }

  void finger(Uint32 type, SDL_FingerID id, float x, float y) {
    SDL_Event e{};
    e.type = type;
    e.tfinger.fingerId = id;
    e.tfinger.x = x;  // fractions of the window, from the top-left
    e.tfinger.y = y;
    // SDL copies the event into its queue, so the local may go out of scope here.
    SDL_PushEvent(&e);
  }
  void pump() {
    // The queue is emptied before the frame runs, so everything pushed since the last pump is
    // handled within one frame.
    SDL_Event e;
    while (SDL_PollEvent(&e)) input.handle(e);
    engine.frame(1.0 / 60);
  }
};

TEST_F(SdlTouch, TwoFingersAtOncePressTwoElements) {
  // 0.25 of 1080 is 270, in the left half, and 0.75 is 810, in the right. SDL's finger ids are
  // arbitrary numbers; the UI sees small pointer ids counted from 1.
  finger(SDL_FINGERDOWN, 101, 0.25f, 0.5f);
  finger(SDL_FINGERDOWN, 202, 0.75f, 0.5f);
  // The mouse copy SDL makes of a touch is not a third pointer.
  SDL_Event copy{};
  copy.type = SDL_MOUSEBUTTONDOWN;
  // This device id is how SDL marks a mouse event made from a touch. If it were let through, the
  // left element would log a second press; the check on pointer 0 below covers the same case.
  copy.button.which = SDL_TOUCH_MOUSEID;
  copy.button.button = SDL_BUTTON_LEFT;
  SDL_PushEvent(&copy);
  pump();
  EXPECT_EQ(log, (std::vector<std::string>{"left down 1", "right down 2"}));
  EXPECT_TRUE(events.is_pointer_down(1));
  EXPECT_TRUE(events.is_pointer_down(2));
  EXPECT_FALSE(events.is_pointer_down(0));
  // Screen points have their origin at the bottom-left: a touch near the top is high y.
  finger(SDL_FINGERUP, 101, 0.25f, 0.1f);
  pump();
  EXPECT_EQ(log.back(), "left up 1");
  // Asserted because the next line dereferences the optional. The position can still be read after
  // the finger has lifted: 0.1 from the top is 0.9 * 1920 = 1728 from the bottom.
  ASSERT_TRUE(events.pointer_position(1));
  EXPECT_NEAR(events.pointer_position(1)->y, 0.9f * 1920, 1);
  // A lifted finger's id is free for the next finger.
  finger(SDL_FINGERDOWN, 303, 0.25f, 0.5f);
  pump();
  // Finger 202 is still down with id 2, so the new finger takes the freed 1 and not a 3.
  EXPECT_EQ(log.back(), "left down 1");
}

TEST(TouchSlots, FingersKeepTheirIdAndFreedIdsAreReused) {
  TouchSlots slots;
  EXPECT_EQ(slots.press(7), 1);
  EXPECT_EQ(slots.press(9), 2);
  EXPECT_EQ(slots.press(7), 1);  // a repeated down keeps its id
  EXPECT_EQ(slots.release(7), 1);
  EXPECT_EQ(slots.find(7), std::nullopt);
  // Finger 9 still holds 2, so the lowest free id is 1 again.
  EXPECT_EQ(slots.press(11), 1);
  EXPECT_EQ(slots.release(42), std::nullopt);  // never seen
}

TEST_F(SdlTouch, KeysAndTextGoToKeyStateAndTheFocusedField) {
  Object& box = engine.scene().create("name", &canvas);
  box.add_component<RectTransform>().set_size({400, 100});
  box.add_component<Image>();
  auto& field = box.add_component<InputField>();
  // Text events go to the focused field, so it has to be active before any are pushed.
  field.activate();
  pump();
  auto key = [&](Uint32 type, SDL_Scancode code) {
    SDL_Event e{};
    e.type = type;
    // Just the scancode is filled in; the key code stays zero.
    e.key.keysym.scancode = code;
    SDL_PushEvent(&e);
  };
  auto text = [&](Uint32 type, const char* utf8) {
    SDL_Event e{};
    e.type = type;
    // SDL gives both text arrays the same size, so one sizeof serves either event, and snprintf
    // keeps the ending zero byte.
    std::snprintf(type == SDL_TEXTINPUT ? e.text.text : e.edit.text, sizeof e.text.text, "%s", utf8);
    SDL_PushEvent(&e);
  };
  text(SDL_TEXTEDITING, "やま");
  // Order matters: the composition is already open when this key arrives, so the field must leave
  // it to the input method.
  key(SDL_KEYDOWN, SDL_SCANCODE_BACKSPACE);  // the input method's, not the field's
  pump();
  EXPECT_EQ(field.composition(), "やま");
  EXPECT_EQ(field.text(), "");
  // Committed text replaces the composition, which is why it reads empty afterwards. The space key
  // pushed below adds no character, since characters come in through text events.
  text(SDL_TEXTINPUT, "山田");
  key(SDL_KEYUP, SDL_SCANCODE_BACKSPACE);
  key(SDL_KEYDOWN, SDL_SCANCODE_SPACE);
  pump();
  EXPECT_EQ(field.text(), "山田");
  EXPECT_EQ(field.composition(), "");
  EXPECT_TRUE(keys.held(Key::space));
  key(SDL_KEYDOWN, SDL_SCANCODE_BACKSPACE);
  key(SDL_KEYDOWN, SDL_SCANCODE_RETURN);
  pump();
  // With no composition open, backspace is the field's own. It removes a whole character, three
  // bytes of UTF-8 here, and return then gives up the focus.
  EXPECT_EQ(field.text(), "山");
  EXPECT_FALSE(field.focused());
}

}  // namespace
}  // namespace platform
