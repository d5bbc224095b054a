// The scene "shootingDuel": player 1's cannon at the bottom, player 2's at the
// top, the target on the middle row and each player's stick below (above)
// the cannon; the score labels sit in the players' corners.
//
// World (units, origin at the centre, 1.25 to the top edge): cannons at
// y -0.72 and 0.72, so a bullet reaches the middle row in 8 frames and
// leaves the view before its flight of 3 ends; the target's places run to
// x 0.6, inside the 0.70 of a 9:16 screen. Controls (pixels for a screen
// 1280 tall): sticks at y -545 and 545, under and over the cannons.

#include "games/sticks/art.hpp"
#include "games/sticks/duel_scene.hpp"
#include "games/sticks/stick1.hpp"
#include "games/sticks/target.hpp"
#include "platform/core/object.hpp"
#include "platform/core/scene.hpp"
#include "platform/core/scene_registry.hpp"
#include "platform/physics2d/collider_2d.hpp"
#include "platform/render/sprite_renderer.hpp"
#include "platform/ui/text.hpp"
#include "shell/ui_kit.hpp"

namespace games::sticks {

using namespace platform;

namespace {

constexpr float kCannonY = 0.72f;
constexpr float kStickY = 545;

// The barrel turns on the turret; the bullet, a child, flies along its x.
template <class Stick>
Stick& build_cannon(Scene& scene, Object& controls, int player) {
  const bool far = player == 2;
  const Color color = far ? art::palette::kPlayer2 : art::palette::kPlayer1;
  Object& barrel = world_object(scene, far ? "barrel2" : "barrel1", {0, far ? kCannonY : -kCannonY, 0});
  picture_under(barrel, art::cannon(color), {0.46f, 0.46f});
  Object& bullet = barrel.create_child(far ? "bullet2" : "bullet1");
  picture_on(bullet, art::bullet(color), {0.06f, 0.06f});
  bullet.add_component<CircleCollider2D>();
  bullet.set_active(false);

  Object& knob = add_stick(controls, far ? "stick2" : "stick1", {0, far ? kStickY : -kStickY}, color);
  auto& stick = knob.add_component<Stick>();
  stick.stick = &barrel.transform();
  stick.bullet = &bullet.transform();
  return stick;
}

Object& score_label(Object& overlay, const char* name, bool far) {
  Text& label = shell::ui_label(overlay, name, "0", {far ? 330.0f : -330.0f, far ? 820.0f : -820.0f}, {360, 200},
                                {110, art::palette::kGold});
  if (far) label.transform().set_local_euler_angles({0, 0, 180});
  return label.object();
}

void build_shooting_duel(Scene& scene) {
  build_world(scene);
  Object& aim = world_object(scene, "target", {0, 0, 0});
  SpriteRenderer& picture = picture_on(aim, art::bullseye(), {0.18f, 0.18f});
  auto& trigger = aim.add_component<CircleCollider2D>();
  trigger.set_trigger(true);
  auto& rules = aim.add_component<target>();
  rules.render = &picture;
  rules.coll = &trigger;

  Object& controls = build_controls(scene);
  build_cannon<stick1>(scene, controls, 1);
  build_cannon<stick2>(scene, controls, 2);

  Object& overlay = build_overlay(scene);
  rules.canvs_text = {&score_label(overlay, "Score1", false), &score_label(overlay, "Score2", true)};
}

}  // namespace

REGISTER_SCENE("shootingDuel", build_shooting_duel);

}  // namespace games::sticks
