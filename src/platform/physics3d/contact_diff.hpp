#pragma once
// Turns the pairs touching after a step, against those of the step before, into
// enter, stay and exit events, in key order. Shared by the 3D and the 2D worlds.

#include <map>
#include <utility>
#include <vector>

namespace platform {

enum class ContactPhase { enter, stay, exit };

template <class Key, class Pair>
std::vector<std::pair<Pair, ContactPhase>> diff_contacts(const std::map<Key, Pair>& before,
                                                          const std::map<Key, Pair>& now) {
  std::vector<std::pair<Pair, ContactPhase>> events;
  for (const auto& [key, p] : now) events.push_back({p, before.count(key) ? ContactPhase::stay : ContactPhase::enter});
  for (const auto& [key, p] : before)
    if (!now.count(key)) events.push_back({p, ContactPhase::exit});
  return events;
}

// Takes out of the map every pair that has the collider id on either side.
template <class Id, class Pair>
std::vector<Pair> take_pairs_of(std::map<std::pair<Id, Id>, Pair>& pairs, Id id) {
  std::vector<Pair> taken;
  for (auto it = pairs.begin(); it != pairs.end();) {
    if (it->first.first == id || it->first.second == id) {
      taken.push_back(it->second);
      it = pairs.erase(it);
    } else {
      ++it;
    }
  }
  return taken;
}

}  // namespace platform
