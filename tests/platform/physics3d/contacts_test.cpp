// Trigger and collision hooks: who hears them, when, and what a hook may do.
#include <gtest/gtest.h>

#include "platform/core/scene_registry.hpp"
#include "platform/physics3d/physics3d_fixture.hpp"

namespace platform::testing {
namespace {

// A ball flying along x through a trigger slab standing at x = 5.
struct Flight : Physics3D {
  // Members are initialised in this order, so the ball and the gate exist before the logs are
  // added to their objects.
  Rigidbody& ball;
  BoxCollider& gate;
  ContactLog& ball_log;
  ContactLog& gate_log;
  Flight(float speed, float thickness, CollisionDetection detection)
      : ball(this->ball_at({0, 0, 0})),
        gate(box("gate", {5, 0, 0}, {thickness, 4, 4}, true)),
        ball_log(ball.object().add_component<ContactLog>()),
        gate_log(gate.object().add_component<ContactLog>()) {
    world.set_gravity({});
    ball.set_collision_detection(detection);
    ball.set_velocity({speed, 0, 0});
  }
  // The member named ball hides the base class's function of that name, so the call has to be
  // qualified. Running it during initialisation is possible because the base is already built by
  // then.
  Rigidbody& ball_at(Vec3 at) { return Physics3D::ball("ball", at, 0.25f); }
};

TEST(Contacts3D, FastBallThroughAThinTriggerEntersOnceAndLeavesOnce) {
  // The slab spans 4.95 to 5.05, and the ball of radius 0.25 stops at x = 3 and then x = 6,
  // touching it at neither place. The contact is found by looking at the path between steps.
  Flight f(150, 0.1f, CollisionDetection::continuous);  // 3 units a step, far more than the slab and the ball
  f.steps(10);
  EXPECT_EQ(f.ball_log.count("trigger_enter gate"), 1);
  EXPECT_EQ(f.ball_log.count("trigger_exit gate"), 1);
  EXPECT_EQ(f.gate_log.count("trigger_enter ball"), 1) << "both sides hear it";
  EXPECT_EQ(f.gate_log.count("trigger_exit ball"), 1);
  EXPECT_EQ(f.ball_log.events.front(), "trigger_enter gate") << "enter comes first";
}

TEST(Contacts3D, WithoutContinuousDetectionTheSameFlightIsMissed) {
  // The same speed and slab as above, so the detection mode is the one difference.
  Flight f(150, 0.1f, CollisionDetection::discrete);
  f.steps(10);
  EXPECT_EQ(f.ball_log.count("trigger_enter"), 0);
}

TEST(Contacts3D, StayFiresOnEveryStepBetweenEnterAndExit) {
  // The overlap is the slab's 2 plus the ball's width of 0.5. At 0.2 a step it lasts about 12.5
  // steps, and the bounds of 11 and 13 allow for where the steps fall and for the enter itself.
  Flight f(10, 2, CollisionDetection::continuous);  // 0.2 units a step through 2.5 units of overlap
  f.steps(80);
  ASSERT_EQ(f.ball_log.count("trigger_enter"), 1);
  ASSERT_EQ(f.ball_log.count("trigger_exit"), 1);
  int stays = f.ball_log.count("trigger_stay");
  EXPECT_GE(stays, 11);
  EXPECT_LE(stays, 13);
  // Nothing but stays between enter and exit.
  const auto& e = f.ball_log.events;
  EXPECT_EQ(e.size(), static_cast<size_t>(stays + 2));
  EXPECT_EQ(e.back(), "trigger_exit gate");
}

TEST(Contacts3D, SwitchingOffOrHidingSendsExitToBothSidesAtOnce) {
  for (bool hide : {false, true}) {
    Flight f(0, 2, CollisionDetection::discrete);
    // The ball has no speed and is placed straight inside the gate, so nothing but the switch
    // below can end the contact.
    f.ball.transform().set_position({5, 0, 0});
    f.steps(2);
    ASSERT_EQ(f.ball_log.count("trigger_enter"), 1);
    if (hide)
      f.gate.object().set_active(false);
    else
      f.gate.set_enabled(false);
    // Checked before any further step: the exit comes from the call that hides or disables, not
    // from the next simulation pass.
    EXPECT_EQ(f.ball_log.count("trigger_exit"), 1) << "hide " << hide;
    EXPECT_EQ(f.gate_log.count("trigger_exit"), 1) << "hide " << hide;
    f.steps(3);
    EXPECT_EQ(f.ball_log.count("trigger_exit"), 1) << "and once only";
    EXPECT_EQ(f.ball_log.count("trigger_enter"), 1);
    if (hide)
      f.gate.object().set_active(true);
    else
      f.gate.set_enabled(true);
    f.steps(2);
    EXPECT_EQ(f.ball_log.count("trigger_enter"), 2) << "back on, it is entered again";
  }
}

TEST(Contacts3D, LayersTheMatrixSeparatesNeverTouch) {
  Physics3D p;
  p.world.set_layer_collision(14, 16, false);
  // The top of the ground is at y = 0, so a ball of radius 0.5 rests with its centre at 0.5.
  BoxCollider& ground = p.box("ground", {0, -0.5f, 0}, {10, 1, 10});
  ground.object().set_layer(14);
  Rigidbody& apart = p.ball("apart", {0, 2, 0});
  apart.object().set_layer(16);
  Rigidbody& touching = p.ball("touching", {3, 2, 0});
  touching.object().set_layer(15);
  auto& log = apart.object().add_component<ContactLog>();
  p.steps(100);
  EXPECT_LT(apart.transform().position().y, -5) << "fell through the ground";
  EXPECT_TRUE(log.events.empty());
  EXPECT_NEAR(touching.transform().position().y, 0.5f, 0.05f) << "another layer still lands";
  // Moving the ball to a layer that collides brings the ground back for it.
  touching.object().set_layer(16);
  p.steps(50);
  // The ball was already lying on the ground, so the layer change must also end a contact that is
  // under way.
  EXPECT_LT(touching.transform().position().y, -1);
}

TEST(Contacts3D, CollisionReachesBothObjectsWithPointsAndRelativeVelocity) {
  Physics3D p;
  BoxCollider& ground = p.box("ground", {0, -0.5f, 0}, {10, 1, 10});
  auto& ground_log = ground.object().add_component<ContactLog>();
  Rigidbody& b = p.ball("ball", {0, 3, 0});
  auto& ball_log = b.object().add_component<ContactLog>();
  // The ball falls 2.5 units before it touches, reaching about 7 units a second after some 36
  // steps. The remaining steps produce the stays counted below.
  p.steps(60);
  ASSERT_EQ(ball_log.count("collision_enter ground"), 1);
  EXPECT_EQ(ground_log.count("collision_enter ball"), 1);
  EXPECT_GT(ball_log.count("collision_stay ground"), 5);
  const Collision& hit = ball_log.last;
  EXPECT_EQ(hit.object, &ground.object());
  // The ground has a collider but no body, so the other side of the hit is known by its object
  // alone.
  EXPECT_EQ(hit.rigidbody, nullptr);
  ASSERT_FALSE(hit.contacts.empty());
  EXPECT_NEAR(hit.contacts[0].normal.y, 1, 1e-3) << "the normal pushes the ball up";
  EXPECT_NEAR(hit.contacts[0].point.y, 0, 0.1f);
  EXPECT_GT(hit.relative_velocity.y, 5) << "ground minus a ball falling at about 7";
  // Each side gets the other's velocity minus its own, so the two values are opposite.
  EXPECT_NEAR(ground_log.last.relative_velocity.y, -hit.relative_velocity.y, 1e-5);
  b.transform().set_position({0, 10, 0});
  // Moving the ball away by code does not report the exit by itself here; the steps that follow
  // find the pair apart.
  p.steps(2);
  EXPECT_EQ(ball_log.count("collision_exit ground"), 1);
}

TEST(Contacts3D, ColliderOnAChildMovesWithTheBodyAndTellsTheBodysObject) {
  Physics3D p;
  p.box("ground", {0, -0.5f, 0}, {10, 1, 10});
  Object& body = p.make("body", {0, 3, 0});
  auto& body_log = body.add_component<ContactLog>();
  body.add_component<Rigidbody>();
  Object& foot = body.create_child("foot");
  foot.transform().set_local_position({0, -1, 0});
  // The body has no collider of its own. The foot's centre is 1 below it and its radius is 0.5, so
  // the body comes to rest at 1.5, and the hit is reported to the foot and to the body's object.
  foot.add_component<SphereCollider>().set_radius(0.5f);
  auto& foot_log = foot.add_component<ContactLog>();
  p.steps(100);
  EXPECT_NEAR(body.transform().position().y, 1.5f, 0.05f) << "rests on its foot";
  EXPECT_EQ(foot_log.count("collision_enter ground"), 1);
  EXPECT_EQ(body_log.count("collision_enter ground"), 1);
}

TEST(Contacts3D, BounceOfOneKeepsTheDropHeightOverThreeBounces) {
  Physics3D p;
  PhysicMaterial rubber{1, 0, 0, MaterialCombine::maximum, MaterialCombine::maximum};
  p.box("ground", {0, -0.5f, 0}, {20, 1, 20}).set_material(rubber);
  Rigidbody& b = p.ball("ball", {0, 10.5f, 0});
  b.object().get_component<SphereCollider>()->set_material(rubber);
  std::vector<float> peaks;
  // Starting at zero speed keeps the drop point itself from being counted as a peak.
  float last_y = b.transform().position().y, last_v = 0;
  // A fall of 10 units takes about 1.43 seconds, so peaks come roughly 2.9 seconds apart and three
  // fit within the 12 seconds allowed. The limit ends the loop if the ball stops bouncing.
  for (int i = 0; i < 50 * 12 && peaks.size() < 3; ++i) {
    p.steps(1);
    float v = b.velocity().y;
    // A peak is where the upward speed runs out. The bounce on the ground changes sign the other
    // way and is not counted.
    if (last_v > 0 && v <= 0) peaks.push_back(last_y);
    last_v = v;
    last_y = b.transform().position().y;
  }
  ASSERT_EQ(peaks.size(), 3u);
  for (float peak : peaks) EXPECT_NEAR(peak, 10.5f, 10.5f * 0.03f);
}

// Hooks that destroy, hide or switch off things while the world reports.
class Wrecker : public Component {
  COMPONENT_CLASS(Wrecker)
 public:
  std::vector<Object*> hide;
  std::vector<Object*> destroy;
  int entered = 0;
  void on_trigger_enter(Collider&) override {
    ++entered;
    for (Object* o : hide) o->set_active(false);
    for (Object* o : destroy) scene().destroy(*o);
  }
};

TEST(Contacts3D, HooksMayHideAndDestroyWhatTheStepStillReports) {
  Physics3D p;
  p.world.set_gravity({});
  p.box("zone", {0, 0, 0}, {4, 4, 4}, true);
  std::vector<Rigidbody*> balls;
  for (int i = 0; i < 6; ++i) balls.push_back(&p.ball(std::string("b").append(std::to_string(i)), {0, 0, 0}, 0.25f));
  auto& first = balls[0]->object().add_component<Wrecker>();
  // Odd balls are hidden and even ones destroyed, so b1, b3 and b5 go one way and b2 and b4 the
  // other, while b0 carries the hook.
  for (int i = 1; i < 6; ++i) (i % 2 ? first.hide : first.destroy).push_back(&balls[i]->object());
  auto& zone_log = p.engine.scene().find("zone")->add_component<ContactLog>();
  p.steps(3);
  EXPECT_EQ(first.entered, 1);
  EXPECT_EQ(p.engine.scene().find("b2"), nullptr) << "destroyed at the end of the frame";
  // The hidden ones left at once; the destroyed ones went with the frame.
  EXPECT_EQ(zone_log.count("trigger_exit b1"), 1);
  EXPECT_EQ(zone_log.count("trigger_exit b3"), 1);
  // Of the three steps the first brings the enter and the other two a stay each: the ball that did
  // the wrecking keeps its own contact.
  EXPECT_EQ(zone_log.count("trigger_stay b0"), 2);
}

class Loader : public Component {
  COMPONENT_CLASS(Loader)
 public:
  // The load is asked for in the middle of a step, so the running scene must survive until its
  // hooks are done.
  void on_trigger_enter(Collider&) override { engine().load_scene("physics3d_next"); }
};

// Outlives the scene it listens in.
class EnterCounter : public Component {
  COMPONENT_CLASS(EnterCounter)
 public:
  // Static because the component is destroyed along with its scene, before the test reads the
  // count.
  static inline int entered = 0;
  void on_trigger_enter(Collider&) override { ++entered; }
};

void build_next(Scene& scene) { scene.create("fresh"); }
// The name has to match the one Loader asks for.
REGISTER_SCENE("physics3d_next", build_next);

TEST(Contacts3D, ASceneLoadFromAHookWaitsForTheEndOfTheFrameAndResetsTheWorld) {
  Physics3D p;
  p.world.set_gravity({});
  // Gravity and this pair are moved off their defaults first, so the checks after the load can
  // tell a reset from values that were left alone.
  p.world.set_layer_collision(3, 4, false);
  p.ball("ball", {0, 0, 0}).object().add_component<Loader>();
  p.box("zone", {0, 0, 0}, {4, 4, 4}, true).object().add_component<EnterCounter>();
  p.engine.frame(Time::kFixedDelta);
  EXPECT_EQ(EnterCounter::entered, 1) << "the other side still heard the enter";
  EXPECT_NE(p.engine.scene().find("fresh"), nullptr);
  EXPECT_EQ(p.engine.scene().find("ball"), nullptr);
  EXPECT_EQ(p.world.gravity(), PhysicsWorld3D::kDefaultGravity) << "each scene sets its own";
  EXPECT_TRUE(p.world.layers_collide(3, 4));
  // Runs the world on after the load, when the bodies it held before are gone.
  p.steps(3);
}

}  // namespace
}  // namespace platform::testing

namespace platform::testing {
namespace {

TEST(Contacts3D, ResizingAColliderOnABodyTakesEffectAtTheNextStep) {
  Physics3D p;
  p.box("ground", {0, -0.5f, 0}, {10, 1, 10});
  Rigidbody& b = p.ball("ball", {0, 0.5f, 0});
  // The ball settles at its old radius first, so the change meets a contact that already exists.
  p.steps(10);
  b.object().get_component<SphereCollider>()->set_radius(1);
  p.steps(60);
  // At radius 1 the ball reaches 0.5 into the ground, and the solver has to push it up until its
  // centre is at 1.
  EXPECT_NEAR(b.transform().position().y, 1, 0.05f);
}

}  // namespace
}  // namespace platform::testing
