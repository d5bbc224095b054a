/*
 * Builds UI elements as children of a given object and runs their slide animations. Images and
 * labels both start from ui_element, which gives the new child its rectangle, and then add and
 * fill in their own component. The animation that add_slide attaches is what slide_in and
 * slide_out later look up through animation_of.
 */
#include "shell/ui_kit.hpp"

#include "platform/core/log.hpp"
#include "platform/core/object.hpp"
#include "platform/ui/image.hpp"
#include "platform/ui/rect_transform.hpp"

namespace shell {

using namespace platform;

Object& ui_element(Object& parent, std::string name, Vec2 position, Vec2 size) {
  Object& o = parent.create_child(std::move(name));
  auto& rect = o.add_component<RectTransform>();
  rect.set_size_delta(size);
  rect.set_anchored_position(position);
  return o;
}

Image& ui_image(Object& parent, std::string name, Vec2 position, Vec2 size, Color color, SpriteRef sprite) {
  Image& image = ui_element(parent, std::move(name), position, size).add_component<Image>();
  image.color = color;
  image.sprite = std::move(sprite);
  return image;
}

Text& ui_label(Object& parent, std::string name, std::string text, Vec2 position, Vec2 size, LabelStyle style) {
  Text& label = ui_element(parent, std::move(name), position, size).add_component<Text>();
  label.text = std::move(text);
  label.font_size = style.font_size;
  label.color = style.color;
  label.alignment = style.alignment;
  label.raycast_target = false;
  return label;
}

void shrink_to_fit(Text& label, int min_size) {
  // font_size stays as the size to shrink from: a label with the default 40 and a min_size of 24
  // can end up between the two.
  label.shrink_to_fit = true;
  label.min_size = min_size;
}

UiAnimation& add_slide(Object& element, UiPreset from, bool start_out) {
  auto& anim = element.add_component<UiAnimation>();
  // Both motions share one preset, so the element leaves the way it came, slowing into place and
  // gathering speed on the way out.
  anim.move_in_motion = {from, 0.5f, 0, Ease::out};
  anim.move_out_motion = {from, 0.4f, 0, Ease::in};
  anim.start_out = start_out;
  return anim;
}

namespace {
UiAnimation* animation_of(Object* element, const char* action) {
  // A null element has no name to log, so the action alone tells the two warnings' callers apart;
  // both cases return null and need one check.
  if (!element) {
    log_warning("nothing to ", action, ": the element is missing");
    return nullptr;
  }
  auto* anim = element->get_component<UiAnimation>();
  if (!anim) log_warning(element->name(), " has no animation to ", action);
  return anim;
}
}  // namespace

void slide_in(Object* element, bool with_children) {
  if (UiAnimation* anim = animation_of(element, "move in")) anim->move_in(with_children);
}

void slide_out(Object* element, bool with_children) {
  if (UiAnimation* anim = animation_of(element, "move out")) anim->move_out(with_children);
}

}  // namespace shell
