/*
 * Supplies the building blocks from which a duel scene is put together. The world comes from
 * build_world, and world_object with picture_on or picture_under fills it with things to see. The
 * canvas from build_controls is the parent to pass to add_stick, which hangs a ring and a knob on
 * it as siblings. The objects are returned so that the scene can attach its own components.
 */
#include "games/sticks/duel_scene.hpp"

#include "games/sticks/art.hpp"
#include "games/sticks/canvas_ini.hpp"
#include "games/sticks/knob_ring.hpp"
#include "platform/core/engine.hpp"
#include "platform/core/object.hpp"
#include "platform/core/scene.hpp"
#include "platform/physics2d/physics_world_2d.hpp"
#include "platform/render/camera.hpp"
#include "platform/render/sprite_renderer.hpp"
#include "platform/ui/canvas.hpp"
#include "platform/ui/image.hpp"
#include "platform/ui/rect_transform.hpp"
#include "shell/system_menu_builder.hpp"
#include "shell/ui_kit.hpp"

namespace games::sticks {

using namespace platform;

void build_world(Scene& scene) {
  Object& eye = scene.create("Main Camera");
  eye.set_tag(Camera::kMainCameraTag);
  // The world lies at z 0, so the camera stands back from it.
  eye.transform().set_position({0, 0, -10});
  auto& camera = eye.add_component<Camera>();
  camera.orthographic = true;
  camera.orthographic_size = kViewHalfHeight;
  camera.background = art::palette::kNight;
  // Without a physics module the gravity setting is skipped and the rest is still built.
  if (auto* world = engine().module<PhysicsWorld2D>()) world->set_gravity({0, 0});
  // Wide enough for any screen shape; drawn first, under everything.
  picture_on(world_object(scene, "Backdrop", {0, 0, 0}), art::halves(), {4, 2 * kViewHalfHeight});
}

Object& build_controls(Scene& scene) {
  Object& canvas = scene.create("Canvas");
  canvas.add_component<RectTransform>();
  // Units stay plain pixels here, because canvas_ini does the scaling; a canvas scale on top would
  // apply twice.
  canvas.add_component<Canvas>().set_scale_factor(1);
  canvas.add_component<canvas_ini>();
  return canvas;
}

Object& build_overlay(Scene& scene) {
  Object& overlay = scene.create("Overlay");
  overlay.add_component<Canvas>().sorting_order = 1;
  shell::add_pause_menu(scene, overlay, {450, 320});
  return overlay;
}

Object& add_stick(Object& controls, const std::string& name, Vec2 at, Color color, SpriteRef base, Vec2 base_size) {
  Image& ring = shell::ui_image(controls, name + " ring", at, base_size, Color::white(),
                                base ? base : art::stick_ring(color));
  // The ring stays put while the knob travels, so it must not catch presses itself.
  ring.raycast_target = false;
  // The knob takes presses over its whole base, which makes it easy to catch.
  Image& knob = shell::ui_image(controls, name, at, base_size, Color::clear());
  // The visible face is a child, so it moves with the clear knob, and it leaves presses to its
  // parent. It stays 80 by 80 whatever the base size.
  shell::ui_image(knob.object(), "face", {0, 0}, {80, 80}, Color::white(), art::stick_knob(color)).raycast_target =
      false;
  // Being a sibling, the ring does not inherit the knob's scale and has to copy it.
  ring.object().add_component<knob_ring>().knob = &knob.object();
  return knob.object();
}

Object& world_object(Scene& scene, const std::string& name, Vec3 at) {
  Object& o = scene.create(name);
  o.transform().set_position(at);
  return o;
}

// Replaces any scale set earlier, and children of the object inherit the new one.
SpriteRenderer& picture_on(Object& object, SpriteRef sprite, Vec2 size) {
  object.transform().set_local_scale({size.x, size.y, 1});
  auto& picture = object.add_component<SpriteRenderer>();
  picture.sprite = std::move(sprite);
  picture.color = Color::white();
  return picture;
}

// Suits an object whose own scale matters, such as the flipper bar mirrored by -1 in y. A collider
// on it then needs its real size.
SpriteRenderer& picture_under(Object& object, SpriteRef sprite, Vec2 size) {
  return picture_on(object.create_child("picture"), std::move(sprite), size);
}

}  // namespace games::sticks
