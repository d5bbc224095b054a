#pragma once
// The shot pad of one player ("club" for player 1, "club1" for player 2),
// drawn over his ball. Dragging pulls the shot back: it aims the ball, sets
// the power and draws the flight the physics predicts; releasing plays the
// stroke. The pad then waits for the ball to stop, names a hole-out by
// strokes against par, tallies the total and hands the turn on.

#include <cstdint>
#include <optional>

#include "platform/core/component.hpp"
#include "platform/core/math.hpp"
#include "platform/ui/pointer_events.hpp"

namespace platform {
class Image;
class LineRenderer;
class Object;
class RectTransform;
class Rigidbody;
class Text;
}  // namespace platform

namespace games::golf {

class houkou : public platform::Component,
               public platform::BeginDragHandler,
               public platform::DragHandler,
               public platform::EndDragHandler,
               public platform::FreezableControl {
  COMPONENT_CLASS(houkou)
 public:
  // Shot states.
  static constexpr uint8_t kReleased = 0, kAiming = 1, kUnderWay = 2, kHandedOn = 3, kReady = 4, kCreated = 5;
  // Frames the body must sleep before the ball counts as stopped.
  static constexpr int kStillFrames = 51;
  // A ball that has not settled this long after its stroke is stopped where it is.
  static constexpr double kMaxRollSeconds = 20;

  platform::RectTransform* rect = nullptr;  // own, taken at start
  platform::Object* changePlayerUI = nullptr;
  int ThisPlayerNo = 1;
  float radius = 250;
  platform::Vec3 StartPosition;  // the pad's local rest position
  platform::Vec3 TochPosition;   // the pointer, from the canvas centre
  platform::Object* canvs = nullptr;  // carries GameMaster
  platform::Object* cam = nullptr;    // carries GolfCamera
  float degree = 0;
  platform::Object* ball = nullptr;
  platform::Vec3 ballBeginPos;
  bool OB = false;
  platform::Object* cube = nullptr;  // aim marker, a child of the ball
  uint8_t sw = kCreated;
  bool bollMoveing = false;
  bool CamY_CamZoom_DragActice = false;
  float kyori = 0;
  float timeA = 0;
  platform::Vec2 AdFoce;
  platform::Image* TochClubImageRadius = nullptr;
  platform::Text* shot = nullptr;
  platform::Text* HoleOutScoreString = nullptr;
  uint8_t sleepingCount = 0;
  bool dragMoving = false;
  platform::Rigidbody* physics = nullptr;  // the ball's, taken at start
  platform::LineRenderer* simulationLine = nullptr;
  platform::Vec3 currentPosition;
  bool resultUIactive = false;
  platform::Object* zoomBar = nullptr;
  platform::Object* sideBar = nullptr;

  void start() override;
  void on_enable() override;
  void on_disable() override;
  void update() override;
  void on_begin_drag(const platform::PointerEvent& event) override;
  void on_drag(const platform::PointerEvent& event) override;
  void on_end_drag(const platform::PointerEvent& event) override;
  // The pause: no stroke; the aim is undone as a release without power undoes it.
  void on_pointer_cancel(const platform::PointerEvent& event) override;

  void StartTally();

 private:
  platform::Routine StartEnable();
  platform::Routine ResultAnim();
  platform::Routine Ob_wait();

  // A player aims only when his turn is ready: not while his ball rolls, nor
  // after the stroke until the turn is handed on, nor once he has holed out,
  // nor while the holes change.
  bool takes_aim() const;
  void follow_ball();
  void preview();
  void after_stroke();
  void cancel_stroke();
  void set_sliders(bool on);
  void set_ring(bool on);
  void set_line(bool on);
  platform::Vec3 pointer_on_canvas(platform::Vec2 screen) const;
  platform::Vec3 stroke() const;
  // "Endtext" or "Endtext1" beside the pad.
  platform::Object* label_object() const;
  void show_label(float fade_out_delay, bool and_out);

  double roll_time_ = 0;
  std::optional<int> holder_;  // the pointer holding the pad
};

}  // namespace games::golf
