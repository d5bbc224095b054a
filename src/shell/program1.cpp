/*
 * Sets the local height to BANGOU before raising it, so the last height is 199 while the count
 * ends at 200.
 */
#include "shell/program1.hpp"

#include "platform/core/log.hpp"
#include "platform/core/object.hpp"

namespace shell {

void program1::start() { platform::log_info("ハロー"); }

void program1::update() {
  if (BANGOU >= 200) return;
  platform::Vec3 p = transform().local_position();
  transform().set_local_position({p.x, static_cast<float>(BANGOU), p.z});
  ++BANGOU;
  platform::log_info(BANGOU);
}

}  // namespace shell
