#pragma once
// Internet reachability: the machine's real state, or an override for tests and
// for playing offline.

#include <functional>
#include <optional>

#include "platform/core/engine_module.hpp"

namespace platform {

enum class Reachability { not_reachable, via_carrier, via_local_area };

class Network : public EngineModule {
 public:
  using Probe = std::function<bool()>;

  // The probe reads the machine's state; by default any_interface_up.
  explicit Network(Probe probe = any_interface_up);

  // The override when set, else the probe's answer, read at most once a second of
  // real time (every call while the module is in no engine).
  bool reachable() const;
  // A desktop is reached through its local network.
  Reachability reachability() const;

  void set_override(std::optional<bool> online) { override_ = online; }
  std::optional<bool> override_state() const { return override_; }

  // Some interface other than loopback is up with an address.
  static bool any_interface_up();

 private:
  Probe probe_;
  std::optional<bool> override_;
  mutable std::optional<bool> cached_;
  mutable double probed_at_ = 0;
};

Network& network();

}  // namespace platform
