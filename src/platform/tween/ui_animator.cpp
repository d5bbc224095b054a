/*
 * Keeps a list of animations, each at most once, and drives a copy of it every frame in two
 * passes, pending enable work and then steps, until an animation is removed or destroyed.
 */
#include "platform/tween/ui_animator.hpp"

#include <algorithm>

#include "platform/core/engine.hpp"
#include "platform/tween/ui_animation.hpp"
#include "platform/ui/graphic.hpp"

namespace platform {

UiAnimator* UiAnimator::current() {
  Engine* engine = Engine::current();
  return engine ? engine->module<UiAnimator>() : nullptr;
}

void UiAnimator::add(UiAnimation& animation) {
  if (std::find(animations_.begin(), animations_.end(), &animation) == animations_.end())
    animations_.push_back(&animation);
}

void UiAnimator::remove(UiAnimation& animation) { std::erase(animations_, &animation); }

void UiAnimator::animate_phase() {
  // A step may start or end other animations; this frame steps the ones it started with.
  std::vector<UiAnimation*> running = animations_;
  // Enable work runs for the whole copy before the first step, so a motion it starts on a listed
  // animation gets its first step in this same frame.
  for (UiAnimation* a : running)
    if (a->is_active_and_enabled()) a->run_enable_work();
  for (UiAnimation* a : running)
    if (a->is_active_and_enabled()) a->step();
}

void UiAnimator::component_destroying(Component& component) {
  if (auto* animation = dynamic_cast<UiAnimation*>(&component)) remove(*animation);
  if (auto* graphic = dynamic_cast<Graphic*>(&component))
    for (UiAnimation* a : animations_) a->forget_graphic(*graphic);
}

}  // namespace platform
