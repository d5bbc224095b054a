#pragma once
// How a simulated ad network behaves: how long a load takes, how load requests
// are answered, how a shown video ends and how long it runs. All times are
// real (unscaled) seconds, so a paused game does not hold the network up.

#include <string>
#include <string_view>

namespace platform {

// How load requests are answered.
enum class AdFill {
  ready,    // loaded once the load time has passed
  unready,  // held unanswered until the fill is ready again
  fail,     // answered with an error once the load time has passed
};

// How a shown video ends.
enum class AdOutcome {
  finished,  // watched to its end
  skipped,   // closed early by the viewer
  failed,    // broken off by the network
};

std::string_view ad_outcome_name(AdOutcome outcome);

struct AdNetworkSettings {
  double load_seconds = 1;
  AdFill fill = AdFill::ready;
  AdOutcome outcome = AdOutcome::finished;
  int video_seconds = 5;
  // A skipped or failed video ends this long after it starts.
  double early_end_seconds = 1;
  // The second network accepts any non-empty identifier.
  std::string game_id = "4100257";
};

}  // namespace platform
