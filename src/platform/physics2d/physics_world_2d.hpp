#pragma once
// The 2D physics of the running scene on Box2D, in the plane of the objects' world
// x and y: steps once per fixed step after every fixed_update, writes body poses back
// and calls the 2D contact hooks of both objects of each pair. Gravity and the layer
// matrix return to their defaults when a scene unloads.

#include <cstdint>
#include <map>
#include <memory>
#include <unordered_map>
#include <utility>
#include <vector>

#include "platform/core/engine_module.hpp"
#include "platform/core/math.hpp"
#include "platform/physics2d/collision_2d.hpp"
#include "platform/physics3d/contact_diff.hpp"
#include "platform/physics3d/layer_matrix.hpp"

class b2World;
class b2Body;

namespace platform {

class Collider2D;
class Rigidbody2D;

class PhysicsWorld2D : public EngineModule {
 public:
  static constexpr Vec2 kDefaultGravity{0, -9.81f};

  PhysicsWorld2D();
  ~PhysicsWorld2D() override;

  Vec2 gravity() const { return gravity_; }
  void set_gravity(Vec2 g) { gravity_ = g; }
  void set_layer_collision(int a, int b, bool collide);
  bool layers_collide(int a, int b) const { return layers_.collide(a, b); }

  // One step of the world, hooks included.
  void simulate(float dt);

  // EngineModule.
  void fixed_step(double dt) override { simulate(static_cast<float>(dt)); }
  void scene_unloading() override;
  void scene_loaded() override { unloading_ = false; }

  // Component side.
  void add_collider(Collider2D& c);
  void remove_collider(Collider2D& c, bool hooks = true);
  void add_body(Rigidbody2D& b);
  void remove_body(Rigidbody2D& b);
  void mark_dirty(Collider2D& c);
  void mark_dirty(Rigidbody2D&) { dirty_bodies_ = true; }

 private:
  struct Pair {
    Collider2D* a;
    Collider2D* b;
    uint64_t a_id, b_id;
    bool trigger;
    std::vector<ContactPoint2D> points;  // normals from b toward a
    Vec2 relative_velocity;              // b's velocity minus a's
  };
  using PairMap = std::map<std::pair<uint64_t, uint64_t>, Pair>;

  void sync();
  void rebuild();
  void follow_transforms(float dt);
  void integrate(float dt);
  void read_back();
  PairMap find_pairs();
  void send(const Pair& p, ContactPhase phase);
  bool live(const Pair& p) const { return live_.count(p.a_id) && live_.count(p.b_id); }
  void end_pairs_of(Collider2D& c, bool hooks);

  struct Filter;
  struct Surfaces;
  LayerMatrix layers_;
  std::unique_ptr<Filter> filter_;
  std::unique_ptr<Surfaces> surfaces_;
  std::unique_ptr<b2World> world_;
  Vec2 gravity_ = kDefaultGravity;
  bool unloading_ = false;
  bool dirty_bodies_ = true;
  uint64_t next_collider_id_ = 1;
  std::vector<Collider2D*> colliders_;
  std::vector<Rigidbody2D*> bodies_;
  std::unordered_map<uint64_t, Collider2D*> live_;
  PairMap pairs_;
};

}  // namespace platform
