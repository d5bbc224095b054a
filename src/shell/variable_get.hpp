#pragma once
// Holder beside the kart scene's pause button: two images and two sounds that
// the pause switches off. Nothing turns them back on.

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
};

}  // namespace shell
