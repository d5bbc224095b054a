/*
 * Plays ads through a running engine and compares the callbacks they raise, in order, with a
 * written log. Requests such as load() and show_if_loaded() change state at once, but their events
 * come out while frames run, so the tests act, let time pass with seconds() and then read the log.
 * The load time of 1 s and the video time of 5 s are set by the fixture, and waits such as 0.9 and
 * 1.1 s fall on either side of them.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/core/engine.hpp"
#include "platform/services/ad_network_first.hpp"
#include "platform/services/network.hpp"

using namespace platform;

namespace {

// An engine with the network and one ad object whose events are written down.
class FirstNetwork : public ::testing::Test {
 protected:
  FirstNetwork()
      : net(engine.add_module<Network>([] { return true; })), ads(engine.add_module<FirstAdNetwork>()) {
    ads.settings().load_seconds = 1;
    ads.settings().video_seconds = 5;
  }

  FirstNetworkAd& place(const std::string& name, AdFormat format) {
    auto& ad = engine.scene().create(name).add_component<FirstNetworkAd>();
    ad.format = format;
    // Leaves the start of the load to the test, so its timing is known.
    ad.load_on_start = false;
    // The callbacks copy name, because the parameter is gone by the time they run.
    ad.on_loaded = [this, name] { log.push_back(name + " loaded"); };
    ad.on_failed_to_load = [this, name](const std::string& m) { log.push_back(name + " failed: " + m); };
    ad.on_opened = [this, name] { log.push_back(name + " opened"); };
    ad.on_closed = [this, name] { log.push_back(name + " closed"); };
    ad.on_reward_earned = [this, name] { log.push_back(name + " reward"); };
    return ad;
  }
  // Adding 0.5 rounds to the nearest frame, so a product just under a whole number loses none: 0.9
  // s is 54 frames, and 1.0 / 60 is one.
  void seconds(double s) {
    for (int i = 0; i < static_cast<int>(s * 60 + 0.5); ++i) engine.frame(1.0 / 60);
  }

  Engine engine;
  Network& net;
  FirstAdNetwork& ads;
  std::vector<std::string> log;
};

TEST_F(FirstNetwork, ALoadEndsInOneAnswerAfterTheLoadTimeAndOfflineItFails) {
  FirstNetworkAd& ad = place("Interstitial Ad", AdFormat::interstitial);
  ad.load();
  ad.load();  // joins the load in flight
  seconds(0.9);
  EXPECT_TRUE(log.empty());
  seconds(0.2);
  EXPECT_EQ(log, (std::vector<std::string>{"Interstitial Ad loaded"}));
  EXPECT_TRUE(ad.is_loaded());
  net.set_override(false);
  // Loading again replaces the ad that was ready. When this load fails nothing is left to show,
  // although the first one had arrived.
  ad.load();
  seconds(1.1);
  EXPECT_EQ(log.back(), "Interstitial Ad failed: network unreachable");
  EXPECT_FALSE(ad.is_loaded());
}

TEST_F(FirstNetwork, UnreadyHoldsLoadsAndDropsLoadedAdsReadyAnswersAtOnceFailAnswersWithAnError) {
  FirstNetworkAd& ad = place("Interstitial Ad", AdFormat::interstitial);
  ad.load();
  seconds(1.1);
  // Takes away an ad that had already loaded, without an event. The load requested next is held,
  // not failed, so the log still has its single entry after ten seconds.
  ads.set_fill(AdFill::unready);
  EXPECT_FALSE(ad.is_loaded());
  EXPECT_FALSE(ad.show_if_loaded());
  ad.load();
  seconds(10);
  EXPECT_EQ(log.size(), 1u);
  ads.set_fill(AdFill::ready);
  // One frame is enough, since the held load has long outlasted its load time.
  seconds(1.0 / 60);
  EXPECT_EQ(log.size(), 2u);
  EXPECT_TRUE(ad.is_loaded());
  ads.set_fill(AdFill::fail);
  ad.load();
  seconds(1.1);
  EXPECT_EQ(log.back(), "Interstitial Ad failed: no fill");
}

// The reward comes before the close, and only a video that runs to its end with the finished
// outcome earns it. Closing at 1.5 of 5 s gives none, even though the outcome is set to finished.
// By 6.5 s all three cases are over.
TEST_F(FirstNetwork, AShownVideoOpensCountsDownAndEndsByItsOutcomeOrTheCloseControl) {
  struct Case {
    AdOutcome outcome;
    bool close_early;
    std::vector<std::string> events;
  };
  for (const Case& c : {Case{AdOutcome::finished, false, {"opened", "reward", "closed"}},
                        Case{AdOutcome::skipped, false, {"opened", "closed"}},
                        Case{AdOutcome::finished, true, {"opened", "closed"}}}) {
    SCOPED_TRACE(testing::Message() << ad_outcome_name(c.outcome) << (c.close_early ? " closed early" : ""));
    FirstNetworkAd& ad = place("Rewarded Ad", AdFormat::rewarded);
    ad.load();
    seconds(1.1);
    log.clear();
    ads.settings().outcome = c.outcome;
    ASSERT_TRUE(ad.show_if_loaded());
    EXPECT_FALSE(ad.is_loaded());  // an ad is shown once
    EXPECT_TRUE(log.empty());      // events come in the network's phase
    seconds(1.5);
    if (c.close_early) ads.close_ad();
    seconds(5);
    std::vector<std::string> want;
    for (auto& e : c.events) want.push_back("Rewarded Ad " + e);
    EXPECT_EQ(log, want);
    EXPECT_FALSE(ads.showing());
    // The next round places an object of the same name, so this one has to go first.
    engine.scene().destroy(ad.object());
    seconds(1.0 / 60);
  }
}

TEST_F(FirstNetwork, ADestroyedAdHearsNothingMoreAndLookUpsSkipIt) {
  FirstNetworkAd& ad = place("Interstitial Ad", AdFormat::interstitial);
  EXPECT_EQ(ads.find_ad("Interstitial Ad"), &ad);
  EXPECT_EQ(ads.find_ad("Rewarded Ad"), nullptr);
  ad.load();
  engine.scene().destroy(ad.object());
  // The look-up skips the ad straight after destroy(), before a frame has run. The two seconds
  // that follow outlast the load in flight, which must end silently.
  EXPECT_EQ(ads.find_ad("Interstitial Ad"), nullptr);
  seconds(2);
  EXPECT_TRUE(log.empty());
}

}  // namespace
