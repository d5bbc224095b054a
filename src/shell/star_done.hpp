#pragma once
// "Done" of the review prompt: sends the chosen star count as the analytics
// event "評価" and ends the prompting for good.

#include <string>

#include <nlohmann/json.hpp>

#include "platform/core/component.hpp"
#include "platform/ui/pointer_events.hpp"

namespace shell {

class starDone : public platform::Component, public platform::PointerDownHandler {
  COMPONENT_CLASS(starDone)
 public:
  std::string st;  // the chosen count, empty when none
  nlohmann::json dictionary = nlohmann::json::object();

  void on_enable() override;
  void on_pointer_down(const platform::PointerEvent& event) override;
};

}  // namespace shell
