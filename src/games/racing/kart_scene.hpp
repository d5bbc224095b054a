#pragma once
// Builds any of the five kart scenes around its course: the karts, the
// computer's marker, both players' cameras and half-screen canvases with
// their wheels and start sequences, the pause menu, and on the first course
// its mode and course menu.

#include "games/racing/course.hpp"

namespace platform {
class Scene;
}

namespace games::racing {

enum class Chain {
  first,   // the menu starts the race; the next-race button leads on
  middle,  // starts by itself; the next-race button leads on
  last,    // starts by itself; the chain ends here
};

void build_kart_scene(platform::Scene& scene, const CourseData& course, Chain chain);

}  // namespace games::racing
