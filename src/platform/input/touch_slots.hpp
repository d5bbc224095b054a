#pragma once
// Pointer ids for touch fingers: the mouse is pointer 0, each finger down gets
// the lowest free id from 1 and keeps it until it lifts.

#include <cstdint>
#include <map>
#include <optional>

namespace platform {

class TouchSlots {
 public:
  int press(int64_t finger);
  // Empty for a finger that is not down (its press came before we started).
  std::optional<int> find(int64_t finger) const;
  std::optional<int> release(int64_t finger);
  void clear() { fingers_.clear(); }

 private:
  std::map<int64_t, int> fingers_;
};

}  // namespace platform
