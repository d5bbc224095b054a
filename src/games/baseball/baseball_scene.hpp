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

// Tuning of the field shared with the physics fixtures.
namespace field {
constexpr float kGravity = 70;          // downward, world units per second squared
constexpr float kPlayersScale = 55.2f;  // the sides' common parent
constexpr float kPlayersYaw = 20;
constexpr float kPlayersX = 67.2f, kPlayersZ = -35.1f;
constexpr float kRoteScale = 0.15f;  // across the arm and the bat; along the bat 1
constexpr float kBallDiameter = 3;
}  // namespace field

}  // namespace games::baseball
