#include "games/racing/course.hpp"

#include <algorithm>
#include <cmath>
#include <string>

#include "games/racing/art.hpp"
#include "games/racing/check_point.hpp"
#include "games/racing/cornormeshcol.hpp"
#include "games/racing/couse1.hpp"
#include "games/racing/golflag.hpp"
#include "games/racing/rules.hpp"
#include "platform/core/object.hpp"
#include "platform/core/scene.hpp"
#include "platform/physics3d/colliders.hpp"
#include "shell/scene_kit.hpp"

namespace games::racing {

using namespace platform;

namespace {

constexpr float kWallThickness = 0.6f;
constexpr float kWallHeight = 1;
constexpr float kTriggerHeight = 3;
constexpr float kCornerTurn = 60;  // degrees: a sharper turn has a corner zone on its outside
// Of the half width, outward from a sharp corner of the centreline: where its
// corner zone starts, and where the computer's line passes it.
constexpr float kCornerInside = 0.2f, kComputerWide = 0.6f;
constexpr float kArcStep = 30;     // degrees of an outer wall's bend per piece
constexpr float kGridBehind = 3, kGridApart = 1.2f, kMarkerAhead = 2;
constexpr Color kGrass{0.33f, 0.6f, 0.27f, 1};
constexpr Color kAsphalt{0.3f, 0.31f, 0.34f, 1};
constexpr Color kDash{0.92f, 0.92f, 0.88f, 1};
constexpr Color kWall[] = {{0.88f, 0.2f, 0.18f, 1}, {0.95f, 0.95f, 0.95f, 1}};
// A frictionless wall: karts slide along it.
constexpr PhysicMaterial kSlick{0.1f, 0, 0, MaterialCombine::minimum, MaterialCombine::average};

Vec3 ground(Vec2 p, float y = kRoadY) { return {p.x, y, p.y}; }
float yaw_of(Vec2 d) { return std::atan2(d.x, d.y) * kRad2Deg; }
// To the left of a heading, seen from above with z up.
Vec2 left_of(Vec2 d) { return {-d.y, d.x}; }
Vec2 turned(Vec2 v, float degrees) {
  float a = degrees * kDeg2Rad, c = std::cos(a), s = std::sin(a);
  return {v.x * c - v.y * s, v.x * s + v.y * c};
}
float cross(Vec2 a, Vec2 b) { return a.x * b.y - a.y * b.x; }

// The centreline as segments.
struct Centreline {
  std::vector<Vec2> p;
  size_t size() const { return p.size(); }
  Vec2 at(int i) const { return p[(i % static_cast<int>(p.size()) + p.size()) % p.size()]; }
  Vec2 dir(int i) const { return (at(i + 1) - at(i)).normalized(); }
  float length(int i) const { return (at(i + 1) - at(i)).length(); }
  // Signed turn at corner i, from the segment into it to the one out of it; left is positive.
  float turn(int i) const {
    Vec2 a = dir(i - 1), b = dir(i);
    return std::atan2(cross(a, b), a.x * b.x + a.y * b.y) * kRad2Deg;
  }
  float perimeter() const {
    float total = 0;
    for (size_t i = 0; i < size(); ++i) total += length(static_cast<int>(i));
    return total;
  }
  // The point at an arc length from corner 0, and the segment it lies on.
  Vec2 point_at(float s, int* segment = nullptr) const {
    float total = perimeter();
    s = std::fmod(std::fmod(s, total) + total, total);
    for (size_t i = 0; i < size(); ++i) {
      float l = length(static_cast<int>(i));
      if (s <= l || i + 1 == size()) {
        if (segment) *segment = static_cast<int>(i);
        return at(static_cast<int>(i)) + dir(static_cast<int>(i)) * std::min(s, l);
      }
      s -= l;
    }
    return p.front();
  }
  float arc_to(int segment, float fraction) const {
    float s = 0;
    for (int i = 0; i < segment; ++i) s += length(i);
    return s + length(segment) * fraction;
  }
};

// A box across or along the road between two points on the ground.
Object& block(Object& parent, const std::string& name, Vec2 a, Vec2 b, float width, float y, float height) {
  Object& o = parent.create_child(name);
  Vec2 d = b - a;
  o.transform().set_local_position(ground((a + b) * 0.5f, y));
  o.transform().set_local_euler_angles({0, yaw_of(d), 0});
  o.add_component<BoxCollider>().set_size({width, height, d.length()});
  return o;
}

Object& trigger_across(Object& parent, const std::string& name, Vec2 centre, Vec2 dir, float width) {
  Object& o = block(parent, name, centre - dir * 0.4f, centre + dir * 0.4f, width, kRoadY + kTriggerHeight / 2,
                    kTriggerHeight);
  o.get_component<BoxCollider>()->set_trigger(true);
  o.set_layer(kCourseTriggerLayer);
  return o;
}

void wall(Object& track, Vec2 a, Vec2 b, int& count) {
  Vec2 d = (b - a).normalized();
  // A little longer, so that neighbouring pieces close their joints.
  a = a - d * (kWallThickness / 2);
  b = b + d * (kWallThickness / 2);
  // The unit box scaled to the wall draws it and collides.
  Object& o = shell::mesh(track, "wall", MeshShape::box, kWall[count++ % 2],
                          ground((a + b) * 0.5f, kRoadY + kWallHeight / 2),
                          {kWallThickness, kWallHeight, (b - a).length()}, {0, yaw_of(b - a), 0});
  o.add_component<BoxCollider>().set_material(kSlick);
}

void build_walls(Object& track, const Centreline& line, float half_width) {
  const float off = half_width + kWallThickness / 2;
  const int n = static_cast<int>(line.size());
  int count = 0;
  for (float side : {1.0f, -1.0f}) {
    auto inside = [&](int i) { return side * line.turn(i) > 1; };
    auto normal = [&](int i) { return left_of(line.dir(i)) * side; };
    // Where the walls of two segments meet on the inside of a turn.
    auto miter = [&](int i) {
      Vec2 m = (normal(i - 1) + normal(i)).normalized();
      return line.at(i) + m * (off / (m.x * normal(i).x + m.y * normal(i).y));
    };
    for (int i = 0; i < n; ++i) {
      Vec2 a = inside(i) ? miter(i) : line.at(i) + normal(i) * off;
      Vec2 b = inside(i + 1) ? miter(i + 1) : line.at(i + 1) + normal(i) * off;
      wall(track, a, b, count);
      int corner = i + 1;
      if (inside(corner) || std::abs(line.turn(corner)) <= 1) continue;
      // The outer wall bends round the corner.
      float turn = line.turn(corner);
      int pieces = static_cast<int>(std::ceil(std::abs(turn) / kArcStep));
      Vec2 from = normal(i);
      for (int k = 0; k < pieces; ++k)
        wall(track, line.at(corner) + turned(from, turn * k / pieces) * off,
             line.at(corner) + turned(from, turn * (k + 1) / pieces) * off, count);
    }
  }
}

bool sharp(const Centreline& line, int corner) { return std::abs(line.turn(corner)) >= kCornerTurn; }

// Away from the inside of a corner, along the bisector of its two segments.
Vec2 outward(const Centreline& line, int corner) {
  float side = line.turn(corner) > 0 ? -1.0f : 1.0f;  // right of a left turn
  return (left_of(line.dir(corner - 1)) + left_of(line.dir(corner))).normalized() * side;
}

// A sharp bend slows a kart only on its outside, from just beyond the
// centreline's corner out to the outer wall: a kart that keeps to the inside
// drives through at the road's pace, one that runs wide pays for it.
void corner_zone(Object& track, const Centreline& line, int corner, float half_width) {
  Vec2 out = outward(line, corner);
  Vec2 from = line.at(corner) + out * (half_width * kCornerInside);
  Vec2 to = line.at(corner) + out * (half_width + kWallThickness);
  Object& zone = block(track, "cornerZone", from, to, half_width * 2, kRoadY + kTriggerHeight / 2, kTriggerHeight);
  zone.get_component<BoxCollider>()->set_trigger(true);
  zone.set_layer(kCourseTriggerLayer);
  zone.add_component<cornormeshcol>();
}

void build_road(Object& track, const Centreline& line, float half_width) {
  const int n = static_cast<int>(line.size());
  for (int i = 0; i < n; ++i) {
    Vec2 a = line.at(i), b = line.at(i + 1);
    art::road_strip(track, ground((a + b) * 0.5f), {half_width * 2, line.length(i)}, yaw_of(b - a), kAsphalt);
    art::road_disc(track, ground(a), half_width, kAsphalt);
    // The road is covered by triggers: a kart on it has the road's drag.
    Object& cover = block(track, "roadZone", a, b, half_width * 2, kRoadY + kTriggerHeight / 2, kTriggerHeight);
    cover.get_component<BoxCollider>()->set_trigger(true);
    cover.set_layer(kCourseTriggerLayer);
    Object& join = track.create_child("roadZone");
    join.transform().set_local_position(ground(a, kRoadY + kTriggerHeight / 2));
    auto& round = join.add_component<CylinderCollider>();
    round.set_radius(half_width);
    round.set_height(kTriggerHeight);
    round.set_trigger(true);
    join.set_layer(kCourseTriggerLayer);
    if (sharp(line, i)) corner_zone(track, line, i, half_width);
  }
  // The centre dashes, so that speed shows in the close view.
  constexpr float kDashEvery = 4.5f, kDashLength = 1.8f;
  float total = line.perimeter();
  for (float s = 0; s + kDashLength < total; s += kDashEvery) {
    Vec2 a = line.point_at(s), b = line.point_at(s + kDashLength);
    if ((b - a).length() < kDashLength * 0.9f) continue;  // across a corner
    art::road_strip(track, ground((a + b) * 0.5f), {0.18f, kDashLength}, yaw_of(b - a), kDash, 0.01f);
  }
}

}  // namespace

Course build_course(Scene& scene, const CourseData& data) {
  Centreline line{data.path};
  const float w = data.half_width;
  Course out;

  Vec2 low = data.path.front(), high = data.path.front();
  for (Vec2 p : data.path) {
    low = {std::min(low.x, p.x), std::min(low.y, p.y)};
    high = {std::max(high.x, p.x), std::max(high.y, p.y)};
  }
  Object& track = scene.create("track");
  shell::mesh(track, "grass", MeshShape::box, kGrass, ground((low + high) * 0.5f, kRoadY - 0.5f),
              {high.x - low.x + 120, 1, high.y - low.y + 120});
  build_road(track, line, w);
  build_walls(track, line, w);

  // The course state with its checkpoints and the line.
  Object& couse = scene.create("couse");
  out.couse = &couse;
  out.state = &couse.add_component<couse1>();
  char16_t key = u'a';
  for (int segment : data.checkpoints) {
    Vec2 mid = (line.at(segment) + line.at(segment + 1)) * 0.5f;
    Object& gate = trigger_across(couse, "checkPoint", mid, line.dir(segment), w * 2 + kWallThickness * 2);
    gate.add_component<checkPoint>().goalKey = key;
    out.state->GOALKEY.push_back(key++);
  }
  Vec2 dir = line.dir(data.start_segment);
  Vec2 start = line.at(data.start_segment) + (line.at(data.start_segment + 1) - line.at(data.start_segment)) * data.start_at;
  out.line = &trigger_across(couse, "golflag", start, dir, w * 2 + kWallThickness * 2).add_component<golflag>();
  art::chequered_line(track, ground(start), w * 2, yaw_of(dir));
  out.start = ground(start);

  Vec2 left = left_of(dir);
  for (int k = 0; k < 2; ++k)
    out.grid[k] = ground(start - dir * kGridBehind + left * (k == 0 ? kGridApart : -kGridApart), kRoadY + 0.3f);
  out.heading = 270 - std::atan2(dir.y, dir.x) * 57.29578f;

  // The computer's line follows the centreline but swings wide round the
  // sharp corners, through their zones: a person who takes them on the
  // inside gains there. Waypoint 0 is where the marker waits; 1 to 32 go once
  // round the lap.
  Centreline computer = line;
  for (int i = 0; i < static_cast<int>(line.size()); ++i)
    if (sharp(line, i)) computer.p[i] = line.at(i) + outward(line, i) * (w * kComputerWide);
  float from = computer.arc_to(data.start_segment, data.start_at) + kMarkerAhead;
  Object& points = scene.create("waypoints");
  const float step = computer.perimeter() / static_cast<float>(kWaypoints - 1);
  for (size_t k = 0; k < kWaypoints; ++k) {
    Object& p = points.create_child("waypoint" + std::to_string(k));
    p.transform().set_local_position(ground(computer.point_at(from + step * static_cast<float>(k)), kRoadY + 0.3f));
    out.waypoints.push_back(&p.transform());
  }
  out.marker = out.waypoints.front()->local_position();
  return out;
}

}  // namespace games::racing
