#pragma once
// A target button: placed on a cell with a kind by the sequencer, it reads a
// tap or a horizontal swipe, judges it, and clears itself after a right answer.

#include <array>
#include <string>

#include "games/reflexes/rules.hpp"
#include "platform/core/component.hpp"
#include "platform/core/math.hpp"
#include "platform/ui/pointer_events.hpp"
#include "platform/ui/sprite.hpp"

namespace platform {
class AudioSource;
class Image;
class Object;
class RectTransform;
struct AudioClip;
}  // namespace platform

namespace games::reflexes {

class ReflexesButton : public platform::Component,
                       public platform::PointerDownHandler,
                       public platform::PointerUpHandler,
                       public platform::DragHandler,
                       public platform::EndDragHandler,
                       public platform::FreezableControl {
  COMPONENT_CLASS(ReflexesButton)
 public:
  platform::Vec2 TochStartPos;
  std::string A;   // the answer read from the gesture
  std::string _A;  // the answer the target expects
  bool rayCas = false;
  platform::Image* sprite = nullptr;  // taking no pointer hits means cleared
  platform::Object* Allow = nullptr;  // the arrow of arrow targets
  platform::RectTransform* rect = nullptr;
  platform::AudioSource* audioPlayer = nullptr;
  std::array<const platform::AudioClip*, 2> AudClip{};  // right, wrong
  // The face of each kind.
  std::array<platform::SpriteRef, kKindCount> faces{};

  // Places the button on Pos with the kind's face and arrow; X 0 also arms it.
  void Active(int X, platform::Vec2 Pos, int num);
  bool cleared() const;

  void on_pointer_down(const platform::PointerEvent& event) override;
  void on_drag(const platform::PointerEvent& event) override;
  void on_pointer_up(const platform::PointerEvent& event) override;
  void on_end_drag(const platform::PointerEvent& event) override;
  // The gesture read so far is dropped, so it cannot answer after the resume.
  void on_pointer_cancel(const platform::PointerEvent&) override { A.clear(); }

  platform::Routine Anim();
  platform::Routine _Anim();

 private:
  bool on_board1() const;
  void grow(float by);
};

}  // namespace games::reflexes
