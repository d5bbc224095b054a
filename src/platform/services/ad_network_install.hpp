#pragma once
// Puts both simulated ad networks into an engine.

#include "platform/services/ad_network_settings.hpp"

namespace platform {

class Engine;

// Adds each network the engine lacks; one already there keeps its settings.
void install_ad_networks(Engine& engine, const AdNetworkSettings& first = {}, const AdNetworkSettings& second = {});

}  // namespace platform
