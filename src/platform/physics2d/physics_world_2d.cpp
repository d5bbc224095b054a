/*
 * Steps a Box2D world built from the registered bodies and colliders, then tells their components
 * which contacts began, lasted or ended. Changes to shapes or bodies only set a dirty flag, and
 * simulate() rebuilds the Box2D side before it steps. Poses go from transforms to Box2D before the
 * step and back after it, while velocities, drag and gravity are worked out here and handed over.
 * Contacts are kept as pairs keyed by collider ids, and the difference between two steps' pairs
 * decides the hooks.
 */
#include "platform/physics2d/physics_world_2d.hpp"

#include <algorithm>
#include <cmath>

#include <box2d/box2d.h>

#include "platform/core/log.hpp"
#include "platform/core/object.hpp"
#include "platform/physics2d/collider_2d.hpp"
#include "platform/physics2d/constant_force_2d.hpp"
#include "platform/physics2d/rigidbody_2d.hpp"
#include "platform/physics3d/contact_delivery.hpp"
#include "platform/physics3d/force_mode.hpp"

namespace platform {
namespace {

// The hooks a 2D contact calls, in the order enter, stay, exit.
struct Hooks2D {
  using ColliderT = Collider2D;
  using CollisionT = Collision2D;
  static constexpr void (Component::*trigger[3])(Collider2D&) = {
      &Component::on_trigger_enter_2d, &Component::on_trigger_stay_2d, &Component::on_trigger_exit_2d};
  static constexpr void (Component::*collision[3])(const Collision2D&) = {
      &Component::on_collision_enter_2d, &Component::on_collision_stay_2d, &Component::on_collision_exit_2d};
};

struct Pose2D {
  Vec2 position;
  float angle;  // radians
};

Pose2D pose_of(const Transform& t) { return {t.position().xy(), t.euler_angles().z * kDeg2Rad}; }

// Turns counterclockwise for a positive angle: (1, 0) by a quarter turn gives (0, 1).
Vec2 rotate(Vec2 v, float a) {
  float c = std::cos(a), s = std::sin(a);
  return {c * v.x - s * v.y, s * v.x + c * v.y};
}

b2Vec2 to_b2(Vec2 v) { return {v.x, v.y}; }
Vec2 from_b2(const b2Vec2& v) { return {v.x, v.y}; }

// Null once the collider has been removed: remove_collider() zeroes the fixture's user data, so
// callers must check.
Collider2D* collider_of(b2Fixture* f) { return reinterpret_cast<Collider2D*>(f->GetUserData().pointer); }

// The outline's points carried from the collider's plane into the body's frame.
Outline2D in_frame(Outline2D o, Pose2D collider, Pose2D body) {
  // Goes out to the world by the collider's pose, then back in by the inverse of the body's. The
  // centre of a collider at (3, 0), on a body at (1, 0) turned by 90 degrees, lands at (0, -2).
  auto carry = [&](Vec2 p) { return rotate(collider.position + rotate(p, collider.angle) - body.position, -body.angle); };
  o.center = carry(o.center);
  for (Vec2& p : o.points) p = carry(p);
  return o;
}

// Box2D aborts on a polygon with no area, which a shape scaled to nothing has.
bool has_area(const std::vector<b2Vec2>& points) {
  // Each cross product is twice the area of a triangle at the first point. All pairs are tried
  // because neighbours may lie on one line: (0, 0), (1, 0), (2, 0), (0, 1) gives 0 for the first
  // pair and 1 for the next.
  for (size_t i = 1; i + 1 < points.size(); ++i)
    for (size_t j = i + 1; j < points.size(); ++j)
      if (std::fabs(b2Cross(points[i] - points[0], points[j] - points[0])) > b2_linearSlop * b2_linearSlop)
        return true;
  return false;
}

// Box2D bounces only above 1 unit a second; the games' tables play slower than that.
constexpr float kBounceThreshold = 0.01f;

void add_fixtures(b2Body& body, Collider2D& c, const Outline2D& o, std::vector<b2Fixture*>& out) {
  b2FixtureDef def;
  // The density only spreads mass over the shape; rebuild() scales the result to the body's own
  // mass.
  def.density = 1;
  def.friction = c.material().dynamic_friction;
  def.restitution = c.material().bounciness;
  def.restitutionThreshold = kBounceThreshold;
  def.isSensor = c.is_trigger();
  def.userData.pointer = reinterpret_cast<uintptr_t>(&c);
  if (o.circle) {
    b2CircleShape circle;
    circle.m_p = to_b2(o.center);
    // An object scaled to 0 would give a circle of no size, so the radius has a floor.
    circle.m_radius = std::max(o.radius, 1e-4f);
    // CreateFixture copies the shape, so a local one is enough.
    def.shape = &circle;
    out.push_back(body.CreateFixture(&def));
    return;
  }
  if (o.points.size() < 3) {
    log_warning("2D collider on ", c.object().name(), " has fewer than 3 points; it touches nothing");
    return;
  }
  std::vector<b2Vec2> points;
  for (size_t i = 0; i < o.points.size() && i < b2_maxPolygonVertices; ++i) points.push_back(to_b2(o.points[i]));
  // A shape that has no area yet (popping in from scale 0) just waits for its size.
  if (!has_area(points)) return;
  b2PolygonShape polygon;
  polygon.Set(points.data(), static_cast<int32>(points.size()));
  def.shape = &polygon;
  out.push_back(body.CreateFixture(&def));
}

}  // namespace

// Decides by the layers stored at the last rebuild, not the objects' current ones; sync() brings
// the two together before each step. A fixture whose collider was removed collides with nothing.
struct PhysicsWorld2D::Filter : b2ContactFilter {
  explicit Filter(const LayerMatrix& l) : layers(l) {}
  bool ShouldCollide(b2Fixture* a, b2Fixture* b) override {
    Collider2D* ca = collider_of(a);
    Collider2D* cb = collider_of(b);
    return ca && cb && layers.collide(ca->layer_, cb->layer_);
  }
  const LayerMatrix& layers;
};

// Two surfaces meet by the 3D rules, in place of Box2D's own mix.
struct PhysicsWorld2D::Surfaces : b2ContactListener {
  // Runs before each solve of a solid contact, so a contact uses the materials as they are now.
  // Box2D has a single friction value per contact, and the dynamic one fills it.
  void PreSolve(b2Contact* contact, const b2Manifold*) override {
    Collider2D* a = collider_of(contact->GetFixtureA());
    Collider2D* b = collider_of(contact->GetFixtureB());
    if (!a || !b) return;
    const PhysicMaterial& ma = a->material();
    const PhysicMaterial& mb = b->material();
    contact->SetFriction(
        combine_material(ma.dynamic_friction, ma.friction_combine, mb.dynamic_friction, mb.friction_combine));
    contact->SetRestitution(combine_material(ma.bounciness, ma.bounce_combine, mb.bounciness, mb.bounce_combine));
  }
};

PhysicsWorld2D::PhysicsWorld2D()
    : filter_(std::make_unique<Filter>(layers_)),
      surfaces_(std::make_unique<Surfaces>()),
      world_(std::make_unique<b2World>(b2Vec2(0, 0))) {
  // Box2D keeps these as plain pointers, so both objects must live as long as the world uses them.
  world_->SetContactFilter(filter_.get());
  world_->SetContactListener(surfaces_.get());
}

PhysicsWorld2D::~PhysicsWorld2D() {
  // The loops run over copies because each removal erases from the real list. Removal also clears
  // the component's world_, so a collider destroyed later doesn't call into a dead world.
  for (Collider2D* c : std::vector<Collider2D*>(colliders_)) remove_collider(*c, false);
  for (Rigidbody2D* b : std::vector<Rigidbody2D*>(bodies_)) remove_body(*b);
}

void PhysicsWorld2D::set_layer_collision(int a, int b, bool collide) {
  layers_.set(a, b, collide);
  // Box2D asks the filter when a contact forms, so contacts that already exist would ignore the
  // new rule without a rebuild.
  dirty_bodies_ = true;
}

void PhysicsWorld2D::scene_unloading() {
  // From here on remove_collider() ends its pairs without exit hooks.
  unloading_ = true;
  gravity_ = kDefaultGravity;
  layers_.reset();
  dirty_bodies_ = true;
}

void PhysicsWorld2D::add_collider(Collider2D& c) {
  if (c.registered_) return;
  c.registered_ = true;
  c.world_ = this;
  // The id is given once and survives disabling and enabling again, so it can serve as a stable
  // key for pairs.
  if (c.id_ == 0) c.id_ = next_collider_id_++;
  colliders_.push_back(&c);
  live_[c.id_] = &c;
  dirty_bodies_ = true;
}

void PhysicsWorld2D::remove_collider(Collider2D& c, bool hooks) {
  if (!c.registered_) return;
  // The exit hooks go out first, while the collider is still registered and listed in live_.
  end_pairs_of(c, hooks && !unloading_);
  c.registered_ = false;
  c.world_ = nullptr;
  live_.erase(c.id_);
  std::erase(colliders_, &c);
  // Box2D bodies hold the collider in their fixtures: rebuild before the next step.
  for (b2Fixture* f : c.fixtures_) f->GetUserData().pointer = 0;
  // Destroying the body frees its fixtures, so their user data had to be cleared before this.
  // Fixtures on a host body stay there until the rebuild, harmless because collider_of() now gives
  // null for them.
  if (c.own_) world_->DestroyBody(c.own_);
  c.own_ = nullptr;
  c.fixtures_.clear();
  dirty_bodies_ = true;
}

void PhysicsWorld2D::add_body(Rigidbody2D& b) {
  if (b.registered_) return;
  b.registered_ = true;
  b.world_ = this;
  bodies_.push_back(&b);
  dirty_bodies_ = true;
}

void PhysicsWorld2D::remove_body(Rigidbody2D& b) {
  if (!b.registered_) return;
  b.registered_ = false;
  b.world_ = nullptr;
  std::erase(bodies_, &b);
  if (b.body_) world_->DestroyBody(b.body_);
  b.body_ = nullptr;
  // The destroyed body took its fixtures with it, so colliders it carried must drop their
  // pointers. They stay registered, and the rebuild finds them another host or gives them a static
  // body.
  for (Collider2D* c : colliders_)
    if (c->host_ == &b) {
      c->host_ = nullptr;
      c->fixtures_.clear();
    }
  dirty_bodies_ = true;
}

void PhysicsWorld2D::mark_dirty(Collider2D&) { dirty_bodies_ = true; }

void PhysicsWorld2D::sync() {
  // Layers and hosts are compared with the values kept from the last rebuild, because a new layer
  // or a new parent doesn't mark the world dirty by itself.
  for (Collider2D* c : colliders_)
    if (c->object().layer() != c->layer_) dirty_bodies_ = true;
  for (Collider2D* c : colliders_)
    if (c->attached_rigidbody() != c->host_) dirty_bodies_ = true;
  if (dirty_bodies_) rebuild();
}

// 2D scenes are small: any change of shapes or bodies rebuilds the Box2D side whole.
void PhysicsWorld2D::rebuild() {
  dirty_bodies_ = false;
  for (Rigidbody2D* b : bodies_) {
    if (b->body_) world_->DestroyBody(b->body_);
    b->body_ = nullptr;
  }
  for (Collider2D* c : colliders_) {
    if (c->own_) world_->DestroyBody(c->own_);
    c->own_ = nullptr;
    c->fixtures_.clear();
  }
  // Bodies are made before colliders, since a carried collider puts its fixtures on its host's new
  // body.
  for (Rigidbody2D* b : bodies_) {
    Pose2D pose = pose_of(b->transform());
    b2BodyDef def;
    def.type = b->kinematic_ ? b2_kinematicBody : b2_dynamicBody;
    def.position = to_b2(pose.position);
    def.angle = pose.angle;
    def.fixedRotation = b->freeze_rotation_;
    def.allowSleep = false;
    // Continuous collision against other moving bodies too, so that fast ones don't pass through
    // each other.
    def.bullet = true;
    def.userData.pointer = reinterpret_cast<uintptr_t>(b);
    // The new body starts at rest. For a dynamic one, integrate() puts velocity_ back before the
    // step, so a rebuild doesn't stop it.
    b->body_ = world_->CreateBody(&def);
    b->layer_ = b->object().layer();
    b->last_position_ = pose.position;
    b->last_angle_ = pose.angle;
  }
  for (Collider2D* c : colliders_) {
    c->layer_ = c->object().layer();
    c->host_ = c->attached_rigidbody();
    Pose2D pose = pose_of(c->transform());
    Outline2D outline = c->outline(c->transform().lossy_scale().xy());
    if (c->host_) {
      add_fixtures(*c->host_->body_, *c, in_frame(outline, pose, pose_of(c->host_->transform())), c->fixtures_);
      continue;
    }
    b2BodyDef def;
    def.type = b2_staticBody;
    def.position = to_b2(pose.position);
    def.angle = pose.angle;
    c->own_ = world_->CreateBody(&def);
    // This body has the collider's own pose, so the outline is already in its frame and needs no
    // carrying.
    add_fixtures(*c->own_, *c, outline, c->fixtures_);
  }
  for (Rigidbody2D* b : bodies_) {
    if (b->kinematic_) continue;
    b2MassData mass;
    b->body_->GetMassData(&mass);
    // Keeps the way the shapes spread the mass but not its amount: mass 4 with inertia 2 gives
    // 0.5, so a body of mass 3 gets inertia 1.5. A body whose shapes have no mass falls back to
    // 0.5.
    float inertia_per_mass = mass.mass > 0 ? mass.I / mass.mass : 0.5f;
    mass.mass = b->mass_;
    mass.I = b->freeze_rotation_ ? 0 : inertia_per_mass * b->mass_;
    b->body_->SetMassData(&mass);
  }
}

// Needs a dt above 0, as kinematic speeds are distances divided by it.
void PhysicsWorld2D::follow_transforms(float dt) {
  for (Collider2D* c : colliders_) {
    if (!c->own_) continue;
    Pose2D pose = pose_of(c->transform());
    if (!(from_b2(c->own_->GetPosition()) == pose.position) || c->own_->GetAngle() != pose.angle)
      c->own_->SetTransform(to_b2(pose.position), pose.angle);
  }
  for (Rigidbody2D* b : bodies_) {
    Pose2D pose = pose_of(b->transform());
    // Compared with the pose last read from the transform rather than Box2D's own, so rounding on
    // the way between them doesn't count as a move by code.
    bool moved = !(pose.position == b->last_position_) || pose.angle != b->last_angle_;
    // A kinematic body moved from x 0 to 1 with a dt of 0.02 gets a speed of 50 for this step.
    if (b->kinematic_) {
      // Kinematic bodies travel to where code put them, so that they push what is in the way.
      b->body_->SetLinearVelocity(to_b2((pose.position - from_b2(b->body_->GetPosition())) / dt));
      b->body_->SetAngularVelocity((pose.angle - b->body_->GetAngle()) / dt);
    } else if (moved) {
      // A dynamic body jumps to its new place and keeps its velocity.
      b->body_->SetTransform(to_b2(pose.position), pose.angle);
    }
    b->last_position_ = pose.position;
    b->last_angle_ = pose.angle;
  }
}

void PhysicsWorld2D::integrate(float dt) {
  for (Rigidbody2D* b : bodies_) {
    if (b->kinematic_) {
      // Pushes on a kinematic body are thrown away, or they would pile up and all act once it
      // turned dynamic.
      b->push_ = {};
      b->turn_ = {};
      b->torque_ = {};
      continue;
    }
    if (auto* c = b->object().get_component<ConstantForce2D>(); c && c->is_active_and_enabled()) {
      // Dividing by the mass here makes push_ hold accelerations. Torque is added undivided,
      // because the inertia is divided out below.
      b->push_.add(c->force + rotate(c->relative_force, b->body_->GetAngle()), ForceMode::force, 1 / b->mass_);
      b->torque_.add(c->torque, ForceMode::force, 1);
    }
    // As in 3D: v' = (v + kick + a dt) k, the steady part handed over as a force.
    float k = drag_factor(b->drag_, dt);
    // Velocity 2 with a kick of 1, k 0.5, acceleration -10 and dt 0.02 gives v 1.5 and accel -5.
    // The step then adds -0.1 and ends at 1.4, the same as (2 + 1 - 0.2) * 0.5.
    Vec2 v = (b->velocity_ + b->push_.at_once) * k;
    // The Box2D world itself has no gravity; it enters here, so each body can scale it.
    Vec2 accel = (b->push_.per_second + gravity_ * b->gravity_scale_) * k;
    b->push_ = {};
    float inertia = b->body_->GetInertia();
    // The public angular velocity is in degrees a second and Box2D's in radians. A body with no
    // inertia skips its torque to avoid dividing by 0.
    float w = b->angular_velocity_ * kDeg2Rad + b->turn_.take(dt) + (inertia > 0 ? b->torque_.take(dt) / inertia : 0);
    w = b->freeze_rotation_ ? 0 : w * drag_factor(b->angular_drag_, dt);
    b->torque_ = {};
    b->body_->SetLinearVelocity(to_b2(v));
    // Multiplied by the mass because Box2D divides a force by it again.
    b->body_->ApplyForceToCenter(to_b2(accel * b->mass_), true);
    b->body_->SetAngularVelocity(w);
  }
}

void PhysicsWorld2D::read_back() {
  for (Rigidbody2D* b : bodies_) {
    Transform& t = b->transform();
    if (b->kinematic_) {
      // Exactly where code put it, whatever the rounding of its travel.
      b->body_->SetTransform(to_b2(b->last_position_), b->last_angle_);
      b->body_->SetLinearVelocity(b2Vec2(0, 0));
      b->body_->SetAngularVelocity(0);
      continue;
    }
    Vec2 p = from_b2(b->body_->GetPosition());
    float angle = b->body_->GetAngle();
    Vec3 e = t.euler_angles();
    // The plane only has x, y and one angle, so depth and the other two Euler angles are kept from
    // the transform.
    t.set_position({p.x, p.y, t.position().z});
    t.set_euler_angles({e.x, e.y, angle * kRad2Deg});
    b->velocity_ = from_b2(b->body_->GetLinearVelocity());
    b->angular_velocity_ = b->body_->GetAngularVelocity() * kRad2Deg;
    // Read again from the transform because the trip through parents and Euler angles rounds. With
    // Box2D's values, the next follow_transforms() could see a move that no code made.
    Pose2D now = pose_of(t);
    b->last_position_ = now.position;
    b->last_angle_ = now.angle;
  }
}

void PhysicsWorld2D::simulate(float dt) {
  // Has to come first: the steps below follow body_ pointers, which are null for a newly added
  // body until the rebuild.
  sync();
  follow_transforms(dt);
  integrate(dt);
  world_->Step(dt, 8, 3);
  read_back();
  PairMap current = find_pairs();
  auto events = diff_contacts(pairs_, current);
  // Stored before any hook runs, because a hook that disables a collider takes that collider's
  // pairs out of pairs_.
  pairs_ = std::move(current);
  for (auto& [p, phase] : events) send(p, phase);
}

// Runs after read_back(), so the relative velocities are those after the step.
PhysicsWorld2D::PairMap PhysicsWorld2D::find_pairs() {
  PairMap out;
  auto velocity = [](Collider2D* c) { Rigidbody2D* r = c->attached_rigidbody(); return r ? r->velocity() : Vec2{}; };
  // The lower id goes first, so colliders 7 and 3 share the key {3, 7} whichever is found first.
  // An existing entry is kept, so several fixtures, or two triggers that find each other, still
  // make one pair.
  auto key_pair = [&](Collider2D* x, Collider2D* y, bool trigger) -> Pair& {
    if (y->id_ < x->id_) std::swap(x, y);
    return out.try_emplace({x->id_, y->id_}, Pair{x, y, x->id_, y->id_, trigger, {}, velocity(y) - velocity(x)})
        .first->second;
  };
  for (b2Contact* contact = world_->GetContactList(); contact; contact = contact->GetNext()) {
    b2Fixture* fa = contact->GetFixtureA();
    b2Fixture* fb = contact->GetFixtureB();
    // Sensors are left to the search below, as Box2D makes no contact between two bodies that are
    // both static or kinematic.
    if (!contact->IsTouching() || fa->IsSensor() || fb->IsSensor()) continue;
    Collider2D* a = collider_of(fa);
    Collider2D* b = collider_of(fb);
    if (!a || !b) continue;
    Pair& p = key_pair(a, b, false);
    b2WorldManifold m;
    contact->GetWorldManifold(&m);
    // Box2D's normal points from A to B; ours from the pair's b toward its a.
    Vec2 normal = from_b2(m.normal) * (p.a == a ? -1.0f : 1.0f);
    for (int i = 0; i < contact->GetManifold()->pointCount; ++i) p.points.push_back({from_b2(m.points[i]), normal});
  }
  // Triggers: every overlap, whatever bodies the two sides have.
  struct Overlaps : b2QueryCallback {
    b2Fixture* self = nullptr;
    std::vector<b2Fixture*> found;
    bool ReportFixture(b2Fixture* f) override {
      // Fixtures on the trigger's own body are left out, so a body doesn't set off the triggers it
      // carries.
      if (f != self && f->GetBody() != self->GetBody()) found.push_back(f);
      return true;
    }
  };
  for (Collider2D* t : colliders_) {
    if (!t->trigger_) continue;
    for (b2Fixture* f : t->fixtures_) {
      Overlaps query;
      query.self = f;
      // The box query only gives candidates and doesn't ask the contact filter, so layers and
      // exact shapes are tested for each one.
      world_->QueryAABB(&query, f->GetAABB(0));
      for (b2Fixture* g : query.found) {
        Collider2D* other = collider_of(g);
        if (!other || other == t || !layers_.collide(t->layer_, other->layer_)) continue;
        if (b2TestOverlap(f->GetShape(), 0, g->GetShape(), 0, f->GetBody()->GetTransform(), g->GetBody()->GetTransform()))
          key_pair(t, other, true);
      }
    }
  }
  return out;
}

void PhysicsWorld2D::send(const Pair& p, ContactPhase phase) {
  // An earlier hook may have removed one of the colliders, so the pair is checked before use. The
  // same check is handed on for use during delivery.
  if (!live(p)) return;
  deliver_contact<Hooks2D>(p, phase, [&] { return live(p); });
}

void PhysicsWorld2D::end_pairs_of(Collider2D& c, bool hooks) {
  // The pairs leave pairs_ even when no hooks are wanted; otherwise the next step's comparison
  // would find them ended and report them then.
  std::vector<Pair> ended = take_pairs_of(pairs_, c.id_);
  if (!hooks) return;
  for (const Pair& p : ended) send(p, ContactPhase::exit);
}

}  // namespace platform
