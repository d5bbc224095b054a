// The scripted tutorial of basket tennis: fingers and pads show a tap, a swipe
// each way (the players slide along) and the release that swings, then one
// pair is served from the basket and returned; the scene reloads at its end.
// Frame-counted steps go on during a pause; the waits are in game time.

#include <array>
#include <string>

#include "games/tennis/basket_phase.hpp"
#include "games/tennis/basket_rules.hpp"
#include "games/tennis/goalpost.hpp"
#include "games/tennis/goalpost_texts.hpp"
#include "games/tennis/tenisplayer2.hpp"
#include "platform/core/engine.hpp"
#include "platform/core/object.hpp"
#include "platform/core/scene.hpp"
#include "platform/physics3d/rigidbody.hpp"
#include "platform/render/mesh_renderer.hpp"
#include "platform/ui/image.hpp"
#include "platform/ui/rect_transform.hpp"
#include "platform/ui/text.hpp"
#include "shell/langini.hpp"
#include "shell/ui_kit.hpp"
#include "shell/variable.hpp"

namespace games::tennis {

using namespace platform;

namespace {

// Ball 0 stops in the air once it reaches this x, so both players' swings meet their balls.
constexpr float kStopX = 312;
// The stop waits no longer than this for a ball that never gets there.
constexpr int kStopFrames = 500;

Object* child(Object* parent, const char* name) { return parent ? parent->find_child(name) : nullptr; }

void move_local(Object* o, Vec2 by) {
  if (!o) return;
  Vec3 p = o->transform().local_position();
  o->transform().set_local_position({p.x + by.x, p.y + by.y, p.z});
}

void move_world_z(Object* o, float by) {
  if (!o) return;
  Vec3 p = o->transform().position();
  o->transform().set_position({p.x, p.y, p.z + by});
}

template <class T>
void switch_on(Object* o, bool on) {
  if (T* c = o ? o->get_component<T>() : nullptr) c->set_enabled(on);
}

void set_text(Object* o, std::string_view text) {
  if (Text* t = o ? o->get_component<Text>() : nullptr) t->text = std::string(text);
}

std::string_view in_language(const shell::Localized& texts) {
  return shell::localized(texts, shell::Langini::Lang).value_or("");
}

// The objects the script moves.
struct Cast {
  std::array<Object*, 2> players{};  // "play1", "play2"
  Object* pad1 = nullptr;            // "joystick", the near pad
  Object* pad2 = nullptr;            // "joystick1", the far pad
  Object* finger1 = nullptr;
  Object* finger2 = nullptr;
  std::array<Object*, 2> lines{};   // "tutorialText1", "tutorialText2"
  std::array<Object*, 2> arrows{};  // their "Image" children

  void say(std::string_view text) const {
    for (Object* line : lines) set_text(line, text);
  }
  void swing_players() const {
    for (Object* p : players)
      if (auto* player = p ? p->get_component<tenisplayer2>() : nullptr) player->tutorialSwing();
  }
  void tilt_fingers() const {
    if (finger1) finger1->transform().set_local_euler_angles({20, 0, 0});
    if (finger2) finger2->transform().set_local_euler_angles({20, 0, 180});
  }
  // Both fingers along their pads' y, the far one mirrored.
  void move_fingers(float dy) const {
    move_local(finger1, {0, dy});
    move_local(finger2, {0, -dy});
  }
  // Fingers and pads sideways together, the near ones to the right for sign 1.
  void slide_pads(float sign) const {
    move_local(finger1, {5 * sign, 0});
    move_local(pad1, {5 * sign, 0});
    move_local(finger2, {-5 * sign, 0});
    move_local(pad2, {-5 * sign, 0});
  }
  // "play1" along -z and "play2" along +z for sign 1.
  void slide_players(float sign) const {
    move_world_z(players[0], -0.5f * sign);
    move_world_z(players[1], 0.5f * sign);
  }
};

Routine blink_arrows(Cast cast) {
  for (int k = 0; k < 5; ++k) {
    for (Object* a : cast.arrows) switch_on<Image>(a, true);
    co_await wait_seconds(0.25);
    for (Object* a : cast.arrows) switch_on<Image>(a, false);
    co_await wait_seconds(0.25);
  }
}

// The pads slide out and back; the players start late and glide on.
Routine swipe(Cast cast, float sign, int glide) {
  for (int f = 0; f < 20; ++f) {
    cast.slide_pads(sign);
    if (f >= 11) cast.slide_players(sign);
    co_await wait_frames(1);
  }
  for (int f = 0; f < glide; ++f) {
    cast.slide_players(sign);
    co_await wait_frames(1);
  }
  for (int f = 0; f < 20; ++f) {
    cast.slide_pads(-sign);
    if (f < 10) cast.slide_players(sign);
    co_await wait_frames(1);
  }
}

}  // namespace

Routine GOALPOST::tutorial() {
  const int lang = shell::Langini::Lang;
  Cast cast;
  for (Object* p : scene().find_all_with_tag("Player")) {
    if (p->name() == "play1") cast.players[0] = p;
    if (p->name() == "play2") cast.players[1] = p;
  }
  cast.pad1 = child(canvs, "joystick");
  cast.pad2 = child(canvs, "joystick1");
  cast.finger1 = child(canvs, "fingar1");
  cast.finger2 = child(canvs, "fingar2");
  cast.lines = {child(canvs, "tutorialText1"), child(canvs, "tutorialText2")};
  cast.arrows = {child(cast.lines[0], "Image"), child(cast.lines[1], "Image")};

  // 1-2: the pads shown but not touchable, the title.
  for (Object* pad : {cast.pad1, cast.pad2})
    if (auto* image = pad ? pad->get_component<Image>() : nullptr) {
      image->set_enabled(true);
      image->raycast_target = false;
    }
  if (auto title = shell::localized(kTutorialTitle, lang)) write_labels(0, *title);
  co_await wait_seconds(3);
  for (size_t i : {0, 1})
    if (Text* t = label(i)) shell::slide_in(&t->object());
  co_await wait_seconds(3);
  for (size_t i : {0, 1})
    if (Text* t = label(i)) shell::slide_out(&t->object());
  co_await wait_seconds(1);

  // 3-4: the fingers come to the pads and tap.
  move_local(cast.pad1, {0, 50});
  move_local(cast.pad2, {0, -50});
  switch_on<Image>(cast.finger1, true);
  switch_on<Image>(cast.finger2, true);
  for (int f = 0; f < 60; ++f) {
    cast.move_fingers(5);
    co_await wait_frames(1);
  }
  co_await wait_seconds(1);
  cast.say(tap_word(lang));
  co_await wait_seconds(2);
  cast.tilt_fingers();
  co_await wait_seconds(1);
  cast.say("");

  // 5-6: the first swipe.
  cast.say(first_swipe_word(lang));
  co_await blink_arrows(cast);
  cast.say("");
  co_await wait_seconds(1);
  co_await swipe(cast, 1, 60);

  // 7-8: the second swipe, the other way.
  for (Object* a : cast.arrows)
    if (a) a->transform().set_local_euler_angles({0, 0, 180});
  cast.say(kSecondSwipeWord);
  co_await blink_arrows(cast);
  cast.say("");
  co_await wait_seconds(1);
  co_await swipe(cast, -1, 100);

  // 9-10: letting go swings the racket.
  if (auto release = shell::localized(kReleaseText, lang)) {
    cast.say(*release);
    co_await wait_seconds(2);
    cast.say(in_language(kSwingText));
  }
  cast.tilt_fingers();
  co_await wait_seconds(1);
  cast.say("");
  co_await wait_seconds(1);
  for (int f = 0; f < 20; ++f) {
    cast.move_fingers(-15);
    if (f >= 11) cast.swing_players();
    co_await wait_frames(1);
  }
  co_await wait_seconds(2);

  // 11: the basket blinks; every renderer it hid shows again.
  write_labels(2, in_language(kGoalText));
  std::vector<MeshRenderer*> renderers = object().get_components_in_children<MeshRenderer>();
  for (int k = 0; k < 5; ++k) {
    for (MeshRenderer* r : renderers) r->set_enabled(false);
    co_await wait_seconds(0.25);
    for (MeshRenderer* r : renderers) r->set_enabled(true);
    co_await wait_seconds(0.25);
  }
  co_await wait_seconds(1);

  // 12-13: one pair served from the basket, stopped in the air by the players, returned.
  write_labels(2, "");
  std::array<Object*, 2> pair{ball_at(0), ball_at(3)};
  std::array<Rigidbody*, 2> bodies{};
  for (int i : {0, 1}) bodies[i] = pair[i] ? pair[i]->get_component<Rigidbody>() : nullptr;
  if (auto velocity = basket::serve_velocity(D, 0)) {
    launch_ball(pair[0], bodies[0], child_position("startpos0"), *velocity);
    launch_ball(pair[1], bodies[1], child_position("startpos1"), basket::mirrored(*velocity));
  }
  for (int f = 0; f < 20; ++f) {
    cast.move_fingers(15);
    co_await wait_frames(1);
  }
  for (int f = 0; f < kStopFrames && pair[0] && pair[0]->transform().position().x < kStopX; ++f) co_await wait_frames(1);
  for (Rigidbody* body : bodies)
    if (body) {
      body->set_velocity({});
      body->set_use_gravity(false);
    }
  co_await wait_seconds(2);
  for (int f = 0; f < 20; ++f) {
    cast.move_fingers(-15);
    if (f == 10) {
      for (Rigidbody* body : bodies)
        if (body) body->set_use_gravity(true);
      cast.swing_players();
    }
    co_await wait_frames(1);
  }

  // 14-15: the rules, then the menu again.
  write_labels(2, in_language(kRulesText));
  co_await wait_seconds(3);
  write_labels(2, "");
  shell::variable::GameStart = basket_phase::menu;
  engine().load_scene("tenis2");
}

}  // namespace games::tennis
