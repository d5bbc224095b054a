#pragma once
// The start sequence of one canvas ("Canvas3D0" or "Canvas3D1"), on its
// countdown text: the course overview, the 3-2-1-Go countdown and the opening
// of the accelerator. The first course starts it from its menus (RaceStart);
// the later courses start it by themselves. With MatchPoint 20 the first
// course runs the steering tutorial instead.

#include <array>
#include <string>

#include "platform/core/component.hpp"

namespace platform {
class AudioClip;
class Camera;
class Image;
class Object;
class RectTransform;
class Text;
}  // namespace platform

namespace games::racing {

class racecount : public platform::Component {
  COMPONENT_CLASS(racecount)
 public:
  platform::Text* Txt = nullptr;
  platform::Camera* ca = nullptr;
  platform::Object* image = nullptr;
  float scaleChange = 1;
  const platform::AudioClip* count = nullptr;
  const platform::AudioClip* Gosight = nullptr;

  void start() override;
  void RaceStart();

  platform::Routine StartGame();
  platform::Routine StartGame1();

  // The tutorial's building blocks: a message on A (moved with its children
  // when B is 1) with the text F in C; the blink of the wheel's button; the
  // demonstration turn of wheel and kart.
  platform::Routine Message(platform::Object* A, int B, platform::Text* C, std::string F);
  platform::Routine HandlButtonTnmetu(platform::Image* hadlImage);
  platform::Routine HandleSpin(platform::RectTransform* handl, platform::Object* handlButton,
                               std::array<platform::Object*, 2> car);

 private:
  platform::Object* canvas() const;
  platform::Object* element(const char* name) const;
  void set_follow_camera(bool on);
  void frame_first_course();
  void zoom_to_kart(float size);
  void show(const char* text);
  void play(const platform::AudioClip* clip);
  void finish(const char* routine);
  platform::Routine tutorial();
};

}  // namespace games::racing
