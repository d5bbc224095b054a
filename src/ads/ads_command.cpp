// The scenario command "ads first|second ready|unready|finish|skip|fail", which
// steers the simulated networks:
//   ready    loads are answered (those held back at once)
//   unready  loaded ads are dropped and loads are held back
//   finish   shown videos play to their end
//   skip     shown videos are closed early
//   fail     first network: loads fail; second network: shown videos fail

#include "platform/app/scenario_runner.hpp"
#include "platform/core/engine.hpp"
#include "platform/services/ad_network_first.hpp"
#include "platform/services/ad_network_install.hpp"
#include "platform/services/ad_network_second.hpp"

namespace ads {
namespace {

using namespace platform;

constexpr const char* kShape = "expected: ads first|second ready|unready|finish|skip|fail";

template <class Network>
void steer(Network& network, const std::string& word, bool fail_means_loads) {
  if (word == "ready") network.set_fill(AdFill::ready);
  else if (word == "unready") network.set_fill(AdFill::unready);
  else if (word == "finish") network.settings().outcome = AdOutcome::finished;
  else if (word == "skip") network.settings().outcome = AdOutcome::skipped;
  else if (word == "fail" && fail_means_loads) network.set_fill(AdFill::fail);
  else if (word == "fail") network.settings().outcome = AdOutcome::failed;
  else ScenarioRunner::malformed(kShape);
}

void ads_command(ScenarioRunner& runner, const std::vector<std::string>& words) {
  if (words.size() != 3) ScenarioRunner::malformed(kShape);
  install_ad_networks(runner.engine());
  if (words[1] == "first") steer(*runner.engine().module<FirstAdNetwork>(), words[2], true);
  else if (words[1] == "second") steer(*runner.engine().module<SecondAdNetwork>(), words[2], false);
  else ScenarioRunner::malformed(kShape);
}

const bool kRegistered = [] {
  ScenarioRunner::add_command("ads", ads_command);
  return true;
}();

}  // namespace
}  // namespace ads
