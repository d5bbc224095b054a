#pragma once
// Events a simulated network owes its callers, handed over on the main thread
// in the network's frame phase, never inside the call that caused them.

#include <functional>
#include <utility>
#include <vector>

namespace platform {

class AdOutbox {
 public:
  void post(std::function<void()> event) { events_.push_back(std::move(event)); }
  // Events posted while these are delivered wait for the next phase.
  void deliver() {
    auto now = std::exchange(events_, {});
    for (auto& event : now) event();
  }

 private:
  std::vector<std::function<void()>> events_;
};

}  // namespace platform
