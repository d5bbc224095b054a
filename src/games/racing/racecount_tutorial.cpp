// The steering tutorial of the first course: the course from above, the zoom
// to the kart, the wheel and its button, a full demonstration turn, then a
// reload of the first course so that its menu comes back. No kart is driven.

#include "games/racing/race_names.hpp"
#include "games/racing/racecount.hpp"
#include "games/racing/rules.hpp"
#include "platform/core/engine.hpp"
#include "platform/core/object.hpp"
#include "platform/tween/ui_animation.hpp"
#include "platform/ui/image.hpp"
#include "platform/ui/rect_transform.hpp"
#include "platform/ui/text.hpp"
#include "shell/langini.hpp"
#include "shell/localized.hpp"
#include "shell/ui_kit.hpp"
#include "shell/variable.hpp"

namespace games::racing {

using namespace platform;
using shell::Localized;

namespace {

// The texts keep one language order in all constants, since a single language number selects from
// each of them. A new text must follow the same order.
constexpr Localized kTitle{"tutorial", "チュートリアル", "tutorial", "tutorial", "자습서"};
constexpr Localized kCourse1{"Let's check the course", "コースを確認してみましょう", "Periksa sirkuit balapan", "查看地图",
                             "코스를 확인하자"};
constexpr Localized kCourse2{"The position indicated by the arrow is the start position", "矢印がスタートです",
                             "Periksa posisi awal", "箭头是起点", "화살표의 위치가 시작점입니다"};
constexpr Localized kWheel1{"Tap the handle", "ハンドルをタップします", "Ketuk pegangannya", "点击手柄",
                            "핸들 형 컨트롤러로 조작합니다"};
constexpr Localized kWheel2{"(Tap the purple button)", "(紫のボタンをタップ)", "(tombol ungu)", "(点击紫色按钮)",
                            "(보라색 버튼)"};
constexpr Localized kDrag1{"When you drag and rotate", "ドラッグし回転させると", "Saat Anda menarik dan memutar pegangan",
                           "当您拖动和旋转时", "회전 시키면"};
constexpr Localized kDrag2{"You can control the direction of travel of the car", "車の進行方向をコントロールできます",
                           "Anda dapat mengontrol arah perjalanan mobil", "您可以控制行进方向",
                           "자동차의 진행 방향을 제어 할 수 있습니다"};
constexpr Localized kClosing{"Let's control well and aim for 1st place", "うまくコントロールし\n1位を目指しましょう",
                             "Kontrol dengan baik dan bidik posisi 1", "让我们开始游戏", "게임을 시작하자"};

}  // namespace

// One message takes about 4.5 s: 3 s from the start of the slide in, then 1.5 s for the slide out
// before the caller goes on. F is taken by value because the coroutine must own its text across
// the waits.
Routine racecount::Message(Object* A, int B, Text* C, std::string F) {
  bool with_children = B == 1;
  if (A) shell::slide_in(A, with_children);
  // Without a text component the waits still run, so the tutorial keeps its timing.
  if (C) C->text = std::move(F);
  co_await wait_seconds(3);
  if (A) shell::slide_out(A, with_children);
  co_await wait_seconds(1.5);
  co_await wait_frames(1);
}

Routine racecount::HandlButtonTnmetu(Image* hadlImage) {
  // Odd steps show the image and even ones hide it: off, on, off, on, off, at 0.3 s each, 1.5 s in
  // all.
  for (int i = 0; i < 5; ++i) {
    if (hadlImage) hadlImage->set_enabled(i % 2 == 1);
    co_await wait_seconds(0.3);
  }
  // The loop ends on a hidden image, so it is shown again here.
  if (hadlImage) hadlImage->set_enabled(true);
  co_await wait_seconds(1);
  co_await wait_frames(1);
}

Routine racecount::HandleSpin(RectTransform* handl, Object*, std::array<Object*, 2> car) {
  // The conditional yields a temporary string, and binding it to the reference keeps it alive for
  // the whole routine.
  const std::string& name = canvas() ? canvas()->name() : std::string();
  // Each canvas turns its own kart; on another canvas name the demonstration is skipped.
  Object* kart = name == kCanvas0 ? car[0] : name == kCanvas1 ? car[1] : nullptr;
  if (kart) {
    // One degree per frame, so 360 steps bring the kart back to its first heading. The length
    // depends on the frame rate: 6 s at 60 frames per second.
    for (int step = 0; step < 360; ++step) {
      // Frames paused do not count toward the turn.
      while (shell::variable::TIMESTOP) co_await wait_frames(1);
      if (kart) {
        Vec3 e = kart->transform().local_euler_angles();
        // The kart's yaw falls while the wheel's angle rises, both by 1 degree a step, so they
        // stay in step with each other.
        kart->transform().set_local_euler_angles({e.x, e.y - 1, e.z});
      }
      if (handl) {
        Vec3 e = handl->transform().local_euler_angles();
        handl->transform().set_local_euler_angles({0, 0, e.z + 1});
      }
      co_await wait_frames(1);
    }
  }
  co_await wait_frames(1);
}

// Awaited from StartGame, so it runs as part of that routine and stops it under that name. Missing
// elements become null and their steps are skipped, while the waits go on.
Routine racecount::tutorial() {
  Object* tutorialText = element("TutorialText");
  Text* text = tutorialText ? tutorialText->get_component<Text>() : nullptr;
  Object* wheel = element("handl");
  RectTransform* handl = wheel ? wheel->get_component<RectTransform>() : nullptr;
  Object* handlButton = wheel ? wheel->find_child("handlButton") : nullptr;
  Image* hadlImage = handlButton ? handlButton->get_component<Image>() : nullptr;
  co_await wait_seconds(0.5);
  // By name, whatever order the scene holds the karts in.
  std::array<Object*, 2> car{scene().find_any(kKart0), scene().find_any(kKart1)};
  co_await wait_seconds(0.5);

  // Read once, so all messages of one run use the same language.
  const int lang = shell::Langini::Lang;
  // Each message is awaited before the next, so two never share the text at once. The string is
  // built before Message starts and handed over by value.
  auto say = [&](const Localized& texts) {
    return Message(tutorialText, 1, text, std::string(shell::localized(texts, lang).value_or("")));
  };
  // The title stands for the whole set: a language without it gets the overview and the zoom but
  // no messages.
  const bool known = shell::localized(kTitle, lang).has_value();
  if (known) {
    co_await say(kTitle);
    co_await say(kCourse1);
    co_await say(kCourse2);
  }
  if (Object* start_text = element("startPosText")) {
    // Must be set before slide_out, which would otherwise start with the delay configured on the
    // element.
    if (auto* slide = start_text->get_component<UiAnimation>()) slide->fade_out_delay = 0;
    shell::slide_out(start_text);
  }
  shell::slide_in(image);
  co_await wait_seconds(2);
  shell::slide_out(image);
  zoom_to_kart(3.8f);
  // Nothing more can be explained without texts, so the first course reloads right after the zoom.
  if (!known) {
    engine().load_scene(kFirstCourse);
    stop_routine("StartGame");
    co_return;
  }
  co_await say(kWheel1);
  co_await say(kWheel2);
  co_await HandlButtonTnmetu(hadlImage);
  co_await say(kDrag1);
  co_await say(kDrag2);
  // Changes the shared value from 20 to 21 for the turn. It outlives the reload; race_laps reads
  // it as 2 if a course is then chosen without a mode.
  shell::variable::MatchPoint = kTutorialSpin;
  co_await HandleSpin(handl, handlButton, car);
  co_await say(kClosing);
  engine().load_scene(kFirstCourse);
  // Comes after the load request, because stopping the routine ends the sequence this code runs
  // in.
  stop_routine("StartGame");
}

}  // namespace games::racing
