/*
 * Answers whether the machine is online from, in order, the override, a recent cached answer and
 * the probe. The cache is mutable because const calls refresh it, and its age is measured on the
 * engine's unscaled clock.
 */
#include "platform/services/network.hpp"

#include <ifaddrs.h>
#include <net/if.h>
#include <sys/socket.h>

#include "platform/core/engine.hpp"
#include "platform/services/module_lookup.hpp"

namespace platform {
namespace {
constexpr double kProbeInterval = 1.0;  // real seconds
}  // namespace

Network::Network(Probe probe) : probe_(std::move(probe)) {}

bool Network::reachable() const {
  if (override_) return *override_;
  if (!engine_) return probe_();
  double now = engine_->time().unscaled_time;
  // A clock that has gone back also forces a new probe; otherwise an old answer would hold until
  // time caught up.
  if (!cached_ || now - probed_at_ >= kProbeInterval || now < probed_at_) {
    cached_ = probe_();
    probed_at_ = now;
  }
  return *cached_;
}

Reachability Network::reachability() const {
  return reachable() ? Reachability::via_local_area : Reachability::not_reachable;
}

bool Network::any_interface_up() {
  ifaddrs* list = nullptr;
  if (::getifaddrs(&list) != 0) return false;
  bool up = false;
  for (ifaddrs* i = list; i && !up; i = i->ifa_next) {
    if (!i->ifa_addr || (i->ifa_flags & IFF_LOOPBACK) || !(i->ifa_flags & IFF_UP) || !(i->ifa_flags & IFF_RUNNING))
      continue;
    up = i->ifa_addr->sa_family == AF_INET || i->ifa_addr->sa_family == AF_INET6;
  }
  ::freeifaddrs(list);
  return up;
}

Network& network() { return required_module<Network>("Network"); }

}  // namespace platform
