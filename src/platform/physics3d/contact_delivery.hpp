#pragma once
// Delivers one contact event to the components of both sides (each collider's
// own object and its body's): triggers with the other collider, collisions
// with a Collision seen from each side. Shared by the 3D and the 2D worlds,
// which name their hooks in a Hooks type:
//   using ColliderT, CollisionT; static constexpr trigger[3], collision[3]
// (member pointers of Component, in the order enter, stay, exit).

#include "platform/core/component.hpp"
#include "platform/core/object.hpp"
#include "platform/physics3d/contact_diff.hpp"

namespace platform {

template <class Hooks>
void for_each_contact_listener(typename Hooks::ColliderT& c, auto&& call) {
  Object* own = &c.object();
  auto* body = c.attached_rigidbody();
  Object* body_object = body && &body->object() != own ? &body->object() : nullptr;
  for (Object* o : {own, body_object})
    if (o)
      for (Component* listener : o->get_components<Component>()) call(*listener);
}

// `live` tells whether both sides still exist: a hook may switch off, hide or
// free the other side while the first side hears of the contact.
template <class Hooks, class Pair, class Live>
void deliver_contact(const Pair& p, ContactPhase phase, Live&& live) {
  using ColliderT = typename Hooks::ColliderT;
  using CollisionT = typename Hooks::CollisionT;
  int at = static_cast<int>(phase);
  if (p.trigger) {
    for_each_contact_listener<Hooks>(*p.a, [&](Component& c) { (c.*Hooks::trigger[at])(*p.b); });
    if (live()) for_each_contact_listener<Hooks>(*p.b, [&](Component& c) { (c.*Hooks::trigger[at])(*p.a); });
    return;
  }
  auto seen_by = [&](ColliderT& other, bool flip) {
    CollisionT info{&other, &other.object(), other.attached_rigidbody(), p.points,
                    flip ? -p.relative_velocity : p.relative_velocity};
    if (flip)
      for (auto& point : info.contacts) point.normal = -point.normal;
    return info;
  };
  CollisionT for_a = seen_by(*p.b, false);
  for_each_contact_listener<Hooks>(*p.a, [&](Component& c) { (c.*Hooks::collision[at])(for_a); });
  if (!live()) return;
  CollisionT for_b = seen_by(*p.a, true);
  for_each_contact_listener<Hooks>(*p.b, [&](Component& c) { (c.*Hooks::collision[at])(for_b); });
}

}  // namespace platform
