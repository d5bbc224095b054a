/*
 * Builds small physics scenes in a real engine and advances them by whole fixed steps. The
 * builders create objects in the engine's scene and return references to them, so the Physics3D
 * must outlive what it hands out. Nothing moves until steps() runs frames, and a ContactLog added
 * to an object then collects its contacts in the order they arrive.
 */
#pragma once
// A bare engine with the 3D world, and small builders for balls, boxes and triggers.

#include <string>
#include <vector>

#include "platform/core/engine.hpp"
#include "platform/core/object.hpp"
#include "platform/physics3d/colliders.hpp"
#include "platform/physics3d/physics_world_3d.hpp"
#include "platform/physics3d/rigidbody.hpp"

namespace platform::testing {

// Counts every contact hook its object hears, with the other object's name.
class ContactLog : public Component {
  COMPONENT_CLASS(ContactLog)
 public:
  std::vector<std::string> events;
  // Matches by prefix: "trigger_enter" counts entries by whichever object, "trigger_enter ball"
  // also counts one named "ball2".
  int count(const std::string& what) const {
    int n = 0;
    for (const auto& e : events) n += e.rfind(what, 0) == 0;
    return n;
  }
  void on_trigger_enter(Collider& c) override { events.push_back("trigger_enter " + c.object().name()); }
  void on_trigger_stay(Collider& c) override { events.push_back("trigger_stay " + c.object().name()); }
  void on_trigger_exit(Collider& c) override { events.push_back("trigger_exit " + c.object().name()); }
  void on_collision_enter(const Collision& c) override {
    events.push_back("collision_enter " + c.object->name());
    last = c;
  }
  void on_collision_stay(const Collision& c) override { events.push_back("collision_stay " + c.object->name()); }
  void on_collision_exit(const Collision& c) override { events.push_back("collision_exit " + c.object->name()); }
  // Written on collision enter alone; stay and exit leave it as it was.
  Collision last;
};

struct Physics3D {
  Engine engine;
  // Uses engine in its initialiser, so it must stay declared after it.
  PhysicsWorld3D& world = engine.add_module<PhysicsWorld3D>();

  Object& make(const std::string& name, Vec3 at) {
    Object& o = engine.scene().create(name);
    o.transform().set_position(at);
    return o;
  }
  Rigidbody& ball(const std::string& name, Vec3 at, float radius = 0.5f, float mass = 1) {
    Object& o = make(name, at);
    o.add_component<SphereCollider>().set_radius(radius);
    Rigidbody& b = o.add_component<Rigidbody>();
    b.set_mass(mass);
    return b;
  }
  // Adds no Rigidbody, so the box stays where it is placed.
  BoxCollider& box(const std::string& name, Vec3 at, Vec3 size, bool trigger = false) {
    Object& o = make(name, at);
    BoxCollider& c = o.add_component<BoxCollider>();
    c.set_size(size);
    c.set_trigger(trigger);
    return c;
  }
  void steps(int n) {
    for (int i = 0; i < n; ++i) engine.frame(Time::kFixedDelta);
  }
};

}  // namespace platform::testing
