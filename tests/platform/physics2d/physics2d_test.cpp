// 2D bodies on Box2D: motion rules, forces, layers and triggers on UI-sized colliders.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/core/engine.hpp"
#include "platform/core/object.hpp"
#include "platform/physics2d/collider_2d.hpp"
#include "platform/physics2d/constant_force_2d.hpp"
#include "platform/physics2d/physics_world_2d.hpp"
#include "platform/physics2d/rigidbody_2d.hpp"

namespace platform {
namespace {

// Runs a PhysicsWorld2D inside a real Engine and compares the results with closed formulas and
// event counts. Tests build a new Physics2D, or one per case, so no body, gravity setting or
// queued push leaks between cases. They place objects with make or disc, change them from code,
// call steps, then read back positions, velocities and the strings Log2D gathered from contact
// callbacks. A fixed step is 0.02 s, so 50 steps are one second.
constexpr float dt = Time::kFixedDelta;

// An entry is a verb, a space and the name of the other object, so the log on a floor reads "hit
// lands" once the disc named lands touches it.
class Log2D : public Component {
  COMPONENT_CLASS(Log2D)
 public:
  std::vector<std::string> events;
  int count(const std::string& what) const {
    int n = 0;
    // The whole string has to match; a true comparison adds 1.
    for (const auto& e : events) n += e == what;
    return n;
  }
  void on_trigger_enter_2d(Collider2D& c) override { events.push_back("enter " + c.object().name()); }
  void on_trigger_stay_2d(Collider2D& c) override { events.push_back("stay " + c.object().name()); }
  void on_trigger_exit_2d(Collider2D& c) override { events.push_back("exit " + c.object().name()); }
  void on_collision_enter_2d(const Collision2D& c) override { events.push_back("hit " + c.object->name()); }
};

// The engine must stay declared above world, whose initializer calls add_module on it; members are
// built in declaration order.
struct Physics2D {
  Engine engine;
  PhysicsWorld2D& world = engine.add_module<PhysicsWorld2D>();
  Object& make(const std::string& name, Vec2 at) {
    Object& o = engine.scene().create(name);
    o.transform().set_position({at.x, at.y, 0});
    return o;
  }
  // With radius 0.5, a disc resting on a surface at y = 0 has its centre at y = 0.5.
  Rigidbody2D& disc(const std::string& name, Vec2 at, float mass = 1) {
    Object& o = make(name, at);
    o.add_component<CircleCollider2D>().set_radius(0.5f);
    Rigidbody2D& b = o.add_component<Rigidbody2D>();
    b.set_mass(mass);
    return b;
  }
  void steps(int n) {
    // A frame exactly one fixed delta long gives one physics step, which lets the formulas below
    // use n as the step count.
    for (int i = 0; i < n; ++i) engine.frame(Time::kFixedDelta);
  }
};

TEST(Physics2D, FallsByTheSameIntegrationAsIn3D) {
  Physics2D p;
  Rigidbody2D& b = p.disc("disc", {0, 50});
  p.steps(50);
  // Velocity changes before position, so step k moves the disc by 9.81 dt² k. Over 50 steps the k
  // add up to 1275, giving a fall of 9.81 * 0.0004 * 1275 = 5.003 and y near 44.997.
  EXPECT_NEAR(b.transform().position().y, 50 - 9.81f * dt * dt * 50 * 51 / 2, 1e-3);
  EXPECT_NEAR(b.velocity().y, -9.81f * 50 * dt, 1e-4);
}

TEST(Physics2D, ForceModesDragAndConstantForce) {
  struct Case { ForceMode mode; float drag; float expected; };
  // For a push of 10 on mass 2, force gives 10 / 2 * 0.02 = 0.1 and impulse gives 5, while
  // velocity_change ignores mass. Drag scales the result by 1 - drag * dt: 0.1 leaves 9.98, and
  // 10000 would give a factor of -199, so the expected 0 shows that it stops at zero instead of
  // reversing the motion.
  for (Case c : {Case{ForceMode::force, 0, 10 / 2.0f * dt}, Case{ForceMode::impulse, 0, 5},
                 Case{ForceMode::velocity_change, 0.1f, 10 * (1 - 0.1f * dt)}, Case{ForceMode::velocity_change, 10000, 0}}) {
    Physics2D p;
    p.world.set_gravity({});
    Rigidbody2D& b = p.disc("disc", {0, 0}, 2);
    b.set_drag(c.drag);
    b.add_force({10, 0}, c.mode);
    // The push waits for the next step, so the velocity still reads zero here.
    EXPECT_EQ(b.velocity().x, 0);
    p.steps(1);
    EXPECT_NEAR(b.velocity().x, c.expected, 1e-4) << "mode " << static_cast<int>(c.mode) << " drag " << c.drag;
  }
  Physics2D p;
  p.world.set_gravity({});
  Rigidbody2D& car = p.disc("car", {0, 0}, 2);
  car.transform().set_euler_angles({0, 0, 90});  // own up is world -x
  car.object().add_component<ConstantForce2D>().relative_force = {0, 4};
  p.steps(10);
  // The local force (0, 4) points along world (-4, 0), so ten steps add -4 / 2 * 0.02 * 10 = -0.4.
  EXPECT_NEAR(car.velocity().x, -4 / 2.0f * dt * 10, 1e-4);
  EXPECT_NEAR(car.velocity().y, 0, 1e-4);
}

// A body turned kinematic, or hidden, and then set free again starts at rest:
// neither the velocity of its last flight nor a push still waiting carries over,
// while a velocity given after the switch still counts.
TEST(Physics2D, KinematicOrHiddenBodiesStartAgainAtRest) {
  // Lambdas without captures convert to plain function pointers, which lets one test body run both
  // ways of pausing.
  struct Case { const char* name; void (*pause)(Rigidbody2D&); void (*resume)(Rigidbody2D&); };
  for (const Case& c : {Case{"kinematic", [](Rigidbody2D& b) { b.set_kinematic(true); },
                             [](Rigidbody2D& b) { b.set_kinematic(false); }},
                        Case{"hidden", [](Rigidbody2D& b) { b.object().set_active(false); },
                             [](Rigidbody2D& b) { b.object().set_active(true); }}}) {
    Physics2D p;
    p.world.set_gravity({});
    Rigidbody2D& b = p.disc("bullet", {0, 0});
    b.set_velocity({3, 2});
    b.set_angular_velocity(90);
    p.steps(5);
    // This impulse is still queued when the pause comes. If it survived, mass 1 would leave at 50
    // units a second after the resume.
    b.add_force({0, 50}, ForceMode::impulse);
    c.pause(b);
    p.steps(2);
    // The first five steps carried the body to about (0.3, 0.2), so it is put back at the origin
    // to allow the exact comparison below.
    b.transform().set_position({0, 0, 0});
    c.resume(b);
    EXPECT_EQ(b.velocity(), (Vec2{0, 0})) << c.name;
    EXPECT_EQ(b.angular_velocity(), 0) << c.name;
    p.steps(10);
    EXPECT_EQ(b.transform().position(), (Vec3{0, 0, 0})) << c.name;
    b.set_velocity({0, 1});
    p.steps(1);
    EXPECT_NEAR(b.transform().position().y, dt, 1e-6) << c.name;
  }
}

TEST(Physics2D, SeparatedLayersPassThroughOthersCollide) {
  Physics2D p;
  // Only the pair 5 and 6 is switched off; the disc named lands keeps its default layer and still
  // meets the floor.
  p.world.set_layer_collision(5, 6, false);
  Object& floor = p.make("floor", {0, -1});
  floor.add_component<BoxCollider2D>().set_size({20, 2});
  floor.set_layer(5);
  auto& log = floor.add_component<Log2D>();
  // At x = -3 the disc is well above the floor, which spans -10 to 10 with its top at y = 0, so
  // ending below it means passing through and not missing it.
  Rigidbody2D& through = p.disc("through", {-3, 2});
  through.object().set_layer(6);
  Rigidbody2D& lands = p.disc("lands", {3, 2});
  p.steps(100);
  EXPECT_LT(through.transform().position().y, -3);
  EXPECT_NEAR(lands.transform().position().y, 0.5f, 0.05f);
  EXPECT_EQ(log.count("hit lands"), 1);
  EXPECT_EQ(log.count("hit through"), 0);
}

// Surfaces combine as in 3D, and slow contacts bounce too (Box2D's own threshold is 1 unit a second).
TEST(Physics2D, SurfacesBounceByTheirCombinedMaterial) {
  struct Case { float speed; float wall, disc; MaterialCombine mode; float back; };
  // Back is the share of speed returned: bounciness 1 and 0 averaged give 0.5, so speed 2 comes
  // back as -1. The wall sets the combine mode and the disc leaves its own at the default.
  for (Case c : {Case{0.5f, 1, 1, MaterialCombine::average, 1}, Case{2, 1, 0, MaterialCombine::average, 0.5f},
                 Case{2, 1, 0.5f, MaterialCombine::multiply, 0.5f}, Case{2, 0, 0, MaterialCombine::average, 0},
                 Case{0.5f, 0.2f, 1, MaterialCombine::maximum, 1}, Case{0.5f, 0.2f, 1, MaterialCombine::minimum, 0.2f}}) {
    Physics2D p;
    p.world.set_gravity({});
    Object& wall = p.make("wall", {1, 0});
    auto& box = wall.add_component<BoxCollider2D>();
    box.set_size({0.2f, 4});
    box.set_material({.bounciness = c.wall, .bounce_combine = c.mode});
    Rigidbody2D& b = p.disc("disc", {0, 0});
    b.object().get_component<CircleCollider2D>()->set_radius(0.1f);
    b.object().get_component<CircleCollider2D>()->set_material({.bounciness = c.disc});
    b.set_velocity({c.speed, 0});
    // The gap between disc and wall face is 0.9 - 0.1 = 0.8, which the slowest disc crosses in 1.6
    // s or 80 steps, so 150 steps leave time for the bounce.
    p.steps(150);
    EXPECT_NEAR(b.velocity().x, -c.speed * c.back, 0.02f) << "speed " << c.speed << " wall " << c.wall;
  }
}

// A shape with no area (a box popping in from scale 0, a flat polygon) touches nothing:
// it never turns into some other shape that catches what falls on it.
TEST(Physics2D, ShapesWithNoAreaTouchNothing) {
  struct Case { const char* name; Vec3 scale; std::vector<Vec2> points; };
  for (const Case& c : {Case{"box scaled to nothing", {0, 0, 1}, {}},
                        Case{"flat polygon", {1, 1, 1}, {{-1, 0}, {0, 0}, {1, 0}}}}) {
    Physics2D p;
    Object& floor = p.make("floor", {0, 0});
    floor.transform().set_local_scale(c.scale);
    // An empty point list selects the box case.
    if (c.points.empty())
      floor.add_component<BoxCollider2D>().set_size({4, 4});
    else
      floor.add_component<PolygonCollider2D>().set_points(c.points);
    Rigidbody2D& b = p.disc("disc", {0, 2});
    // Free fall over 60 steps is about 7.2 units, taking the disc from 2 to about -5.2, far past
    // the limit of -1 unless something catches it.
    p.steps(60);
    EXPECT_LT(b.transform().position().y, -1) << c.name;
  }
}

// A card-sized UI element dragged across a pile, in canvas units, with or without a
// kinematic body on the card; the pile has no body at all.
TEST(Physics2D, DraggedCardEntersAndLeavesAPile) {
  for (bool kinematic : {false, true}) {
    Physics2D p;
    Object& canvas = p.make("Canvas1", {540, 960});
    Object& pile = canvas.create_child("A");
    pile.transform().set_local_position({0, 0, 0});
    pile.add_component<BoxCollider2D>().set_size({150, 210});
    auto& pile_log = pile.add_component<Log2D>();
    Object& card = canvas.create_child("1");
    card.transform().set_local_position({-400, -600, 0});
    auto& box = card.add_component<BoxCollider2D>();
    box.set_size({150, 210});
    box.set_trigger(true);
    if (kinematic) card.add_component<Rigidbody2D>().set_kinematic(true);
    auto& card_log = card.add_component<Log2D>();
    // One step with the card still apart from the pile, so the later enter comes from the drag.
    p.steps(1);
    // The drag moves the card 40 units a frame, through the pile and out the other side.
    for (int i = 0; i < 20; ++i) {
      card.transform().translate({40, 60, 0});
      p.steps(1);
    }
    // After i moves the card is at (-400 + 40i, -600 + 60i). The boxes overlap while |x| < 150 and
    // |y| < 210, which holds for i = 7 to 13: one enter, several stays, one exit.
    EXPECT_EQ(card_log.count("enter A"), 1) << "kinematic " << kinematic;
    EXPECT_EQ(card_log.count("exit A"), 1) << "kinematic " << kinematic;
    EXPECT_EQ(pile_log.count("enter 1"), 1) << "kinematic " << kinematic;
    EXPECT_GE(card_log.count("stay A"), 3);
    EXPECT_EQ(card.transform().local_position().x, 400) << "code moves are never overridden";
  }
}

TEST(Physics2D, SwitchingOffATriggerSendsExitAtOnce) {
  Physics2D p;
  Object& pile = p.make("B", {0, 0});
  auto& pile_box = pile.add_component<BoxCollider2D>();
  pile_box.set_trigger(true);
  Object& card = p.make("5", {0.2f, 0});
  card.add_component<BoxCollider2D>();
  auto& log = card.add_component<Log2D>();
  p.steps(2);
  ASSERT_EQ(log.count("enter B"), 1);
  pile_box.set_enabled(false);
  // No step runs between disabling the box and this check, so the exit has to be sent from within
  // set_enabled.
  EXPECT_EQ(log.count("exit B"), 1);
  p.steps(2);
  // Later steps must not report the same exit again.
  EXPECT_EQ(log.count("exit B"), 1);
  EXPECT_EQ(log.count("enter B"), 1);
}

}  // namespace
}  // namespace platform
