/*
 * Fades a start panel by walking fixed child paths: one coroutine runs swell and fade in lockstep,
 * a smaller one fades a single image. Both take 0.1 of alpha per step and leave anything at 0.01
 * or less alone. Missing children become null entries that later steps skip. The button handlers
 * close the taps before the fade begins, because panel_fade does so only after spending five
 * frames on its lookups.
 */
#include "games/speed/panel_fade.hpp"

#include <array>

#include "platform/core/object.hpp"
#include "platform/ui/image.hpp"
#include "platform/ui/text.hpp"
#include "shell/variable.hpp"

namespace games::speed {

using namespace platform;

namespace {

constexpr int kSteps = 20;
constexpr int kSwellSteps = 3;
constexpr float kAlphaStep = 0.1f;
constexpr float kSwell = 0.02f;

template <class T>
T* find(Object& panel, const char* path) {
  Object* o = panel.find_child(path);
  return o ? o->get_component<T>() : nullptr;
}

constexpr std::array<const char*, 5> kElements = {"1", "2", "Quit", "Speed", "Speed/Image"};
constexpr size_t kButtons = 3;  // the first three elements take taps

bool visible(const Graphic* g) { return g && g->alpha() > 0.01f; }

Routine while_paused() {
  if (shell::variable::TIMESTOP) co_await wait_while([] { return shell::variable::TIMESTOP; });
}

}  // namespace

void close_panel_buttons(Object& panel) {
  for (size_t i = 0; i < kButtons; ++i)
    if (Image* image = find<Image>(panel, kElements[i])) image->raycast_target = false;
}

Routine panel_fade(Object& panel, PanelFadeStyle style) {
  // Same order as kElements: a text fades only while the image of its index is still visible.
  constexpr std::array<const char*, 5> kTexts = {"1/Text", "2/Text", "Quit/Text", "Speed/Text", "Speed/Text-damy"};
  std::array<Image*, 5> images{};
  for (size_t i = 0; i < images.size(); ++i) {
    images[i] = find<Image>(panel, kElements[i]);
    co_await wait_frames(1);
  }
  for (size_t i = 0; i < kButtons; ++i)
    if (images[i]) images[i]->raycast_target = false;
  std::array<Text*, 5> texts{};
  for (size_t i = 0; i < texts.size(); ++i) texts[i] = find<Text>(panel, kTexts[i]);
  Image* own = panel.get_component<Image>();

  for (int step = 0; step < kSteps; ++step) {
    if (style.wait_while_paused) co_await while_paused();
    // The swell's extra wait comes out of this budget: with 3 frames per step, 1 passes before the
    // fade and 2 after, so the swelling steps last as long as the others.
    int frames_left = style.frames_per_step;
    if (step < kSwellSteps) {
      for (Image* image : images) {
        if (!image) continue;
        Vec3 s = image->transform().local_scale();
        image->transform().set_local_scale({s.x + kSwell, s.y + kSwell, 0});
      }
      if (!style.grow_with_fade) {
        co_await wait_frames(1);
        --frames_left;
      }
    }
    for (size_t i = 0; i < images.size(); ++i) {
      if (!visible(images[i])) continue;
      images[i]->set_alpha(images[i]->alpha() - kAlphaStep);
      if (texts[i]) texts[i]->set_alpha(texts[i]->alpha() - kAlphaStep);
    }
    co_await wait_frames(frames_left);
  }
  // Nothing is awaited here, so the panel's image goes within one frame; from an alpha of 0.86 the
  // ninth pass brings it under the threshold and the rest do nothing.
  if (style.vanish_panel && own)
    for (int i = 0; i < kSteps; ++i)
      if (visible(own)) own->set_alpha(own->alpha() - kAlphaStep);
}

Routine image_fade(Object& element) {
  Image* image = element.get_component<Image>();
  for (int step = 0; step < kSteps; ++step) {
    co_await while_paused();
    if (visible(image)) image->set_alpha(image->alpha() - kAlphaStep);
    co_await wait_frames(2);
  }
}

}  // namespace games::speed
