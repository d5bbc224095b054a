#pragma once
// Holder beside the kart scene's pause button: two images and two sounds that
// the pause switches off. Once the pause ends they come back as they were.

#include <vector>

#include "platform/core/component.hpp"

namespace platform {
class AudioSource;
class Image;
}  // namespace platform

namespace shell {

class variable_get : public platform::Component {
  COMPONENT_CLASS(variable_get)
 public:
  std::vector<platform::Image*> Img;          // elements 0 and 1 used
  std::vector<platform::AudioSource*> aud;    // elements 0 and 1 used

  // Images 0 and 1 stop taking taps, sounds 0 and 1 stop.
  void silence();
  // What silence() switched off is back on: at the resume, and in any frame once
  // variable::TIMESTOP is clear again.
  void restore();
  void update() override;

 private:
  std::vector<platform::Image*> blinded_;
  std::vector<platform::AudioSource*> stopped_;
};

}  // namespace shell
