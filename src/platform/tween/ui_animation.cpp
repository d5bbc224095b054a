/*
 * Moves, scales and fades a UI element between its resting pose and an end pose, counted in
 * frames. Requests from move_in, move_out and the deferred enable work lead to start_move_in or
 * start_move_out, which compute the poses and fade tracks and hand them to begin; step then
 * advances the run and finish closes it. state_ steers this: home_ and rest_alpha_ are taken
 * afresh from the shown state and kept while the element is out or moving. A move-out asked for
 * during a move-in is queued and started by finish.
 */
#include "platform/tween/ui_animation.hpp"

#include <algorithm>
#include <cmath>

#include "platform/core/engine.hpp"
#include "platform/tween/ui_animator.hpp"
#include "platform/ui/graphic.hpp"
#include "platform/ui/rect_transform.hpp"

namespace platform {
namespace {

Vec3 lerp(Vec3 a, Vec3 b, float t) { return a + (b - a) * t; }

// Share of a stage done at a frame; a stage of no frames is done once its delay is over.
float progress(int frame, int delay, int frames) {
  if (frames <= 0) return frame >= delay ? 1.0f : 0.0f;
  return std::clamp(static_cast<float>(frame - delay) / static_cast<float>(frames), 0.0f, 1.0f);
}

}  // namespace

void UiAnimation::join_animator() {
  if (UiAnimator* animator = UiAnimator::current()) animator->add(*this);
}

void UiAnimation::on_enable() {
  join_animator();
  // Done in the animate phase, so that components enabled in the same frame
  // can still switch the automatic move-in off.
  if (animate_on_enable || (start_out && !started_out_)) enable_work_pending_ = true;
}

void UiAnimation::on_disable() { enable_work_pending_ = false; }

void UiAnimation::on_destroy() {
  if (UiAnimator* animator = UiAnimator::current()) animator->remove(*this);
  fades_.clear();
}

bool UiAnimation::animating() const {
  return state_ == UiAnimationState::moving_in || state_ == UiAnimationState::moving_out || move_out_queued_ ||
         (enable_work_pending_ && animate_on_enable);
}

int UiAnimation::frames(float seconds) const {
  if (seconds <= 0) return 0;
  int rate = std::max(1, scene().engine().time().target_frame_rate);
  // At 60 frames a second 0.25 s is 15 frames; 0.001 s rounds to 0 and is raised to 1, so a
  // positive time takes at least a frame.
  return std::max(1, static_cast<int>(std::lround(seconds * static_cast<float>(rate))));
}

std::vector<UiAnimation*> UiAnimation::descendants() const {
  std::vector<UiAnimation*> out;
  for (UiAnimation* a : object().get_components_in_children<UiAnimation>())
    if (a != this && a->is_active_and_enabled()) out.push_back(a);
  return out;
}

void UiAnimation::move_in(bool with_children) {
  std::vector<UiAnimation*> children = with_children ? descendants() : std::vector<UiAnimation*>{};
  if (is_active_and_enabled()) {
    join_animator();
    // An explicit move-in replaces the automatic one, but the element still starts out first.
    if (enable_work_pending_) {
      enable_work_pending_ = false;
      if (start_out && !started_out_) snap_out();
    }
    started_out_ = true;
    start_move_in();
  }
  // The list was gathered once above, so the children are told not to pass the call on. They get
  // it even when this element is inactive.
  for (UiAnimation* child : children) child->move_in(false);
}

void UiAnimation::move_out(bool with_children) {
  std::vector<UiAnimation*> children = with_children ? descendants() : std::vector<UiAnimation*>{};
  if (is_active_and_enabled()) {
    join_animator();
    // Pending enable work runs first, so an automatic move-in starts now and the move-out queues
    // behind it. A request that finds the element out or moving out is dropped.
    run_enable_work();
    if (state_ == UiAnimationState::moving_in)
      move_out_queued_ = true;
    else if (state_ == UiAnimationState::shown)
      start_move_out();
  }
  for (UiAnimation* child : children) child->move_out(false);
}

void UiAnimation::run_enable_work() {
  if (!enable_work_pending_) return;
  enable_work_pending_ = false;
  if (start_out && !started_out_) snap_out();
  started_out_ = true;
  if (animate_on_enable) start_move_in();
}

// Meant for an element at rest: captured in mid-animation, a shifted pose or faded alpha would
// become the new home.
void UiAnimation::capture_home() {
  home_ = {transform().local_position(), transform().local_scale()};
  home_known_ = true;
  for (Graphic* g : object().get_components_in_children<Graphic>()) rest_alpha_[g] = g->alpha();
}

void UiAnimation::start_move_in() {
  // In the shown state the game may have moved the element, so home is taken afresh; in other
  // states the transform may hold an animated pose, so an earlier capture stands.
  if (state_ == UiAnimationState::shown || !home_known_) capture_home();
  move_out_queued_ = false;
  // The presets measure the element where it rests.
  transform().set_local_position(home_.position);
  transform().set_local_scale(home_.scale);
  Pose from = preset_pose(move_in_motion.preset);
  fades_.clear();
  for (Graphic* g : object().get_components_in_children<Graphic>()) {
    auto rest = rest_alpha_.find(g);
    // A graphic added since the last capture has no rest alpha; its present one is used.
    float to = rest != rest_alpha_.end() ? rest->second : g->alpha();
    // Without a fade-in the track still sets the rest alpha, which undoes an earlier fade-out.
    fades_.push_back({g, fade_in_enabled ? 0.0f : to, to});
  }
  state_ = UiAnimationState::moving_in;
  int delay = frames(move_in_motion.delay);
  begin(from, home_, move_in_motion, delay, fade_in_enabled ? frames(fade_in_duration) : 0);
}

void UiAnimation::start_move_out() {
  if (state_ == UiAnimationState::shown) capture_home();
  Pose from{transform().local_position(), transform().local_scale()};
  Pose to = move_out_end();
  fades_.clear();
  if (fade_out_enabled)
    for (Graphic* g : object().get_components_in_children<Graphic>()) fades_.push_back({g, g->alpha(), 0.0f});
  state_ = UiAnimationState::moving_out;
  begin(from, to, move_out_motion, frames(fade_out_delay), frames(fade_out_duration));
}

void UiAnimation::snap_out() {
  if (state_ == UiAnimationState::shown) capture_home();
  Pose end = move_out_end();
  transform().set_local_position(end.position);
  transform().set_local_scale(end.scale);
  if (fade_out_enabled)
    for (Graphic* g : object().get_components_in_children<Graphic>()) g->set_alpha(0);
  fades_.clear();
  move_out_queued_ = false;
  state_ = UiAnimationState::out;
  started_out_ = true;
}

// Set state_ and fades_ before calling: a run of no frames calls finish at once, which branches on
// state_.
void UiAnimation::begin(Pose from, Pose to, const UiMotion& motion, int fade_delay, int fade_frames) {
  from_ = from;
  to_ = to;
  frame_ = 0;
  moves_ = !(from.position == to.position && from.scale == to.scale);
  motion_delay_ = moves_ ? frames(motion.delay) : 0;
  motion_frames_ = moves_ ? frames(motion.duration) : 0;
  motion_ease_ = motion.ease;
  fade_delay_ = fade_delay;
  fade_frames_ = fade_frames;
  bool fades = std::any_of(fades_.begin(), fades_.end(), [](const FadeTrack& f) { return f.from != f.to; });
  // The longer part sets the length: a motion of 6 + 12 frames and a fade of 10 + 15 end at frame
  // 25. Tracks that do not change alpha add no time.
  total_frames_ = std::max(motion_delay_ + motion_frames_, fades ? fade_delay_ + fade_frames_ : 0);
  apply(0);
  if (total_frames_ == 0) finish();
}

void UiAnimation::step() {
  if (state_ != UiAnimationState::moving_in && state_ != UiAnimationState::moving_out) return;
  ++frame_;
  apply(frame_);
  if (frame_ >= total_frames_) finish();
}

void UiAnimation::apply(int frame) {
  // A fade alone leaves the element where the game puts it.
  if (moves_) {
    float t = ease(motion_ease_, progress(frame, motion_delay_, motion_frames_));
    transform().set_local_position(lerp(from_.position, to_.position, t));
    transform().set_local_scale(lerp(from_.scale, to_.scale, t));
  }
  float f = progress(frame, fade_delay_, fade_frames_);
  for (const FadeTrack& track : fades_) track.graphic->set_alpha(track.from + (track.to - track.from) * f);
}

void UiAnimation::finish() {
  fades_.clear();
  if (state_ == UiAnimationState::moving_out) {
    state_ = UiAnimationState::out;
    return;
  }
  state_ = UiAnimationState::shown;
  if (move_out_queued_) {
    // Cleared here because start_move_out does not do it; left set, animating() would stay true
    // after the move-out.
    move_out_queued_ = false;
    start_move_out();
  }
}

// The element must stand at home when this measures a screen edge: the bounds come from its
// current transform, but the offset is added to home_.
UiAnimation::Pose UiAnimation::preset_pose(UiPreset preset) const {
  Pose p = home_;
  if (preset == UiPreset::none) return p;
  if (preset == UiPreset::scale) {
    p.scale = {0, 0, home_.scale.z};
    return p;
  }
  const RectTransform* rect = object().get_component<RectTransform>();
  if (!rect) return p;
  // Just past the screen edge, measured on the element's own bounds on screen.
  Rect bounds = rect->world_bounds();
  const Screen& screen = scene().engine().screen();
  Vec2 offset;
  switch (preset) {
    // On a screen 1920 wide, bounds from x 800 to 1000 shift by -1000 for left, so the right edge
    // lands on 0, or by 1120 for right, so the left edge lands on 1920.
    case UiPreset::left: offset = {-bounds.max().x, 0}; break;
    case UiPreset::right: offset = {static_cast<float>(screen.width) - bounds.min.x, 0}; break;
    case UiPreset::top: offset = {0, static_cast<float>(screen.height) - bounds.min.y}; break;
    case UiPreset::bottom: offset = {0, -bounds.max().y}; break;
    default: break;
  }
  p.position = home_.position + screen_offset_to_local(offset);
  return p;
}

UiAnimation::Pose UiAnimation::move_out_end() const {
  Pose p = home_;
  UiPreset preset = move_out_motion.preset;
  if (move_out_enabled && preset != UiPreset::scale) p.position = preset_pose(preset).position;
  // Scale combines with a position preset: with left and scale_out_enabled the element shrinks
  // while it leaves.
  if ((move_out_enabled && preset == UiPreset::scale) || scale_out_enabled) p.scale = {0, 0, home_.scale.z};
  return p;
}

Vec3 UiAnimation::screen_offset_to_local(Vec2 offset) const {
  const Transform* parent = transform().parent();
  Vec3 d{offset.x, offset.y, 0};
  if (!parent) return d;
  Vec3 at = transform().position();
  // Subtracting two converted points cancels the parent's own position and leaves the offset in
  // the parent's space.
  return parent->inverse_transform_point(at + d) - parent->inverse_transform_point(at);
}

// rest_alpha_ and fades_ refer to graphics by pointer, so a graphic that goes away must be dropped
// here before the next apply.
void UiAnimation::forget_graphic(const Graphic& graphic) {
  rest_alpha_.erase(&graphic);
  std::erase_if(fades_, [&](const FadeTrack& f) { return f.graphic == &graphic; });
}

}  // namespace platform
