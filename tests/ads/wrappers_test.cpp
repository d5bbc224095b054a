// The two wrappers on their own: one copy per process, one listener however
// often the second re-initialises, readiness as a set of placements, the
// watch counter at its cap, and retried loads of the first.

#include "ads_fixture.hpp"

#include <vector>

#include "ads/admob.hpp"
#include "ads/ads_video.hpp"
#include "platform/services/ad_network_first.hpp"
#include "platform/services/ad_network_second.hpp"
#include "platform/services/preferences.hpp"

namespace ads_test {
namespace {

using namespace platform;

// The wrappers are fetched with find() and their methods and callbacks called directly, while
// scripts supply the passing time, the connection and the ad outcomes. Both wrappers outlive a
// scene change, and the second reaches its network through a registered listener, so a duplicate
// of either would count a video twice. ADSReady is static and shared by every adsVIDEO, including
// one a test creates itself.
class Wrappers : public AdsTest {};

TEST_F(Wrappers, EnteringTheMenuAgainKeepsOneCopyOfEach) {
  enter_menu();
  ads::ADMOB* first = ads::ADMOB::find();
  ads::adsVIDEO* second = ads::adsVIDEO::find();
  ASSERT_TRUE(play("scene ads_test_game\nframes 2\nscene ads_test_menu\nframes 2"));
  EXPECT_EQ(engine.scene().find_all_with_tag("ADMOB").size(), 1u);
  EXPECT_EQ(engine.scene().find_all_with_tag("ADS").size(), 1u);
  EXPECT_EQ(ads::ADMOB::find(), first);
  EXPECT_EQ(ads::adsVIDEO::find(), second);
  EXPECT_EQ(second_ad_network().listener_count(), 1u);
}

// If each ReloadADS added a listener, one finished video would raise the counter several times; it
// must go from 4 to 5.
TEST_F(Wrappers, ReinitialisingListensOnceSoEachVideoCountsOnce) {
  enter_menu();
  ads::adsVIDEO& video = *ads::adsVIDEO::find();
  for (int i = 0; i < 3; ++i) video.ReloadADS();
  EXPECT_EQ(second_ad_network().listener_count(), 1u);
  prefs().set_int("NEWrewardedWachTime", 4);
  video.showADS("rewardedVideo");
  ASSERT_TRUE(play("seconds 6"));
  EXPECT_EQ(prefs().get_int("NEWrewardedWachTime"), 5);
}

// The first video still ends on its own time, so the refused request neither clears videoStart
// early nor keeps it set.
TEST_F(Wrappers, AShowRefusedDuringAVideoLeavesThatVideoPlaying) {
  enter_menu();
  ads::adsVIDEO& video = *ads::adsVIDEO::find();
  video.showADS("rewardedVideo");
  ASSERT_TRUE(play("frames 2\nexpect state adsVIDEO.videoStart true"));
  video.showADS2("rVideo");
  ASSERT_TRUE(play("frames 2\nexpect state adsVIDEO.videoStart true\nseconds 5.1\nexpect state adsVIDEO.videoStart false"));
}

TEST_F(Wrappers, ReadinessNeedsEachPlacementOnceWhateverRepeatsCameFirst) {
  // The static flag may still be true from an earlier test, and it is cleared again at the end for
  // the later ones.
  ads::adsVIDEO::ADSReady = false;
  ads::adsVIDEO video;  // a listener outside any scene
  // Three reports but only two placements: counting reports instead of distinct names would
  // declare readiness here.
  video.on_ad_ready("rVideo");
  video.on_ad_ready("rVideo");
  video.on_ad_ready("rewardedVideo");
  EXPECT_FALSE(ads::adsVIDEO::ADSReady);
  video.on_ad_ready("Android_Interstitial2");
  EXPECT_TRUE(ads::adsVIDEO::ADSReady);
  ads::adsVIDEO::ADSReady = false;
}

TEST_F(Wrappers, AFinishedStopAdsVideoCountsOnTheCounterInForceUpToItsCap) {
  enter_menu();
  struct Case {
    int older;  // -1: absent
    int newer;
    int older_after;
    int newer_after;
  };
  // While the older key exists it takes the watch and the newer stays as it was: 5 and 9 become 6
  // and 9. Without it the newer goes from 9 to 10 and stops there. With neither key nothing is
  // created, yet the pause is granted in every case.
  for (Case c : {Case{2, 0, 3, 0}, Case{3, 0, 3, 0}, Case{5, 9, 6, 9}, Case{-1, 9, -1, 10}, Case{-1, 10, -1, 10},
                 Case{-1, -1, -1, -1}}) {
    SCOPED_TRACE(testing::Message() << c.older << " " << c.newer);
    for (auto [key, value] : {std::pair{"rewardedWachTime", c.older}, std::pair{"NEWrewardedWachTime", c.newer}}) {
      if (value < 0) prefs().delete_key(key);
      else prefs().set_int(key, value);
    }
    prefs().set_string("ADSbool", "5");
    ads::adsVIDEO::find()->on_ad_finish("rewardedVideo", AdOutcome::finished);
    EXPECT_EQ(prefs().has_key("rewardedWachTime") ? prefs().get_int("rewardedWachTime") : -1, c.older_after);
    EXPECT_EQ(prefs().has_key("NEWrewardedWachTime") ? prefs().get_int("NEWrewardedWachTime") : -1, c.newer_after);
    EXPECT_EQ(prefs().get_int("ADSSTOPTIME"), 900);
    EXPECT_EQ(prefs().get_string("ADSbool"), "0");
  }
}

TEST_F(Wrappers, OfflineAtStartTheFirstLooksItsAdsUpOnceOnlineAndRetriesTheFailedLoads) {
  ASSERT_TRUE(play("online off"));
  // The connection is cut before this load so that the wrappers start offline. The scene is loaded
  // directly because enter_menu also waits for readiness.
  ASSERT_TRUE(engine.load_scene_now(kMenu));
  ASSERT_TRUE(play("seconds 5"));
  ads::ADMOB& admob = *ads::ADMOB::find();
  EXPECT_TRUE(admob.AdErr1);
  admob.InterstitialStart();
  EXPECT_FALSE(admob.PlayingInterstitialVideo);
  EXPECT_FALSE(ads::adsVIDEO::ADSReady);
  ASSERT_TRUE(play("online on\nseconds 20"));
  ASSERT_NE(admob.interstitialAd, nullptr);
  EXPECT_TRUE(admob.interstitialAd->is_loaded());
  EXPECT_FALSE(admob.AdErr1);
  // The second network waits for its next show request to initialise.
  EXPECT_FALSE(ads::adsVIDEO::ADSReady);
  ads::adsVIDEO::find()->showADS("Android_Interstitial2");
  ASSERT_TRUE(play("seconds 2"));
  EXPECT_TRUE(ads::adsVIDEO::ADSReady);
}

TEST_F(Wrappers, AFailedLoadIsRetriedAfterAWaitThatDoublesUpToAMinute) {
  ASSERT_TRUE(play("ads first fail"));
  ASSERT_TRUE(engine.load_scene_now(kMenu));
  FirstNetworkAd* ad = first_ad_network().find_ad("Interstitial Ad");
  ASSERT_NE(ad, nullptr);
  std::vector<double> failures;
  auto bound = ad->on_failed_to_load;
  // The recorder replaces the wrapper's handler and must pass the failure on to it, since that
  // handler is what leads to the next try.
  ad->on_failed_to_load = [&, bound](const std::string& m) {
    failures.push_back(engine.time().unscaled_time);
    bound(m);
  };
  ASSERT_TRUE(play("seconds 250"));
  ASSERT_GE(failures.size(), 9u);
  // Each gap is the retry wait plus one second of loading.
  std::vector<int> gaps;
  for (size_t i = 1; i < 9; ++i) gaps.push_back(static_cast<int>(failures[i] - failures[i - 1] + 0.5));
  // Less the second of loading, the waits are 1, 2, 4, 8, 16, 32, 60 and 60 s: the step to 64 is
  // cut to 60.
  EXPECT_EQ(gaps, (std::vector<int>{2, 3, 5, 9, 17, 33, 61, 61}));
  // 62 s covers the longest wait of 60 s and the second of loading after it.
  ASSERT_TRUE(play("ads first ready\nseconds 62"));
  EXPECT_TRUE(ad->is_loaded());
  EXPECT_FALSE(ads::ADMOB::find()->AdErr1);
}

}  // namespace
}  // namespace ads_test
