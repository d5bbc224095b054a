/*
 * Turns a drag on the pad into one stroke and follows the ball until the turn passes on. The
 * pointer handlers store aim and power and move sw to kAiming, then kReleased; update() gives the
 * push, sets kUnderWay and waits for the ball to lie still. after_stroke() then tallies a hole-out
 * or hands the turn to GameMaster, and kHandedOn becomes kReady once the body sleeps. An
 * out-of-bounds ball goes through Ob_wait() instead, which hands on itself. Strokes, hole-out
 * flags, par and totals are GameMaster's static fields, shared by both pads.
 */
#include "games/golf/houkou.hpp"

#include <string>

#include "games/golf/game_master.hpp"
#include "games/golf/golf_camera.hpp"
#include "games/golf/mini_golf_rules.hpp"
#include "platform/core/engine.hpp"
#include "platform/core/object.hpp"
#include "platform/core/time.hpp"
#include "platform/physics3d/physics_world_3d.hpp"
#include "platform/physics3d/rigidbody.hpp"
#include "platform/render/camera.hpp"
#include "platform/render/line_renderer.hpp"
#include "platform/tween/ui_animation.hpp"
#include "platform/ui/image.hpp"
#include "platform/ui/rect_transform.hpp"
#include "platform/ui/screen_space.hpp"
#include "platform/ui/text.hpp"
#include "shell/ui_kit.hpp"

namespace games::golf {

using namespace platform;

namespace {
constexpr int kPreviewSteps = 30;
constexpr float kShotAngularDrag = 2;
// Damps spin almost at once, against the 2 of a stroke; preview(), cancel_stroke() and Ob_wait()
// put it back.
constexpr float kRestAngularDrag = 200;
}  // namespace

void houkou::start() {
  rect = object().get_component<RectTransform>();
  physics = ball ? ball->get_component<Rigidbody>() : nullptr;
  StartPosition = transform().local_position();
  radius = kPadRadius;
  start_routine("StartEnable", StartEnable());
}

Routine houkou::StartEnable() {
  co_await wait_frames(1);
  follow_ball();
}

void houkou::on_enable() { set_sliders(true); }

// A pad hidden under a finger hears no release: the next press takes it.
void houkou::on_disable() { holder_.reset(); }

void houkou::set_sliders(bool on) {
  if (zoomBar) zoomBar->set_active(on);
  if (sideBar) sideBar->set_active(on);
}

void houkou::set_ring(bool on) {
  if (TochClubImageRadius) TochClubImageRadius->set_enabled(on);
}

void houkou::set_line(bool on) {
  if (simulationLine) simulationLine->set_enabled(on);
}

// Puts the pad where the camera sees the ball.
void houkou::follow_ball() {
  Camera* camera = cam ? cam->get_component<Camera>() : nullptr;
  auto* parent = transform().parent() ? transform().parent()->object().get_component<RectTransform>() : nullptr;
  if (!camera || !ball || !parent) return;
  Vec3 seen = camera->world_to_screen_point(ball->transform().position());
  // Without a point on the canvas the pad stays where it is.
  if (auto local = screen_to_local(*parent, seen.xy())) transform().set_local_position({*local, 0});
}

Vec3 houkou::pointer_on_canvas(Vec2 screen) const {
  auto* parent = transform().parent() ? transform().parent()->object().get_component<RectTransform>() : nullptr;
  if (!parent) return {screen, 0};
  return {screen_to_local(*parent, screen).value_or(Vec2{}), 0};
}

bool houkou::takes_aim() const {
  // A ball out of play (its gravity off while the holes change) takes no stroke.
  if (bollMoveing || GameMaster::End(ThisPlayerNo) || !physics || !physics->use_gravity()) return false;
  return sw == kCreated || sw == kReady || sw == kAiming;
}

Vec3 houkou::stroke() const { return stroke_impulse(AdFoce, kyori); }

void houkou::on_begin_drag(const PointerEvent& event) {
  // The finger that holds the pad owns it until it lets go.
  if (holder_) return;
  holder_ = event.pointer_id;
  if (!takes_aim() || !ball || !physics) return;
  set_sliders(false);
  // Both cancel_stroke() and Ob_wait() put the ball back here, so it must be taken before the
  // stroke moves it.
  ballBeginPos = ball->transform().position();
  StartPosition = transform().local_position();
  if (simulationLine) simulationLine->points.clear();
  currentPosition = physics->transform().position();
}

void houkou::on_drag(const PointerEvent& event) {
  if (holder_ != event.pointer_id || !takes_aim() || !ball || !cube) return;
  dragMoving = true;
  ball->transform().set_euler_angles({0, 0, 0});
  TochPosition = pointer_on_canvas(event.position);
  set_line(true);
  sw = kAiming;
  Vec2 rest = StartPosition.xy(), touch = TochPosition.xy();
  transform().set_local_position({pad_position(rest, touch), StartPosition.z});
  degree = aim_degree(GameMaster::NowPlayerNo, rest, touch);
  // The camera's yaw is added so that the pull is read as the player sees it on his screen,
  // whichever way his camera faces.
  float camera_yaw = cam ? cam->transform().euler_angles().y : 0;
  ball->transform().set_euler_angles({0, degree + camera_yaw, 0});
  // As a child of the ball the cube turns with it, so 5 behind it in local space makes ball minus
  // cube the aim direction. At yaw 0 and unit scale that is (0, 0, 5), times 3.5 gives (0, 0,
  // 17.5), and AdFoce becomes (0, 17.5): world x and z, no height.
  cube->transform().set_local_position({0, 0, -5});
  Vec3 forward = (ball->transform().position() - cube->transform().position()) * 3.5f;
  AdFoce = {forward.x, forward.z};
  if (auto power = pull_power(rest, touch)) {
    kyori = *power;
    set_ring(false);
  } else {
    // Zero power marks a pull that plays no stroke: on_end_drag() cancels on it, and with
    // dragMoving off update() draws no flight.
    kyori = 0;
    dragMoving = false;
    set_ring(true);
  }
}

void houkou::on_end_drag(const PointerEvent& event) {
  if (holder_ != event.pointer_id) return;
  holder_.reset();
  if (sw != kAiming || !physics) return;
  if (bollMoveing || kyori <= 0) {
    // sw stays kAiming, which takes_aim() accepts, so the player can pull again; no stroke has
    // been counted yet.
    cancel_stroke();
    return;
  }
  physics->set_angular_drag(kShotAngularDrag);
  int& strokes = GameMaster::ShotNum(GameMaster::NowPlayerNo);
  ++strokes;
  if (shot) shot->text = "Shot : " + std::to_string(strokes);
  set_ring(false);
  set_line(false);
  transform().set_local_position(StartPosition);
  // The push itself is left to update(), which reads AdFoce and kyori through stroke(); both must
  // keep their values until then.
  sw = kReleased;
}

void houkou::on_pointer_cancel(const PointerEvent& event) {
  // A cancelled press ends as a release would: the pad is free for the next finger.
  if (holder_ != event.pointer_id) return;
  holder_.reset();
  if (sw != kAiming || !physics) return;
  kyori = 0;
  dragMoving = false;
  set_ring(true);
  cancel_stroke();
}

// Undoes what aiming did to the ball, its turn and drag included, and brings the pad and sliders
// back. The callers have checked physics, which is used here without a test.
void houkou::cancel_stroke() {
  set_sliders(true);
  physics->set_angular_drag(kRestAngularDrag);
  set_line(false);
  physics->transform().set_position(currentPosition);
  physics->set_velocity({});
  physics->transform().set_euler_angles({0, 0, 0});
  if (ball) ball->transform().set_position(ballBeginPos);
  transform().set_local_position(StartPosition);
}

// The flight of the stroke as aimed, from a copy of the world stepped by hand:
// nothing of the game moves, holes out or counts.
void houkou::preview() {
  set_line(true);
  // The copy must roll with the drag of a real stroke, or the drawn line would differ from the
  // shot; the rest value returns right after.
  physics->set_angular_drag(kShotAngularDrag);
  // One preview for each frame with a new drag event: on_drag() sets the flag again.
  dragMoving = false;
  std::vector<Vec3> path;
  if (auto* world = engine().module<PhysicsWorld3D>())
    path = world->preview_path(*physics, kPreviewSteps, stroke(), ForceMode::impulse);
  physics->set_angular_drag(kRestAngularDrag);
  if (simulationLine) simulationLine->points = std::move(path);
}

void houkou::update() {
  if (!physics) return;
  if (CamY_CamZoom_DragActice) follow_ball();
  if (bollMoveing && cam)
    if (auto* golf_camera = cam->get_component<GolfCamera>()) golf_camera->CameraMove();
  // Started ahead of the state checks below, so that a ball found at rest in this same frame
  // already sees Ob_wait running and is not handed on twice.
  if (OB) {
    OB = false;
    start_routine("Ob_wait", Ob_wait());
  }
  if (physics->is_sleeping()) {
    // The count starts over at kStillFrames, which keeps it far inside its uint8_t.
    if (++sleepingCount == kStillFrames) {
      sleepingCount = 0;
      bollMoveing = false;
    }
  }
  if (sw == kUnderWay && bollMoveing) {
    roll_time_ += engine().time().frame_delta;
    // Sleep alone does not end the stroke; the still-frame count above has to run out first.
    if (roll_time_ > kMaxRollSeconds) physics->sleep();
  }

  if (sw == kUnderWay && !bollMoveing) {
    // The out-of-bounds wait hands the turn on itself.
    if (!routine_running("Ob_wait")) after_stroke();
  } else if (physics->is_sleeping() && sw == kHandedOn) {
    set_ring(true);
    sw = kReady;
  } else if (sw == kAiming && dragMoving) {
    preview();
  } else if (sw == kReleased) {
    // after_stroke() takes an empty text as "hole-out not announced yet", so the last caption must
    // go before the new stroke.
    if (HoleOutScoreString) HoleOutScoreString->text.clear();
    // Set before kUnderWay, since kUnderWay with this flag off means the ball has stopped.
    bollMoveing = true;
    roll_time_ = 0;
    physics->add_force(stroke(), ForceMode::impulse);
    sw = kUnderWay;
  }
}

// Runs once a frame from the ball's stop until the hand-over. timeA gains one fixed step per call,
// so the pause until it passes 1 is counted in frames, not in real time.
void houkou::after_stroke() {
  bool nobody_out = !GameMaster::Player1end && !GameMaster::Player2end;
  if (timeA == 0 && nobody_out) shell::slide_in(changePlayerUI);
  timeA += static_cast<float>(Time::kFixedDelta);
  bool empty = !HoleOutScoreString || HoleOutScoreString->text.empty();
  // Once per hole-out, even when the strokes are beyond the caption table.
  if (GameMaster::End(ThisPlayerNo) && empty && !resultUIactive) {
    // The negative start lengthens the pause, and resultUIactive holds the hand-over back until
    // the tally ends, however long it takes.
    timeA = -2;
    if (HoleOutScoreString)
      HoleOutScoreString->text = hole_out_caption(GameMaster::ShotNum(ThisPlayerNo), GameMaster::parshotNum);
    StartTally();
  }
  if (timeA > 1 && !resultUIactive) {
    timeA = 0;
    auto* master = canvs ? canvs->get_component<GameMaster>() : nullptr;
    bool hole_change = master && master->ChangePlayer(ThisPlayerNo);
    if (hole_change) {
      // After a hole change the pad is ready at once; otherwise kHandedOn waits in update() for
      // the body to sleep.
      sw = kReady;
    } else {
      if (nobody_out) shell::slide_out(changePlayerUI);
      sw = kHandedOn;
    }
  }
}

Object* houkou::label_object() const {
  Object* parent = transform().parent() ? &transform().parent()->object() : nullptr;
  return parent ? parent->find_child(ThisPlayerNo == 2 ? "Endtext1" : "Endtext") : nullptr;
}

void houkou::show_label(float fade_out_delay, bool and_out) {
  Object* label = label_object();
  if (auto* anim = label ? label->get_component<UiAnimation>() : nullptr) anim->fade_out_delay = fade_out_delay;
  shell::slide_in(label);
  if (and_out) shell::slide_out(label);
}

void houkou::StartTally() {
  resultUIactive = true;
  show_label(1.5f, true);
  start_routine("ResultAnim", ResultAnim());
}

Routine houkou::ResultAnim() {
  int player = ThisPlayerNo;
  // A reference into GameMaster, so each step below changes the running total itself.
  int& total = GameMaster::Score(player);
  auto caption = [&] {
    if (HoleOutScoreString) HoleOutScoreString->text = "score : " + std::to_string(total);
  };
  co_await wait_seconds(2);
  show_label(1.5f, false);
  caption();
  co_await wait_seconds(1);
  // Counts the total by one each half second: 5 strokes on par 3 give d = 2, so a total of 4 shows
  // 5, then 6. With 2 strokes d is -1 and it drops by one; on par the loop does not run.
  int d = GameMaster::ShotNum(player) - GameMaster::parshotNum;
  int step = d > 0 ? 1 : -1;
  for (int i = 0; i < (d > 0 ? d : -d); ++i) {
    total += step;
    caption();
    co_await wait_seconds(0.5);
  }
  co_await wait_seconds(1);
  if (Object* label = label_object()) {
    if (auto* anim = label->get_component<UiAnimation>()) anim->fade_out_delay = 0;
    shell::slide_out(label);
  }
  co_await wait_seconds(0.5);
  // With both players out nobody is next, so the change banner is left out.
  if (GameMaster::End(player == 1 ? 2 : 1)) {
    resultUIactive = false;
    co_return;
  }
  shell::slide_in(changePlayerUI);
  co_await wait_seconds(1);
  shell::slide_out(changePlayerUI);
  resultUIactive = false;
  // The next after_stroke() adds its step, passes 1 and hands the turn on without a further pause.
  timeA = 1;
  co_await wait_seconds(1);
}

Routine houkou::Ob_wait() {
  if (HoleOutScoreString) HoleOutScoreString->text = "OB";
  show_label(1.5f, true);
  co_await wait_seconds(2);
  shell::slide_in(changePlayerUI);
  co_await wait_seconds(1);
  if (auto* master = canvs ? canvs->get_component<GameMaster>() : nullptr) master->ChangePlayer(ThisPlayerNo);
  shell::slide_out(changePlayerUI);
  sw = kReady;
  physics->set_angular_drag(kRestAngularDrag);
  // The ball returns to where this stroke began; the stroke stays counted, as on_end_drag() added
  // it at release.
  if (ball) ball->transform().set_position(ballBeginPos);
  physics->set_velocity({});
  co_await wait_seconds(1);
  set_ring(true);
  stop_routine("Ob_wait");
}

}  // namespace games::golf
