#pragma once
// The second ball's ground shadow trigger, the same as the first's.

#include "games/golf/shwdow_onoff.hpp"

namespace games::golf {

class wdowONOFF2 : public shwdowONOFF {
  COMPONENT_CLASS(wdowONOFF2)
};

}  // namespace games::golf
