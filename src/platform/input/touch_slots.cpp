/*
 * Hands out pointer ids by trying 1, 2, 3 and so on against those in use: with 1 and 3 taken, a
 * new finger gets 2.
 */
#include "platform/input/touch_slots.hpp"

namespace platform {

int TouchSlots::press(int64_t finger) {
  // A second press of a finger already down keeps its id.
  if (auto id = find(finger)) return *id;
  int id = 1;
  for (bool taken = true; taken; ++id) {
    taken = false;
    for (auto& [f, used] : fingers_) taken = taken || used == id;
    if (!taken) break;
  }
  fingers_[finger] = id;
  return id;
}

std::optional<int> TouchSlots::find(int64_t finger) const {
  auto it = fingers_.find(finger);
  if (it == fingers_.end()) return std::nullopt;
  return it->second;
}

std::optional<int> TouchSlots::release(int64_t finger) {
  auto id = find(finger);
  fingers_.erase(finger);
  return id;
}

}  // namespace platform
