#pragma once
// The record board of the versus-computer scene: each label shows a stored
// record by its object name. Also holds the human side's running counts,
// which add up over every game of one run.

#include "platform/core/component.hpp"

namespace games::baseball {

class HIscore : public platform::Component {
  COMPONENT_CLASS(HIscore)
 public:
  inline static int HOMERUN = 0;
  inline static int HIT = 0;
  inline static int SANSIN = 0;

  void start() override;
};

}  // namespace games::baseball
