#pragma once
// One helper builds every kart course from its data: the ground, the road
// along a closed centreline with round joins, walls on both edges, triggers
// that cover the road (corner zones on the outside of the sharp turns), the
// checkpoints and the start and finish line under the course state, the
// computer's waypoints and the starting grid.

#include <vector>

#include "platform/core/math.hpp"

namespace platform {
class Object;
class Scene;
class Transform;
}  // namespace platform

namespace games::racing {

class couse1;
class golflag;

struct CourseData {
  std::vector<platform::Vec2> path;  // centreline corners (world x, z) in driving order; the loop closes
  float half_width = 3.5f;            // room for a line inside the corner zones
  int start_segment = 0;                // the line crosses the road from path[i] to path[i + 1] ...
  float start_at = 0.5f;                // ... this far along it
  std::vector<int> checkpoints;         // segments with a checkpoint at their middle, in lap order
  platform::Vec3 overview;              // the cameras before the race
  float overview_size = 36;
};

struct Course {
  platform::Object* couse = nullptr;  // the course state, its checkpoints and the line
  couse1* state = nullptr;
  golflag* line = nullptr;
  std::vector<platform::Transform*> waypoints;
  platform::Vec3 grid[2];  // "raceCarGreen" and "raceCarGreen1"
  float heading = 0;       // of both karts on the grid, degrees about y
  platform::Vec3 marker;   // the computer's marker before its first waypoint
  platform::Vec3 start;    // the middle of the line
};

// The road surface's height; karts float just above it.
inline constexpr float kRoadY = -3;
// The course's triggers (road, corners, checkpoints, the line), which only the karts' bodies need to meet.
inline constexpr int kCourseTriggerLayer = 8;

Course build_course(platform::Scene& scene, const CourseData& data);

}  // namespace games::racing
