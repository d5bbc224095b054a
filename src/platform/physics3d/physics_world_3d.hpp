#pragma once
// The 3D physics of the running scene: steps once per fixed step after every
// fixed_update, writes body poses back to the transforms and then calls the contact
// hooks of both objects of each pair. Gravity and the layer matrix belong to the
// scene: they return to their defaults when a scene unloads, and the new scene's
// builder sets its own.

#include <cstdint>
#include <map>
#include <memory>
#include <unordered_map>
#include <utility>
#include <vector>

#include "platform/core/engine_module.hpp"
#include "platform/core/math.hpp"
#include "platform/physics3d/collision.hpp"
#include "platform/physics3d/contact_diff.hpp"
#include "platform/physics3d/force_mode.hpp"
#include "platform/physics3d/layer_matrix.hpp"

namespace platform {

class BulletSpace;
class Collider;
class Rigidbody;

class PhysicsWorld3D : public EngineModule {
 public:
  static constexpr Vec3 kDefaultGravity{0, -9.81f, 0};

  PhysicsWorld3D();
  ~PhysicsWorld3D() override;

  Vec3 gravity() const { return gravity_; }
  void set_gravity(Vec3 g) { gravity_ = g; }

  // Layers 0 to 31; every pair collides until separated here.
  void set_layer_collision(int a, int b, bool collide);
  bool layers_collide(int a, int b) const { return layers_.collide(a, b); }

  // Off: the fixed steps leave the physics alone and only simulate() steps it.
  bool auto_simulation() const { return auto_simulation_; }
  void set_auto_simulation(bool on) { auto_simulation_ = on; }
  // One step of the game world, hooks included.
  void simulate(float dt);

  // Steps a copy of the world `steps` times, with `push` given to `body` first, and
  // returns the body's position before and after each step (steps + 1 points). No
  // hook runs and nothing of the game world changes.
  std::vector<Vec3> preview_path(Rigidbody& body, int steps, Vec3 push = {},
                                 ForceMode mode = ForceMode::impulse);

  // Steps taken by the game world since it was created.
  int64_t step_count() const { return step_count_; }

  // EngineModule.
  void fixed_step(double dt) override;
  void scene_unloading() override;
  void scene_loaded() override;

  // Component side.
  void add_collider(Collider& c);
  // Without hooks when the engine is going away.
  void remove_collider(Collider& c, bool hooks = true);
  void add_body(Rigidbody& b);
  void remove_body(Rigidbody& b);
  void mark_dirty(Collider& c);
  void mark_dirty(Rigidbody& b);

 private:
  struct Pair {
    Collider* a;
    Collider* b;
    uint64_t a_id, b_id;
    bool trigger;
    std::vector<ContactPoint> points;  // normals from b toward a
    Vec3 relative_velocity;            // b's velocity minus a's
  };
  using PairKey = std::pair<uint64_t, uint64_t>;
  using PairMap = std::map<PairKey, Pair>;

  void sync();
  void build_body(Rigidbody& b);
  void build_collider(Collider& c);
  void drop_body_objects(Rigidbody& b);
  void drop_collider_object(Collider& c);
  void follow_transforms();
  void integrate(float dt);
  void read_back(float dt);
  PairMap find_pairs();
  void sweep_fast_bodies(PairMap& pairs);
  void report(PairMap current);
  void send(const Pair& p, ContactPhase phase);
  void end_pairs_of(Collider& c, bool hooks);
  bool live(const Pair& p) const;

  LayerMatrix layers_;
  std::unique_ptr<BulletSpace> space_;
  Vec3 gravity_ = kDefaultGravity;
  bool auto_simulation_ = true;
  bool unloading_ = false;
  int64_t step_count_ = 0;
  uint64_t next_collider_id_ = 1;
  std::vector<Collider*> colliders_;
  std::unordered_map<uint64_t, Collider*> live_;
  std::vector<Rigidbody*> bodies_;
  std::map<Rigidbody*, std::pair<Vec3, Quat>> pre_step_;  // poses of fast bodies before the step
  PairMap pairs_;
};

}  // namespace platform
