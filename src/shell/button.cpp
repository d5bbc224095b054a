#include "shell/button.hpp"

#include "platform/core/engine.hpp"

namespace shell {

// An unknown name is logged by the engine, which stays in the current scene.
void button::on_pointer_down(const platform::PointerEvent&) { platform::engine().load_scene(GameName); }

}  // namespace shell
