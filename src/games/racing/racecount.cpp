/*
 * Runs one canvas's way from the course overview to the open accelerator as a timed coroutine. On
 * the first course RaceStart launches StartGame after a menu tap; on later courses start()
 * launches StartGame1. Both first normalize the shared laps and course, then show the overview,
 * zoom to the kart, count down and end through finish. The canvas name decides which half is laid
 * out and which one plays sound.
 */
#include "games/racing/racecount.hpp"

#include "games/racing/camera3d.hpp"
#include "games/racing/handl3d.hpp"
#include "games/racing/race_names.hpp"
#include "games/racing/rules.hpp"
#include "platform/audio/audio_source.hpp"
#include "platform/core/engine.hpp"
#include "platform/core/object.hpp"
#include "platform/render/camera.hpp"
#include "platform/ui/text.hpp"
#include "shell/ui_kit.hpp"
#include "shell/variable.hpp"

namespace games::racing {

using namespace platform;
using shell::variable;

namespace {
constexpr Vec3 kOverview{45, 10, -65};
constexpr Vec3 kAtTheKart{40, -1, 41.25f};
}  // namespace

void racecount::start() {
  // The layout is written for a screen 1920 high: at 960 the scale is 0.5, and an offset of 300
  // becomes 150.
  scaleChange = static_cast<float>(engine().screen().height) / 1920.0f;
  Txt = object().get_component<Text>();
  // The excluded names wait for RaceStart; starting here as well would run a sequence before a
  // mode is chosen.
  const std::string& running = scene().name();
  if (running != kRetiredCourse && running != kFirstCourse) start_routine("StartGame1", StartGame1());
}

void racecount::RaceStart() { start_routine("StartGame", StartGame()); }

Object* racecount::canvas() const { return object().parent(); }

Object* racecount::element(const char* name) const { return canvas() ? canvas()->find_child(name) : nullptr; }

void racecount::set_follow_camera(bool on) {
  if (!ca) return;
  if (auto* follow = ca->object().get_component<camera3D>()) follow->set_enabled(on);
}

void racecount::frame_first_course() {
  if (!ca || !canvas()) return;
  ca->orthographic_size = 35;
  const float s = scaleChange;
  const std::string& name = canvas()->name();
  // Player 2's half is the point mirror of player 1's.
  float m;
  // The result text has a different name on each canvas, so it is picked together with the mirror
  // sign.
  const char* result;
  if (name == kCanvas0) {
    m = 1;
    result = "Text 1";
  } else if (name == kCanvas1) {
    m = -1;
    result = "Text2";
  } else {
    return;
  }
  ca->transform().set_position(kOverview);
  auto place = [this](const char* element_name, Vec3 at) {
    if (Object* o = element(element_name)) o->transform().set_local_position(at);
  };
  // With scale 1, player 1's text lands at (-150, 17) and player 2's at (150, -17).
  place("startPosText", {-150 * s * m, 17 * s * m, 0});
  place("Text", {-80 * s * m, 80 * s * m, 0});
  place(result, {0, 80 * s * m, 0});
  // Flat on the canvas: a depth there would only take the wheel out of the drawn range.
  place("handl", {300 * s * m, -300 * s * m, 0});
  // Called after the wheel has been placed, so that posini runs with the new position.
  if (Object* wheel = element("handl"))
    if (auto* h = wheel->get_component<handl3D>()) h->posini();
}

void racecount::zoom_to_kart(float size) {
  if (ca) {
    ca->transform().set_position(kAtTheKart);
    ca->orthographic_size = size;
  }
  // Switched on after the camera has been put at the kart, so following begins from there.
  set_follow_camera(true);
}

void racecount::show(const char* text) {
  // Through a temporary: GCC 12 at -O3 misreads assigning a literal as an overlapping copy.
  if (Txt) Txt->text = std::string(text);
}

void racecount::play(const AudioClip* clip) {
  // Both canvases count down at the same time; one of them plays, so the clips do not double.
  if (!canvas() || canvas()->name() != kCanvas0) return;
  auto* aud = object().get_component<AudioSource>();
  if (!aud) return;
  aud->clip = clip;
  aud->play();
}

// The name must be the one passed to start_routine. It is called last, since it stops the routine
// it is called from.
void racecount::finish(const char* routine) {
  set_enabled(false);
  show("");
  stop_routine(routine);
}

Routine racecount::StartGame() {
  set_follow_camera(false);
  // race_laps would turn the tutorial's 20 into 2 laps, so that value is kept out of it.
  if (variable::MatchPoint != kTutorial) variable::MatchPoint = race_laps(variable::MatchPoint);
  variable::CouseNo = race_course(variable::CouseNo);
  if (variable::CouseNo == 1) frame_first_course();
  if (variable::MatchPoint == kTutorial) {
    co_await tutorial();
    // No finish here: the tutorial stops "StartGame" itself after asking for the scene reload.
    co_return;
  }
  shell::slide_out(element("startPosText"));
  // The waits add up to 12.5 s before "Go": 6 + 2 for the overview and image, then three counts of
  // 1.5.
  co_await wait_seconds(6);
  shell::slide_in(image);
  co_await wait_seconds(2);
  shell::slide_out(image);
  zoom_to_kart(3.8f);
  shell::slide_in(&object());
  play(count);
  show("3");
  co_await wait_seconds(1.5);
  play(count);
  show("2");
  co_await wait_seconds(1.5);
  play(count);
  show("1");
  co_await wait_seconds(1.5);
  play(Gosight);
  // Static, so whichever canvas gets here first opens the accelerator for both.
  handl3D::Acsel = true;
  show("Go");
  co_await wait_seconds(1.5);
  finish("StartGame");
}

Routine racecount::StartGame1() {
  // No tutorial exception here: a leftover 20 or 21 becomes a race of 2 laps.
  variable::MatchPoint = race_laps(variable::MatchPoint);
  variable::CouseNo = race_course(variable::CouseNo);
  const std::string& running = scene().name();
  if (ca) ca->orthographic_size = running == "cart3Dpart2" || running == "cart3Dpart3" ? 45 : 36;
  // The accelerator opens after 11.5 s here: 2 + 3 + 2, then three counts of 1.5.
  co_await wait_seconds(2);
  shell::slide_out(element("startPosText"));
  co_await wait_seconds(3);
  shell::slide_in(image);
  co_await wait_seconds(2);
  shell::slide_out(image);
  zoom_to_kart(4.2f);
  shell::slide_in(&object());
  show("3");
  co_await wait_seconds(1.5);
  show("2");
  co_await wait_seconds(1.5);
  show("1");
  co_await wait_seconds(1.5);
  handl3D::Acsel = true;
  show("Go");
  co_await wait_seconds(1.5);
  finish("StartGame1");
}

}  // namespace games::racing
