/*
 * Runs the Bullet world for the registered colliders and bodies and turns its contacts into hook
 * calls. Adding or changing a component marks it dirty; each step begins with a sync that rebuilds
 * the dirty Bullet objects, then copies moved transforms in, integrates velocities, steps Bullet
 * and writes poses back. The contacts found afterwards are compared with the pairs of the step
 * before to give enter, stay and exit. Hooks run last and may remove colliders, so a pair's ids
 * are looked up in live_ before its pointers are used. The path preview runs the same integration
 * on copies in a space of its own.
 */
#include "platform/physics3d/physics_world_3d.hpp"

#include <algorithm>

#include <btBulletDynamicsCommon.h>

#include "platform/core/object.hpp"
#include "platform/core/time.hpp"
#include "platform/physics3d/body_stepper.hpp"
#include "platform/physics3d/bullet_convert.hpp"
#include "platform/physics3d/bullet_space.hpp"
#include "platform/physics3d/collider.hpp"
#include "platform/physics3d/constant_force.hpp"
#include "platform/physics3d/contact_delivery.hpp"
#include "platform/physics3d/rigidbody.hpp"

namespace platform {
namespace {

btTransform pose_of(const Transform& t) { return btTransform(to_bt(t.rotation()), to_bt(t.position())); }

// Where a collider's shape sits: its object's pose moved by the scaled center.
btTransform collider_pose(const Collider& c) {
  const Transform& t = c.transform();
  return btTransform(to_bt(t.rotation()), to_bt(t.transform_point(c.center())));
}

const PhysicsTag* tag_of(const btCollisionObject* o) { return static_cast<const PhysicsTag*>(o->getUserPointer()); }

// Finds the collider behind a contact's child index. It relies on the body's collider list having
// the order in which build_body adds the compound's children; an index outside the list, such as
// -1, gives null.
Collider* collider_at(const PhysicsTag& tag, int child) {
  if (tag.collider) return tag.collider;
  const auto& parts = tag.body->colliders();
  return child >= 0 && child < static_cast<int>(parts.size()) ? parts[child] : nullptr;
}

const ConstantForce* constant_force_of(const Rigidbody& b) {
  const ConstantForce* c = b.object().get_component<ConstantForce>();
  return c && c->is_active_and_enabled() ? c : nullptr;
}

// Turns three neighbouring freeze bits, the lowest being first, into a factor of 0 or 1 per axis.
// With first = 2 and constraints = 4 only y is frozen, which gives (1, 0, 1).
btVector3 axis_factor(uint32_t constraints, uint32_t first) {
  return btVector3(constraints & first ? 0 : 1, constraints & (first << 1) ? 0 : 1, constraints & (first << 2) ? 0 : 1);
}

// A Bullet body for a component's settings; the step sets its velocities.
std::unique_ptr<btRigidBody> new_body(const BodySettings& s, btCompoundShape& shape, btVector3 inertia,
                                      const btTransform& pose, PhysicsTag& tag) {
  // Bullet takes a mass of 0 as immovable, so no force or contact shifts a kinematic body; it goes
  // where its transform is set.
  float mass = s.kinematic ? 0 : s.mass;
  btRigidBody::btRigidBodyConstructionInfo info(mass, nullptr, &shape, mass > 0 ? inertia : btVector3(0, 0, 0));
  info.m_startWorldTransform = pose;
  // Bullet's own damping is off and, with the zero thresholds and DISABLE_DEACTIVATION, it does
  // not put the body to sleep. Whether a body sleeps is kept in its BodyMotion instead.
  info.m_linearDamping = 0;
  info.m_angularDamping = 0;
  info.m_linearSleepingThreshold = 0;
  info.m_angularSleepingThreshold = 0;
  auto body = std::make_unique<btRigidBody>(info);
  body->setUserPointer(&tag);
  body->setActivationState(DISABLE_DEACTIVATION);
  if (s.kinematic) body->setCollisionFlags(body->getCollisionFlags() | btCollisionObject::CF_KINEMATIC_OBJECT);
  body->setLinearFactor(axis_factor(s.constraints, freeze_position_x));
  body->setAngularFactor(axis_factor(s.constraints, freeze_rotation_x));
  // Bullet sweeps the body once it moves more than half its bounding radius in a step. With a
  // radius of 1, a move of over 0.5 is swept with a sphere of 0.9. A compound with no children has
  // no bounds to take a radius from.
  if (s.detection == CollisionDetection::continuous && shape.getNumChildShapes() > 0) {
    btVector3 center;
    btScalar radius;
    shape.getBoundingSphere(center, radius);
    body->setCcdMotionThreshold(radius * 0.5f);
    body->setCcdSweptSphereRadius(radius * 0.9f);
  }
  return body;
}

// A collider's own object: a static or trigger shape where its object stands.
std::unique_ptr<btCollisionObject> new_standing_object(const Collider& c, btCollisionShape& shape, PhysicsTag& tag) {
  auto o = std::make_unique<btCollisionObject>();
  o->setCollisionShape(&shape);
  o->setWorldTransform(collider_pose(c));
  o->setUserPointer(&tag);
  if (tag.trigger) {
    o->setCollisionFlags(o->getCollisionFlags() | btCollisionObject::CF_NO_CONTACT_RESPONSE);
    // Always tested, so that a resting body inside keeps its overlap.
    o->setActivationState(DISABLE_DEACTIVATION);
  }
  return o;
}

// The hooks a 3D contact calls, in the order enter, stay, exit.
struct Hooks3D {
  using ColliderT = Collider;
  using CollisionT = Collision;
  static constexpr void (Component::*trigger[3])(Collider&) = {
      &Component::on_trigger_enter, &Component::on_trigger_stay, &Component::on_trigger_exit};
  static constexpr void (Component::*collision[3])(const Collision&) = {
      &Component::on_collision_enter, &Component::on_collision_stay, &Component::on_collision_exit};
};

}  // namespace

PhysicsWorld3D::PhysicsWorld3D() : space_(std::make_unique<BulletSpace>(layers_)) {}

PhysicsWorld3D::~PhysicsWorld3D() {
  // Loops over copies of the lists, because the remove calls erase from the members.
  for (Collider* c : std::vector<Collider*>(colliders_)) remove_collider(*c, false);
  for (Rigidbody* b : std::vector<Rigidbody*>(bodies_)) remove_body(*b);
}

void PhysicsWorld3D::set_layer_collision(int a, int b, bool collide) {
  if (layers_.collide(a, b) == collide) return;
  layers_.set(a, b, collide);
  // Pairs already found stay in Bullet's cache: re-adding every object filters anew.
  for (Collider* c : colliders_) c->dirty_ = true;
  for (Rigidbody* r : bodies_) r->dirty_ = true;
}

void PhysicsWorld3D::fixed_step(double dt) {
  if (auto_simulation_) simulate(static_cast<float>(dt));
}

// From here until scene_loaded, removed colliders send no exit hooks, whatever the caller of
// remove_collider asks. Objects are marked for a rebuild only if the matrix had left its defaults.
void PhysicsWorld3D::scene_unloading() {
  unloading_ = true;
  gravity_ = kDefaultGravity;
  if (!(layers_ == LayerMatrix{})) {
    layers_.reset();
    for (Collider* c : colliders_) c->dirty_ = true;
    for (Rigidbody* r : bodies_) r->dirty_ = true;
  }
  auto_simulation_ = true;
}

void PhysicsWorld3D::scene_loaded() { unloading_ = false; }

// Registration.

void PhysicsWorld3D::add_collider(Collider& c) {
  if (c.registered_) return;
  c.registered_ = true;
  c.world_ = this;
  c.dirty_ = true;
  // Ids start at 1, so 0 means none given yet, and a collider that is removed and added again
  // keeps its id. Pairs are keyed by id rather than address, so a new collider at a freed address
  // is not taken for the old one.
  if (c.id_ == 0) c.id_ = next_collider_id_++;
  colliders_.push_back(&c);
  live_[c.id_] = &c;
}

void PhysicsWorld3D::remove_collider(Collider& c, bool hooks) {
  if (!c.registered_) return;
  // Must come first, while the collider is still in live_: send drops a pair with a side that is
  // not live, so exits sent after the erase would be lost.
  end_pairs_of(c, hooks && !unloading_);
  c.registered_ = false;
  c.world_ = nullptr;
  live_.erase(c.id_);
  std::erase(colliders_, &c);
  drop_collider_object(c);
  // The body's compound was built with this collider as a child; the next sync rebuilds it
  // without.
  if (c.host_) c.host_->dirty_ = true;
  c.host_ = nullptr;
}

void PhysicsWorld3D::add_body(Rigidbody& b) {
  if (b.registered_) return;
  b.registered_ = true;
  b.world_ = this;
  b.dirty_ = true;
  b.last_position_ = b.transform().position();
  b.last_rotation_ = b.transform().rotation();
  bodies_.push_back(&b);
}

void PhysicsWorld3D::remove_body(Rigidbody& b) {
  if (!b.registered_) return;
  b.registered_ = false;
  b.world_ = nullptr;
  std::erase(bodies_, &b);
  drop_body_objects(b);
  // Its colliders stand on their own from the next step on.
  for (Collider* c : colliders_)
    if (c->host_ == &b || c->tag_.body == &b) {
      c->host_ = nullptr;
      c->dirty_ = true;
    }
}

void PhysicsWorld3D::mark_dirty(Collider& c) {
  c.dirty_ = true;
  if (c.host_) c.host_->dirty_ = true;
}

void PhysicsWorld3D::mark_dirty(Rigidbody& b) { b.dirty_ = true; }

// Bringing Bullet up to date with the components.

void PhysicsWorld3D::drop_collider_object(Collider& c) {
  // Leaves the space before it is freed, since Bullet's world holds plain pointers to its objects.
  if (c.own_) space_->remove(*c.own_);
  c.own_.reset();
}

void PhysicsWorld3D::drop_body_objects(Rigidbody& b) {
  if (b.body_) space_->remove(*b.body_);
  // The Bullet body goes before its compound, to which it holds a plain pointer.
  b.body_.reset();
  b.compound_.reset();
  b.parts_.clear();
}

// Works in two passes, because colliders decide which bodies need rebuilding: the first renews
// shapes and hosts and marks the bodies concerned, the second builds those bodies from the
// finished shapes. Changes of scale, layer and attachment are found by comparison, so nothing has
// to report them.
void PhysicsWorld3D::sync() {
  std::vector<std::shared_ptr<ColliderShape>> retired;
  for (Collider* c : colliders_) {
    Rigidbody* attached = c->attached_rigidbody();
    // A trigger keeps an object of its own even on a body, so it has no host; the attached body
    // still goes into its tag.
    Rigidbody* host = c->trigger_ ? nullptr : attached;
    Vec3 scale = c->transform().lossy_scale();
    bool on_body = host != nullptr;
    if (!c->shape_ || c->shape_stale_ || !(c->shape_scale_ == scale) || c->shape_for_body_ != on_body) {
      // Bullet may still point at the old shape until the objects are rebuilt below.
      if (c->shape_) retired.push_back(std::move(c->shape_));
      c->shape_ = c->make_shape(scale, on_body);
      c->shape_stale_ = false;
      c->shape_scale_ = scale;
      c->shape_for_body_ = on_body;
      c->dirty_ = true;
    }
    if (c->object().layer() != c->tag_.layer) c->dirty_ = true;
    // Both the body left and the body joined need a new compound. The attached body is compared as
    // well, because a trigger's host stays null when it changes bodies.
    if (host != c->host_ || attached != c->tag_.body) {
      if (c->host_) c->host_->dirty_ = true;
      if (host) host->dirty_ = true;
      c->host_ = host;
      c->dirty_ = true;
    }
    if (c->dirty_) {
      if (c->host_) c->host_->dirty_ = true;
      build_collider(*c);
    }
  }
  for (Rigidbody* b : bodies_) {
    if (b->object().layer() != b->tag_.layer) b->dirty_ = true;
    if (b->dirty_) build_body(*b);
  }
}

void PhysicsWorld3D::build_collider(Collider& c) {
  c.dirty_ = false;
  drop_collider_object(c);
  Rigidbody* attached = c.attached_rigidbody();
  // Bullet's object points at this tag inside the component, so the tag is filled in before the
  // object is made. Dynamic is false even for a trigger on a moving body, as the solver does not
  // move the trigger's own object.
  c.tag_ = PhysicsTag{&c, attached, c.object().layer(), c.trigger_, false};
  if (c.host_) return;  // part of the body's compound
  c.own_ = new_standing_object(c, *c.shape_->shape, c.tag_);
  space_->add(*c.own_);
}

void PhysicsWorld3D::build_body(Rigidbody& b) {
  b.dirty_ = false;
  // Saved here and put back below, so that a new shape or setting does not stop a moving body.
  BodyMotion keep = b.motion_;
  drop_body_objects(b);
  const BodySettings& s = b.settings_;
  b.tag_ = PhysicsTag{nullptr, &b, b.object().layer(), false, !s.kinematic};
  b.compound_ = std::make_unique<btCompoundShape>(false);
  btTransform body_pose = pose_of(b.transform());
  // Takes world poses into the body's axes. With no rotation, a body at x = 5 and a collider at x
  // = 7 give a child at x = 2.
  btTransform to_body = body_pose.inverse();
  for (Collider* c : colliders_) {
    if (c->host_ != &b) continue;
    // The child's place in the compound, the same order collider_at counts on.
    c->child_index_ = static_cast<int>(b.parts_.size());
    b.parts_.push_back(c);
    b.compound_->addChildShape(to_body * collider_pose(*c), c->shape_->shape.get());
  }
  float mass = s.mass;
  btVector3 inertia(0, 0, 0);
  // A lone shape at the body's origin uses its own inertia formula, while a compound is treated as
  // its bounding box. For a sphere of radius 1 and mass 1 that is 0.4 against about 0.67.
  bool single_centered = b.parts_.size() == 1 && b.parts_[0]->center() == Vec3{} &&
                         b.parts_[0]->transform().position() == b.transform().position();
  if (single_centered)
    b.parts_[0]->shape_->shape->calculateLocalInertia(mass, inertia);
  else if (!b.parts_.empty())
    b.compound_->calculateLocalInertia(mass, inertia);
  else
    inertia = btVector3(mass, mass, mass) * 0.4f;  // a unit sphere, for a body with no shape yet
  b.body_ = new_body(s, *b.compound_, inertia, body_pose, b.tag_);
  b.motion_ = keep;
  b.wake_up();  // what it rests on may have changed
  b.body_->setLinearVelocity(to_bt(keep.velocity));
  b.body_->setAngularVelocity(to_bt(keep.angular_velocity));
  b.last_position_ = b.transform().position();
  b.last_rotation_ = b.transform().rotation();
  space_->add(*b.body_);
}

void PhysicsWorld3D::follow_transforms() {
  // Standing colliders are placed anew at each step, so moving a static or a trigger needs no
  // rebuild.
  for (Collider* c : colliders_)
    if (c->own_) c->own_->setWorldTransform(collider_pose(*c));
  for (Rigidbody* b : bodies_) {
    Vec3 p = b->transform().position();
    Quat q = b->transform().rotation();
    bool moved = !(p == b->last_position_) || !(q == b->last_rotation_);
    // A dynamic body that code has not moved keeps the pose Bullet gave it. A kinematic one is led
    // by its transform, so its pose is passed on at every step.
    if (!moved && !b->settings_.kinematic) continue;
    b->body_->setWorldTransform(btTransform(to_bt(q), to_bt(p)));
    b->last_position_ = p;
    b->last_rotation_ = q;
    if (moved && !b->settings_.kinematic) b->wake_up();
  }
}

// The step.

void PhysicsWorld3D::simulate(float dt) {
  // The sync has to come first: it builds the Bullet bodies that follow_transforms and the movers
  // use without a null check.
  sync();
  follow_transforms();
  std::vector<Mover> movers;
  movers.reserve(bodies_.size());
  pre_step_.clear();
  for (Rigidbody* b : bodies_) {
    movers.push_back({&b->settings_, &b->motion_, b->body_.get(), constant_force_of(*b), b->last_position_, b->last_rotation_});
    // Taken after follow_transforms, so a jump made by code is already in the starting pose and is
    // not swept as motion.
    if (b->settings_.detection == CollisionDetection::continuous) pre_step_[b] = {b->last_position_, b->last_rotation_};
  }
  integrate_movers(movers, gravity_, dt);
  // Kept from before the solver runs, so that a contact reports the speed of the impact and not
  // what is left after it.
  for (Rigidbody* b : bodies_) b->step_velocity_ = b->motion_.velocity;
  space_->step(dt);
  settle_movers(movers, dt);
  ++step_count_;
  // Poses back to the transforms, read back as stored so that code moves show as changes.
  for (Rigidbody* b : bodies_) {
    if (b->settings_.kinematic || b->motion_.sleeping) continue;
    const btTransform& t = b->body_->getWorldTransform();
    b->transform().set_position(from_bt(t.getOrigin()));
    b->transform().set_rotation(from_bt(t.getRotation()));
    b->last_position_ = b->transform().position();
    b->last_rotation_ = b->transform().rotation();
  }
  // Every pose has been written back by now, so hooks see the finished step whichever pair they
  // hear of first.
  PairMap current = find_pairs();
  sweep_fast_bodies(current);
  report(std::move(current));
}

PhysicsWorld3D::PairMap PhysicsWorld3D::find_pairs() {
  PairMap out;
  btDispatcher* dispatcher = space_->world().getDispatcher();
  for (int i = 0; i < dispatcher->getNumManifolds(); ++i) {
    btPersistentManifold* m = dispatcher->getManifoldByIndexInternal(i);
    const PhysicsTag* t0 = tag_of(m->getBody0());
    const PhysicsTag* t1 = tag_of(m->getBody1());
    if (!t0 || !t1) continue;
    bool trigger = t0->trigger || t1->trigger;
    for (int j = 0; j < m->getNumContacts(); ++j) {
      const btManifoldPoint& pt = m->getContactPoint(j);
      // Bullet also keeps points for shapes still slightly apart. A trigger counts from touching
      // on: a distance of 0.01 is passed over, -0.01 counts.
      if (trigger && pt.getDistance() > 0) continue;
      Collider* c0 = collider_at(*t0, pt.m_index0);
      Collider* c1 = collider_at(*t1, pt.m_index1);
      if (!c0 || !c1) continue;
      // The lower id goes first, so two colliders share one key in whichever order Bullet lists
      // them: ids 7 and 3 give (3, 7). The normal is turned along with the swap, so it still
      // points from b toward a.
      bool swap = c1->id_ < c0->id_;
      Collider* a = swap ? c1 : c0;
      Collider* b = swap ? c0 : c1;
      // Looked up for each point, since the child index, and with it the collider, may differ from
      // point to point. Later points of a pair join the entry the first one made, and the velocity
      // is worked out only once.
      auto [it, fresh] = out.try_emplace({a->id_, b->id_}, Pair{a, b, a->id_, b->id_, trigger, {}, {}});
      if (trigger) continue;
      // Bullet's normal points from body 1 toward body 0.
      Vec3 normal = from_bt(pt.m_normalWorldOnB);
      Vec3 point = (from_bt(pt.getPositionWorldOnA()) + from_bt(pt.getPositionWorldOnB())) * 0.5f;
      it->second.points.push_back({point, swap ? -normal : normal, pt.getDistance()});
      if (fresh) {
        auto velocity = [](Collider* c) { Rigidbody* r = c->attached_rigidbody(); return r ? r->step_velocity_ : Vec3{}; };
        it->second.relative_velocity = velocity(b) - velocity(a);
      }
    }
  }
  return out;
}

// Finds triggers that a fast body passed through within one step and that contacts at its end pose
// would miss. It sweeps a sphere of the body's bounding radius from the old position to the new
// one with the rotation held. With a radius of 0.5, a move of 0.4 is left to the overlap test,
// while a move of 3 is swept.
void PhysicsWorld3D::sweep_fast_bodies(PairMap& pairs) {
  struct TriggerSweep : btCollisionWorld::ConvexResultCallback {
    TriggerSweep(const PhysicsTag& s, const LayerMatrix& l) : self(s), layers(l) {}
    bool needsCollision(btBroadphaseProxy* proxy) const override {
      const PhysicsTag* t = tag_of(static_cast<btCollisionObject*>(proxy->m_clientObject));
      return t && t->trigger && t->collider && BulletSpace::may_touch(self, *t, layers);
    }
    btScalar addSingleResult(btCollisionWorld::LocalConvexResult& r, bool) override {
      // The tag and its collider are not null here, because needsCollision lets through only
      // triggers that have both.
      hits.push_back(tag_of(r.m_hitCollisionObject)->collider);
      return 1;  // keep the fraction open, so that every trigger on the way is seen
    }
    const PhysicsTag& self;
    const LayerMatrix& layers;
    std::vector<Collider*> hits;
  };
  for (auto& [b, before] : pre_step_) {
    if (!b->registered_ || b->parts_.empty() || b->settings_.kinematic) continue;
    btVector3 center;
    btScalar radius;
    b->compound_->getBoundingSphere(center, radius);
    Vec3 after = b->transform().position();
    if ((after - before.first).length() < radius) continue;  // the overlap test sees it
    btSphereShape probe(radius);
    TriggerSweep sweep(b->tag_, layers_);
    btTransform from(to_bt(before.second), to_bt(before.first));
    btTransform to(to_bt(before.second), to_bt(after));
    space_->world().convexSweepTest(&probe, from, to, sweep);
    // The sweep tests the body as a whole, so its first solid collider stands for it in the pair.
    Collider* self = b->parts_[0];
    for (Collider* t : sweep.hits) {
      bool swap = t->id_ < self->id_;
      Collider* a = swap ? t : self;
      Collider* c = swap ? self : t;
      // A pair the contacts already gave is left as it is. One found only here enters now and
      // exits at the next step, unless it is found again then.
      pairs.try_emplace({a->id_, c->id_}, Pair{a, c, a->id_, c->id_, true, {}, {}});
    }
  }
}

// Hooks.

void PhysicsWorld3D::report(PairMap current) {
  auto events = diff_contacts(pairs_, current);
  // Replaced before any hook runs, so a hook that removes a collider ends the pairs of this step,
  // not those of the last. The events hold copies of the pairs and are not disturbed by it.
  pairs_ = std::move(current);
  for (auto& [p, phase] : events) send(p, phase);
}

// Uses the ids copied into the pair and not its pointers, which may lead to freed colliders.
bool PhysicsWorld3D::live(const Pair& p) const { return live_.count(p.a_id) && live_.count(p.b_id); }

void PhysicsWorld3D::send(const Pair& p, ContactPhase phase) {
  // A hook may have switched off, hidden or even freed either side since the pair was found.
  if (!live(p)) return;
  deliver_contact<Hooks3D>(p, phase, [&] { return live(p); });
}

void PhysicsWorld3D::end_pairs_of(Collider& c, bool hooks) {
  // The pairs leave the map before any hook runs, so a hook that removes the other side cannot end
  // the same pair twice.
  std::vector<Pair> ended = take_pairs_of(pairs_, c.id_);
  // Bodies resting on what went are free to fall again.
  for (const Pair& p : ended)
    if (!p.trigger)
      for (Collider* side : {p.a, p.b})
        if (Rigidbody* r = side->attached_rigidbody()) r->wake_up();
  if (!hooks) return;
  for (const Pair& p : ended) send(p, ContactPhase::exit);
}

}  // namespace platform

namespace platform {

// The copies have their own Bullet bodies and motion but share shapes, compounds and tags with the
// game world. The sync makes sure that these exist and are current before they are borrowed.
std::vector<Vec3> PhysicsWorld3D::preview_path(Rigidbody& body, int steps, Vec3 push, ForceMode mode) {
  sync();
  struct Copy {
    std::unique_ptr<btRigidBody> body;
    BodyMotion motion;
  };
  std::vector<std::unique_ptr<btCollisionObject>> standing;
  std::vector<Copy> copies;
  std::vector<Mover> movers;
  // Reserved in full, because the movers point at the motion inside each copy and a growing vector
  // would move it.
  copies.reserve(bodies_.size());
  // Declared last, so it goes first: Bullet's world must not outlive its objects.
  BulletSpace space(layers_);
  for (Collider* c : colliders_) {
    if (!c->own_ || c->trigger_) continue;  // triggers only matter to hooks
    standing.push_back(new_standing_object(*c, *c->shape_->shape, c->tag_));
    space.add(*standing.back());
  }
  Rigidbody* target = nullptr;
  size_t target_index = 0;
  for (Rigidbody* b : bodies_) {
    btTransform pose = pose_of(b->transform());
    copies.push_back({new_body(b->settings_, *b->compound_, b->body_->getLocalInertia(), pose, b->tag_), b->motion_});
    Copy& copy = copies.back();
    if (b == &body) {
      target = b;
      target_index = copies.size() - 1;
      // Joins whatever pushes were already pending in the copied motion. Sleep and still time are
      // cleared so that the copy starts awake.
      copy.motion.push.add(push, mode, 1 / b->settings_.mass);
      copy.motion.sleeping = false;
      copy.motion.still_time = 0;
    }
    space.add(*copy.body);
    movers.push_back({&b->settings_, &copy.motion, copy.body.get(), constant_force_of(*b), b->transform().position(),
                      b->transform().rotation()});
  }
  std::vector<Vec3> path{body.transform().position()};
  // A body not registered in this world has no copy and stays where it is: steps = 3 gives four
  // equal points.
  if (!target) return std::vector<Vec3>(steps + 1, path.front());
  for (int i = 0; i < steps; ++i) {
    // The movers are kept for the whole preview, so each step first refreshes their rest pose from
    // the copies; simulate gets the same by building its movers anew.
    for (Mover& m : movers) {
      const btTransform& t = m.body->getWorldTransform();
      m.rest_position = from_bt(t.getOrigin());
      m.rest_rotation = from_bt(t.getRotation());
    }
    integrate_movers(movers, gravity_, static_cast<float>(Time::kFixedDelta));
    space.step(static_cast<float>(Time::kFixedDelta));
    settle_movers(movers, static_cast<float>(Time::kFixedDelta));
    path.push_back(from_bt(copies[target_index].body->getWorldTransform().getOrigin()));
  }
  for (auto& o : standing) space.remove(*o);
  for (Copy& c : copies) space.remove(*c.body);
  return path;
}

}  // namespace platform
