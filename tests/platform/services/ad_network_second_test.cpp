/*
 * Drives an ad network that serves named placements and reports to shared listeners instead of to
 * single ad objects. initialize() starts the placements loading, show() uses one up, and the
 * placement then loads again by itself. Events reach the Recorder while frames run, so the tests
 * call, wait with seconds() and compare its log.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/core/engine.hpp"
#include "platform/services/ad_network_second.hpp"
#include "platform/services/network.hpp"

using namespace platform;

namespace {

// Writes the four kinds of event into one list, so their order relative to each other can be
// checked too.
class Recorder : public SecondAdListener {
 public:
  std::vector<std::string> log;
  void on_ad_ready(const std::string& p) override { log.push_back("ready " + p); }
  void on_ad_error(const std::string& m) override { log.push_back("error " + m); }
  void on_ad_start(const std::string& p) override { log.push_back("start " + p); }
  void on_ad_finish(const std::string& p, AdOutcome r) override {
    log.push_back("finish " + p + " " + std::string(ad_outcome_name(r)));
  }
};

class SecondNetwork : public ::testing::Test {
 protected:
  SecondNetwork() : net(engine.add_module<Network>([] { return true; })), ads(engine.add_module<SecondAdNetwork>()) {
    // The constructor body runs after the members are built, so heard is complete here although it
    // is declared last.
    ads.add_listener(heard);
  }
  void seconds(double s) {
    for (int i = 0; i < static_cast<int>(s * 60 + 0.5); ++i) engine.frame(1.0 / 60);
  }

  Engine engine;
  Network& net;
  SecondAdNetwork& ads;
  Recorder heard;
};

TEST_F(SecondNetwork, InitialisingReportsEachPlacementReadyOnceLoaded) {
  ads.initialize("1234", false);
  EXPECT_FALSE(ads.is_ready());
  seconds(1.1);
  EXPECT_EQ(heard.log, (std::vector<std::string>{"ready rewardedVideo", "ready rVideo", "ready Android_Interstitial2"}));
  EXPECT_TRUE(ads.is_ready());
  EXPECT_TRUE(ads.is_ready("rVideo"));
  // A second report for the three placements would bring the log to six entries.
  ads.initialize("1234", false);  // what is ready stays so, unreported
  seconds(2);
  EXPECT_EQ(heard.log.size(), 3u);
}

// Being offline delays the loads without an error. The fill is set to unready before the network
// returns, so that coming online alone releases nothing. Once both allow it, one frame delivers
// the three reports, as the load time has long passed.
TEST_F(SecondNetwork, OfflineOrUnreadyNothingLoadsAndAnEmptyIdentifierIsAnError) {
  net.set_override(false);
  ads.initialize("1234", false);
  seconds(5);
  EXPECT_TRUE(heard.log.empty());
  ads.set_fill(AdFill::unready);
  net.set_override(true);
  seconds(5);
  EXPECT_TRUE(heard.log.empty());
  ads.set_fill(AdFill::ready);
  seconds(1.0 / 60);
  EXPECT_EQ(heard.log.size(), 3u);
  ads.initialize("", false);
  seconds(1.0 / 60);
  EXPECT_EQ(heard.log.back(), "error no game identifier");
}

// A finished video lasts the full 5 s, while skipped and failed ones end after 1 s. The log is
// read 0.1 s before and after that end: at 4.9 s it holds just the start, at 5.1 s the finish as
// well.
TEST_F(SecondNetwork, AShowStartsThenFinishesByTheOutcomeAndThePlacementLoadsAgain) {
  ads.initialize("1234", false);
  seconds(1.1);
  struct Case {
    AdOutcome outcome;
    double ends_after;
  };
  for (Case c : {Case{AdOutcome::finished, 5}, Case{AdOutcome::skipped, 1}, Case{AdOutcome::failed, 1}}) {
    SCOPED_TRACE(ad_outcome_name(c.outcome));
    heard.log.clear();
    ads.settings().outcome = c.outcome;
    ads.show("rVideo");
    // The placement is used up by the call itself, before a frame has run.
    EXPECT_FALSE(ads.is_ready("rVideo"));
    seconds(c.ends_after - 0.1);
    EXPECT_EQ(heard.log, (std::vector<std::string>{"start rVideo"}));
    seconds(0.2);
    EXPECT_EQ(heard.log.back(), "finish rVideo " + std::string(ad_outcome_name(c.outcome)));
    // Waits out the reload, which the next round needs in order to show the same placement.
    seconds(1.1);
    EXPECT_EQ(heard.log.back(), "ready rVideo");
  }
}

// Without initialize() nothing is loaded. The show is still answered on the next frame, so a
// caller waiting for a finish is not left hanging.
TEST_F(SecondNetwork, ShowingWhatIsNotReadyFailsWithoutAStart) {
  ads.show("Android_Interstitial2");
  seconds(1.0 / 60);
  EXPECT_EQ(heard.log, (std::vector<std::string>{"finish Android_Interstitial2 failed"}));
}

TEST_F(SecondNetwork, AListenerAddedTwiceHearsOnceAndARemovedOneNothing) {
  ads.add_listener(heard);
  Recorder other;
  ads.add_listener(other);
  // other is local to this test while the network belongs to the fixture and outlives it, so it
  // must be removed before the test returns.
  ads.remove_listener(other);
  ads.initialize("1234", false);
  seconds(1.1);
  EXPECT_EQ(heard.log.size(), 3u);
  EXPECT_TRUE(other.log.empty());
}

}  // namespace
