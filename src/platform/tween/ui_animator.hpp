#pragma once
// Steps every UiAnimation once per rendered frame, in the animate phase.

#include <vector>

#include "platform/core/engine_module.hpp"

namespace platform {

class UiAnimation;

class UiAnimator : public EngineModule {
 public:
  static UiAnimator* current();

  void add(UiAnimation& animation);
  void remove(UiAnimation& animation);

  void animate_phase() override;
  void component_destroying(Component& component) override;

 private:
  std::vector<UiAnimation*> animations_;
};

}  // namespace platform
