// The two-player scene "Baseball"; the tutorial ends by loading it as "BaseBall".

#include "games/baseball/baseball_scene.hpp"
#include "games/baseball/counters.hpp"
#include "platform/core/scene_registry.hpp"

namespace games::baseball {
namespace {
void build_two_players(platform::Scene& scene) { build_baseball_scene(scene, Mode::two_players); }
}  // namespace

REGISTER_SCENE(kTwoPlayerScene, build_two_players);
REGISTER_SCENE(kTwoPlayerSceneAfterTutorial, build_two_players);

}  // namespace games::baseball
