// The scene "baseballPC": one player ("play2") against the computer ("play1").

#include "games/baseball/baseball_scene.hpp"
#include "platform/core/scene_registry.hpp"

namespace games::baseball {
namespace {
void build_versus_computer(platform::Scene& scene) { build_baseball_scene(scene, Mode::versus_computer); }
}  // namespace

REGISTER_SCENE("baseballPC", build_versus_computer);

}  // namespace games::baseball
