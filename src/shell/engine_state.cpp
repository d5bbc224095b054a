// The engine values the games' tests inspect by name: the time scale and the
// target frame rate.

#include <string>

#include "platform/core/engine.hpp"
#include "platform/core/state_registry.hpp"

namespace shell {
namespace {

template <class Read>
std::string engine_value(Read read) {
  platform::Engine* e = platform::Engine::current();
  return e ? platform::state_text(read(*e)) : "";
}

const platform::StateRegistration kTimeScale("Time.timeScale", [] {
  return engine_value([](platform::Engine& e) { return e.time().time_scale; });
});
const platform::StateRegistration kFrameRate("Application.targetFrameRate", [] {
  return engine_value([](platform::Engine& e) { return e.time().target_frame_rate; });
});

}  // namespace
}  // namespace shell
