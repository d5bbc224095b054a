#pragma once
// The course state: the checkpoint keys a lap must pass in order, each kart's
// progress in its lap, whether the race is decided, and every frame the
// catch-up forces that push the kart behind harder than the kart ahead.

#include <string>
#include <vector>

#include "platform/core/component.hpp"

namespace platform {
class Object;
}

namespace games::racing {

class cart3DCPU;
struct Standing;

class couse1 : public platform::Component {
  COMPONENT_CLASS(couse1)
 public:
  bool goal = false;
  std::vector<char16_t> GOALKEY;
  std::u16string GOALSTRING;   // "raceCarGreen" in this lap
  std::u16string GOALSTRING1;  // "raceCarGreen1" in this lap
  float Speed1 = -210;  // the kart steered from "Canvas3D1"
  float Speed2 = -210;  // the kart steered from "Canvas3D0"
  platform::Object* CPU = nullptr;
  cart3DCPU* scrpt = nullptr;
  float cnt = 0;

  void start() override;
  void update() override;

  // The progress of a kart by its object name; null for anything else.
  std::u16string* progress_of(const std::string& kart);
  Standing standing() const;
};

}  // namespace games::racing
