#pragma once
// The two jointed figures drawn from capsules, boxes and spheres: every
// joint is an object of its own with its limb as a child mesh, so turning
// a joint swings what hangs below it. Limbs hang straight down at rest.

#include <vector>

namespace platform {
class Object;
class Transform;
}  // namespace platform

namespace games::figures {

class Human_walk1;

// The runner, facing +z around its centre, feet 11 below it: returns its eight
// posed parts (0 and 1 the legs, 2 their carrier, 3 the body, 4 and 5 the
// arms, 6 and 7 the knees of legs 0 and 1).
std::vector<platform::Transform*> build_runner_rig(platform::Object& runner);

// The human figure under `figure`, which stands at the hips: facing its -x,
// the joints of one side toward -z and of the other side toward +z. Sets the
// twelve joints of `walk`.
void build_human_rig(platform::Object& figure, Human_walk1& walk);

}  // namespace games::figures
