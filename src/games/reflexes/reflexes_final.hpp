#pragma once
// The final button of a board: ten taps, the tenth ends the race for its
// player (unless the tutorial emptied it).

#include "platform/core/component.hpp"
#include "platform/core/math.hpp"
#include "platform/ui/pointer_events.hpp"

namespace platform {
class AudioSource;
class Image;
class Object;
class RectTransform;
class Text;
struct AudioClip;
}  // namespace platform

namespace games::reflexes {

class GameCon;

class ReflexesFinal : public platform::Component,
                      public platform::PointerDownHandler,
                      public platform::PointerUpHandler,
                      public platform::FreezableControl {
  COMPONENT_CLASS(ReflexesFinal)
 public:
  platform::Vec2 TochStartPos;
  bool rayCas = false;
  platform::Image* sprite = nullptr;
  platform::RectTransform* rect = nullptr;
  int cnt = 10;  // taps still needed
  platform::Text* txt = nullptr;
  int pn = 1;
  GameCon* sc = nullptr;
  platform::Object* resultTxt = nullptr;
  bool Tutorial = false;
  platform::AudioSource* audioPlayer = nullptr;
  const platform::AudioClip* AudClip = nullptr;

  // Shows it; X 0 arms it, X 3 only makes it opaque.
  void Active(int X);
  // The tutorial's push: no sound, and no result at the end.
  void tutorialButtonpush();

  void on_pointer_down(const platform::PointerEvent& event) override;
  void on_pointer_up(const platform::PointerEvent& event) override;
  // A tap counts on its release, so a cancelled press counts nothing.
  void on_pointer_cancel(const platform::PointerEvent&) override {}

  platform::Routine Anim2();
  platform::Routine Anim();

 private:
  void count_down();
  void grow(float by);
};

}  // namespace games::reflexes
