#pragma once
// Moves a UI element in and out. Placed on the element; the UiAnimator module
// steps it once per rendered frame, whatever the time scale. Durations are in
// seconds, counted as frames at the target frame rate when a motion starts.
//
// The element's resting place (its "home") is where it stands when it is
// shown and at rest. A move-in brings it home from its preset (a side of the
// screen, or from scale 0); a move-out takes it from home to its preset.
// Move-out, scale-out, fade-in and fade-out have their own switches; fades
// work on the alphas of the element's graphics and its children's.
//
// Queueing: a move-out leaves the object active (a menu that slid out still
// runs its components); a move-in always plays, from the start, even on an
// element already shown; a move-out asked for during a move-in waits for it
// to end, then plays; a move-out while moving out or out is ignored.

#include <unordered_map>
#include <vector>

#include "platform/core/component.hpp"
#include "platform/core/math.hpp"
#include "platform/tween/easing.hpp"

namespace platform {

class Graphic;

// Where a move-in comes from, or a move-out goes to.
enum class UiPreset { none, left, right, top, bottom, scale };

struct UiMotion {
  UiPreset preset = UiPreset::left;
  float duration = 0.5f;  // seconds
  float delay = 0;        // seconds before the motion starts
  Ease ease = Ease::out;
};

enum class UiAnimationState { shown, moving_in, moving_out, out };

class UiAnimation : public Component {
  COMPONENT_CLASS(UiAnimation)
 public:
  UiMotion move_in_motion;
  UiMotion move_out_motion{UiPreset::left, 0.5f, 0, Ease::in};
  bool move_out_enabled = true;  // off: the move-out does not slide
  bool scale_out_enabled = false;  // on: the move-out shrinks to nothing, on its motion's timing
  bool fade_in_enabled = false;
  float fade_in_duration = 0.3f;
  bool fade_out_enabled = false;
  float fade_out_delay = 0;  // seconds from the start of the move-out
  float fade_out_duration = 0.3f;
  // Plays the move-in each time the element is enabled (component or object).
  bool animate_on_enable = true;
  // The element starts out (at its move-out end) until its first move-in.
  bool start_out = false;

  // with_children: the UiAnimations of active descendants play too.
  void move_in(bool with_children = true);
  void move_out(bool with_children = true);

  UiAnimationState state() const { return state_; }
  // Moving, waiting to move, or holding a move-out back.
  bool animating() const;
  // Shown or moving in.
  bool shown() const { return state_ == UiAnimationState::shown || state_ == UiAnimationState::moving_in; }

  void on_enable() override;
  void on_disable() override;
  void on_destroy() override;

  // From the UiAnimator, once per rendered frame.
  void step();
  // Pending automatic work of on_enable, run by the UiAnimator before stepping.
  void run_enable_work();
  void forget_graphic(const Graphic& graphic);

 private:
  struct FadeTrack {
    Graphic* graphic;
    float from;
    float to;
  };
  struct Pose {
    Vec3 position;
    Vec3 scale;
  };

  void start_move_in();
  void start_move_out();
  // Joins the stepping module, at each enable and request: the module may come after the element.
  void join_animator();
  int frames(float seconds) const;
  void capture_home();
  // Home moved by a preset, as a move-in starts or a move-out ends.
  Pose preset_pose(UiPreset preset) const;
  Pose move_out_end() const;
  Vec3 screen_offset_to_local(Vec2 offset) const;
  void collect_fades(bool fading_in);
  void begin(Pose from, Pose to, const UiMotion& motion, int fade_delay, int fade_frames);
  void apply(int frame);
  void finish();
  void snap_out();
  std::vector<UiAnimation*> descendants() const;

  UiAnimationState state_ = UiAnimationState::shown;
  bool home_known_ = false;
  Pose home_{};
  Pose from_{};
  Pose to_{};
  // Frame counts of the running motion.
  int frame_ = 0;
  int motion_delay_ = 0;
  int motion_frames_ = 0;
  int fade_delay_ = 0;
  int fade_frames_ = 0;
  int total_frames_ = 0;
  Ease motion_ease_ = Ease::out;
  bool moves_ = false;
  bool move_out_queued_ = false;
  bool enable_work_pending_ = false;
  bool started_out_ = false;
  std::vector<FadeTrack> fades_;
  // Alpha of each graphic when last seen at rest, restored by a move-in.
  std::unordered_map<const Graphic*, float> rest_alpha_;
};

}  // namespace platform
