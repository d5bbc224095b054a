/*
 * Adds the two simulated ad networks to an engine, looking each one up first so that a repeated
 * call adds no second copy.
 */
#include "platform/services/ad_network_install.hpp"

#include "platform/core/engine.hpp"
#include "platform/services/ad_network_first.hpp"
#include "platform/services/ad_network_second.hpp"

namespace platform {

void install_ad_networks(Engine& engine, const AdNetworkSettings& first, const AdNetworkSettings& second) {
  if (!engine.module<FirstAdNetwork>()) engine.add_module<FirstAdNetwork>(first);
  if (!engine.module<SecondAdNetwork>()) engine.add_module<SecondAdNetwork>(second);
}

}  // namespace platform
