#pragma once
// A star of the review prompt ("1" to "5"): lights the run of stars up to it
// and arms "Done" with the count.

#include "platform/core/component.hpp"
#include "platform/ui/color.hpp"
#include "platform/ui/pointer_events.hpp"

namespace shell {

class starToch : public platform::Component, public platform::PointerDownHandler {
  COMPONENT_CLASS(starToch)
 public:
  static constexpr platform::Color kLit{0, 0, 1, 1};
  static constexpr platform::Color kUnlit{1, 1, 1, 1};

  void on_pointer_down(const platform::PointerEvent& event) override;
};

}  // namespace shell
