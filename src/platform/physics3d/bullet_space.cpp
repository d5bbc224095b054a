/*
 * Wraps a Bullet world and decides which objects may pair and how their surfaces mix. Both
 * decisions start from the tag in each object's user pointer: the broadphase filter uses it to
 * refuse pairs early, and the contact callback uses it to find the materials. Objects must be
 * added through this class, which sets the flag that makes Bullet call back for their contacts.
 */
#include "platform/physics3d/bullet_space.hpp"

#include <btBulletDynamicsCommon.h>

#include "platform/physics3d/collider.hpp"
#include "platform/physics3d/rigidbody.hpp"

namespace platform {
namespace {

const PhysicsTag* tag_of(const btCollisionObject* o) { return static_cast<const PhysicsTag*>(o->getUserPointer()); }

struct PairFilter : btOverlapFilterCallback {
  explicit PairFilter(const LayerMatrix& l) : layers(l) {}
  // An object without a tag pairs with nothing.
  bool needBroadphaseCollision(btBroadphaseProxy* p0, btBroadphaseProxy* p1) const override {
    auto* a = tag_of(static_cast<btCollisionObject*>(p0->m_clientObject));
    auto* b = tag_of(static_cast<btCollisionObject*>(p1->m_clientObject));
    return a && b && BulletSpace::may_touch(*a, *b, layers);
  }
  const LayerMatrix& layers;
};

// A tag with a collider names its material directly. Otherwise the child index picks one of the
// body's colliders, so that list must keep the order of the compound's children; an index outside
// it gets the default material. The list may be a temporary, but the material belongs to the
// collider, so the returned reference stays valid.
const PhysicMaterial& material_of(const btCollisionObject* o, int child) {
  static const PhysicMaterial fallback;
  const PhysicsTag* tag = tag_of(o);
  if (!tag) return fallback;
  if (tag->collider) return tag->collider->material();
  const auto& parts = tag->body ? tag->body->colliders() : std::vector<Collider*>{};
  return child >= 0 && child < static_cast<int>(parts.size()) ? parts[child]->material() : fallback;
}

bool combine_surfaces(btManifoldPoint& cp, const btCollisionObjectWrapper* w0, int, int index0,
                      const btCollisionObjectWrapper* w1, int, int index1) {
  const PhysicMaterial& a = material_of(w0->getCollisionObject(), index0);
  const PhysicMaterial& b = material_of(w1->getCollisionObject(), index1);
  cp.m_combinedFriction = combine_material(a.dynamic_friction, a.friction_combine, b.dynamic_friction, b.friction_combine);
  cp.m_combinedRestitution = combine_material(a.bounciness, a.bounce_combine, b.bounciness, b.bounce_combine);
  return true;
}

}  // namespace

// The world keeps pointers to the other members, so it is declared last and destroyed first. The
// filter likewise refers to the caller's layer matrix, which must outlive the space.
struct BulletSpace::Parts {
  explicit Parts(const LayerMatrix& layers) : filter(layers) {}
  btDefaultCollisionConfiguration configuration;
  btCollisionDispatcher dispatcher{&configuration};
  btDbvtBroadphase broadphase;
  btSequentialImpulseConstraintSolver solver;
  PairFilter filter;
  std::unique_ptr<btDiscreteDynamicsWorld> world;
};

BulletSpace::BulletSpace(const LayerMatrix& layers) : parts_(std::make_unique<Parts>(layers)) {
  // This callback is global to Bullet, not per world; every space installs the same function.
  gContactAddedCallback = combine_surfaces;
  parts_->world = std::make_unique<btDiscreteDynamicsWorld>(&parts_->dispatcher, &parts_->broadphase,
                                                            &parts_->solver, &parts_->configuration);
  world_ = parts_->world.get();
  world_->setGravity(btVector3(0, 0, 0));
  world_->getPairCache()->setOverlapFilterCallback(&parts_->filter);
  // Overlaps are always undone by position alone, so that pushing apart never adds
  // speed and a bounce of 1 keeps its height.
  world_->getSolverInfo().m_splitImpulse = true;
  // Bullet splits the impulse only for contacts whose distance is not above this threshold, so a
  // huge value takes in shallow overlaps as well as deep ones.
  world_->getSolverInfo().m_splitImpulsePenetrationThreshold = 1e9f;
}

BulletSpace::~BulletSpace() {
  // The world must not outlive the objects it lists: callers remove theirs first.
  parts_->world.reset();
}

void BulletSpace::add(btCollisionObject& object) {
  object.setCollisionFlags(object.getCollisionFlags() | btCollisionObject::CF_CUSTOM_MATERIAL_CALLBACK);
  world_->addCollisionObject(&object);
}

void BulletSpace::add(btRigidBody& body) {
  body.setCollisionFlags(body.getCollisionFlags() | btCollisionObject::CF_CUSTOM_MATERIAL_CALLBACK);
  world_->addRigidBody(&body);
  // Must follow addRigidBody, which can overwrite a body's gravity with the world's.
  body.setGravity(btVector3(0, 0, 0));
}

void BulletSpace::remove(btCollisionObject& object) {
  if (auto* body = btRigidBody::upcast(&object))
    world_->removeRigidBody(body);
  else
    world_->removeCollisionObject(&object);
}

// Zero substeps makes Bullet advance once by dt itself, instead of saving up time for fixed steps.
void BulletSpace::step(float dt) { world_->stepSimulation(dt, 0, dt); }

// Colliders of one body never touch each other. A kinematic body therefore meets a trigger that
// has no body, but not a solid wall, as neither side of that pair is dynamic.
bool BulletSpace::may_touch(const PhysicsTag& a, const PhysicsTag& b, const LayerMatrix& layers) {
  if (a.body && a.body == b.body) return false;
  if (!layers.collide(a.layer, b.layer)) return false;
  // Triggers need a body on one side; solid contacts need one side the solver moves.
  if (a.trigger || b.trigger) return a.body || b.body;
  return a.dynamic || b.dynamic;
}

}  // namespace platform
