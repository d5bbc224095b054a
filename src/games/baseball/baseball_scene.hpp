#pragma once
// Builds either baseball scene: the field with its zones, the ball and its
// judge, the two sides, cameras, canvases, sticks, the start menu, the pause
// menu and the tutorial's objects; the versus-computer scene adds the
// computer side, the record board and the name entry.

namespace platform {
class Scene;
}

namespace games::baseball {

enum class Mode { two_players, versus_computer };

void build_baseball_scene(platform::Scene& scene, Mode mode);

}  // namespace games::baseball
